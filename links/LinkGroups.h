#pragma once
// The next-draw column groups of ESG_Link: statistics of the next draws (columns 9 .. 15 of each
// row) appended as runs of columns after the base columns, shown, hidden and recomputed by the
// shared column-group protocol.
#include "bets/ColumnGroups.h"
#include "draws/DrawTables.h"

#include <QString>

enum class LinkGroupKind { Sum, OddEven, Prime, Spacing, Zone, Remainder, List, BlueOddEven, BluePrime, BlueZone, BlueRemainder,
                           Tail, Chart };
inline constexpr int kLinkGroupKinds = 13;

struct LinkGroupParams {
    int redZones = 3;      // 2 .. 11
    int redDivisor = 3;    // 2 .. 11
    int blueZones = 4;     // 2 .. 8
    int blueDivisor = 4;   // 2 .. 10
    QString list;          // the number list of 号码组合
};

// rowStatus (may be empty) takes the per-row texts ("正在分析第…期...请稍候" and the others).
ColumnGroups::GroupSpec LinkGroupSpec(LinkGroupKind kind, const LinkGroupParams& p,
                                      const StatusFn& rowStatus = {});
// The expression group (表达式分析【name】): found by "表达式分析" in a title, recomputed and
// retitled on every tick. The draw tables give the omissions of each next draw.
ColumnGroups::GroupSpec LinkExpressionSpec(const DrawTables& t, const QString& name, const QString& formula);
ColumnGroups::GroupOutcome ShowLinkExpressionGroup(GridModel& grid, const DrawTables& t, const QString& name,
                                                   const QString& formula, const ColumnGroups::GroupHooks& hooks);
void HideLinkExpressionGroup(GridModel& grid);

// Box ticked: finds or appends the group, computes it when new or when it has a parameter,
// colours its columns and hides the parameter columns beyond the parameter. The per-row texts
// go to hooks.rowStatus.
ColumnGroups::GroupOutcome ShowLinkGroup(GridModel& grid, LinkGroupKind kind, const LinkGroupParams& p,
                                         const ColumnGroups::GroupHooks& hooks);
// Box unticked: hides the group's columns (a missing group is no error).
void HideLinkGroup(GridModel& grid, LinkGroupKind kind);
