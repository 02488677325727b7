#pragma once
// What the windows of the links folder (智能选号, 下期统计, 号码关联, 号码组自动分析) need from the
// main window, on top of the shared base; the shell implements it (app/LinksAdapter). GUI thread
// only; worker threads never see it.
#include "draws/ShellHost.h"
#include "filter/NumberListMenu.h"

#include <QString>
#include <QStringList>
#include <array>

class LinksHost : public ShellHost {
public:
    // ---- state ----
    // The draw shown in the first tab's header ([1..6] reds, [7] blue; all 0 when none) and its
    // issue, and the item selected in the issue list (-1 when none).
    virtual std::array<int, 8> shownDraw() const = 0;
    virtual int shownTerm() const = 0;
    virtual int selectedTermIndex() const = 0;
    // The user expressions: names and formulas, in the same order.
    virtual QStringList expressionNames() const = 0;
    virtual QStringList expressions() const = 0;
    // The settings file the detail window keeps its options in.
    virtual QString settingsPath() const = 0;

    // ---- windows and controls outside the folder ----
    // The expression manager (Label28 设置..., and 表达式 ticked while there is no expression).
    virtual void openExpressionManager() = 0;
    // What the number-list menu PM_1 of ED_Link_List reads.
    virtual const NumberListSource& numberLists() const = 0;
    // Opens a new browser window owned by the main window showing the page (a page opened
    // earlier stays open).
    virtual void showHtml(const QString& caption, const QString& html) = 0;
    virtual bool redPicked(int n) const = 0;            // red pad n (1..33) is selected
    virtual bool bluePicked(int b) const = 0;           // blue pad b (1..16) is selected
    // Sets the pads (index 1..33 / 1..16) and updates the selection info once.
    virtual void setRedPicks(const std::array<bool, 34>& picked) = 0;
    virtual void setBluePicks(const std::array<bool, 17>& picked) = 0;
};
