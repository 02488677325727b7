#pragma once
// What the filter conditions and the user's schemes (subsystem 3: the filter tab, the scheme and
// expression managers, the 出号和值 editor and the matrix distribution view) need from the main
// window, on top of the shared base. The shell implements it (app/FilterAdapter); tests use a fake
// host. The run of the filter and its windows (subsystem 4) have their own host, FilterRunHost:
// the two share no window, and each window's fake stays small. GUI thread only.
#include "bets/CastItems.h"
#include "draws/ShellHost.h"
#include "filter/UserSchemes.h"

#include <QStringList>
#include <array>

struct NumberListSource;

class FilterHost : public ShellHost {
public:
    // ---- the user's schemes (what changes in them SchemeStore announces by its signals) ----
    // The managers' 使用 / 用它分析: the number-analysis tab builds (or rebuilds) its columns for the
    // scheme or expression in use (ck_Analysis_ComAreaClick, ck_Analysis_HLTClick,
    // ck_Analysis_ExpressionClick, ticking the box when it is not).
    virtual void useZoneSchemeForAnalysis() = 0;
    virtual void useMatrixSchemeForAnalysis() = 0;
    virtual void useExpressionForAnalysis() = 0;
    // The matrix distribution view on matrix scheme `scheme` (1-based), over the draws or over the
    // bet list (betListMode); window-modal over `owner`, the window it opens from (the main window
    // or the matrix-scheme manager), which keeps it above itself.
    virtual void openMatrixView(int scheme, bool betListMode, QWidget* owner) = 0;

    // ---- what the matrix view reads and picks ----
    virtual const HLTFilterList& matrixSchemes() const = 0;   // HLTFilters as they stand now ([0] unused)
    virtual QStringList issues() const = 0;              // TermList items: item i is draw i
    virtual const CastItems& castItems() const = 0;      // the bet list
    virtual bool redPicked(int n) const = 0;             // red pad n (1..33) is selected
    // Exactly these reds (index 1..33) selected on the pads; the selection info updated once.
    virtual void setRedPicks(const std::array<bool, 34>& picked) = 0;

    // ---- the filter tab ----
    // The lists of the number-list menu PM_1 of the number-group edits.
    virtual const NumberListSource& numberLists() const = 0;
};
