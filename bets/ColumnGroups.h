#pragma once
// Column groups of the analysis grids: a run of adjacent columns that a check box appends to a
// result grid once, hides on untick and shows again on the next tick. The number-analysis tab
// (analysis/) and the bet-list analysis window both keep their groups this way.
//
// A group is found again by the full title of its first column (or, for groups whose titles
// carry a user scheme's name, by a fixed part of that title). Plain logic over a GridModel:
// no widgets; the caller passes the status sink and the page lock as callbacks.
#include "platform/GridModel.h"
#include "platform/StatusFn.h"

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

namespace ColumnGroups {

// How a new column is coloured.
enum class ColorRule {
    Parity,   // by the parity of the column's index: odd $F9EBCE, even $F4DCA8
    Slot,     // inner slot columns (distribution, omission): odd $D3FAE7, even $B0F4C8
    Fixed     // the colour the group defines for the column
};

struct ColumnSpec {
    QString title;
    int width = 40;
    ColorRule rule = ColorRule::Parity;
    QColor color;                                   // for ColorRule::Fixed
    QColor fontColor;                               // invalid: the grid's default
};

QColor parityColor(int col);
QColor slotColor(int col);

// The first column from `fromCol` on whose title equals `title` (exact, case-sensitive), or -1.
int findGroup(const GridModel& grid, const QString& title, int fromCol = 7);
// The first column from `fromCol` on whose title contains `part`, or -1.
int findGroupContaining(const GridModel& grid, const QString& part, int fromCol = 7);

// Appends the columns at the right end (title, width, colour by its rule and the new index)
// and returns the index of the first.
int appendGroup(GridModel& grid, const std::vector<ColumnSpec>& columns);

// Sets `count` columns from `first` on visible or hidden (indexes outside the grid ignored).
void setGroupVisible(GridModel& grid, int first, int count, bool visible);

// One group as the protocol sees it.
struct GroupSpec {
    QString key;                          // first title, or the fixed part of it
    bool byPart = false;                  // find by "title contains key"
    int searchFrom = 7;                   // first column searched
    std::vector<ColumnSpec> columns;      // appended in order when not found
    bool recomputeWhenFound = false;      // values depend on options, a scheme or a file
    QString headerText = QStringLiteral("初始化表头...");
    QString appendText;                   // a new group: before its columns are appended
    QString appendedText;                 // a new group: after they are
    QString renewText;                    // a found group computed again: before its rows
    QString workingText;                  // before the rows are computed
    QString doneText;                     // after
    bool doneTextWhenShown = false;       // a found group that is only shown writes doneText
    enum class Current { First, Last, Keep } currentAfterBuild = Current::Last;
    // Computes every cell of the group whose first column is `first`; may return a status
    // text that replaces doneText (empty: doneText stays), or follows it with
    // fillTextFollowsDone.
    std::function<QString(GridModel& grid, int first)> fill;
    bool fillTextFollowsDone = false;
};

// What the host of the grid lends the protocol.
struct GroupHooks {
    StatusFn status;                                  // status panel 0 (and a repaint)
    StatusFn rowStatus;                               // status panel 0 while rows fill (no repaint)
    std::function<void(bool enabled)> pages;          // the option pages enabled / disabled
};

struct GroupOutcome {
    int first = -1;          // the group's first column
    bool appended = false;   // the group was not found and has just been appended
    bool computed = false;   // cells were computed in this run
    int currentCol = -1;     // the column the grid's cursor goes to (-1: leave it)
};

// Box ticked: find the group; found: show it (and recompute it when the group asks for that);
// not found: append it and compute it. The option pages are locked while cells are computed.
GroupOutcome showGroup(GridModel& grid, const GroupSpec& spec, const GroupHooks& hooks);
// Box unticked: hide the group's columns when it exists (nothing else; a missing group is no error).
void hideGroup(GridModel& grid, const GroupSpec& spec);

}  // namespace ColumnGroups
