#pragma once
// What the windows of the links folder (智能选号, 下期统计, 号码关联) need from the main window, as one
// small interface the main window implements. GUI thread only; worker threads never see it.
#include "draws/DrawTables.h"

#include <QString>
#include <QStringList>
#include <array>

class QWidget;

class LinksHost {
public:
    virtual ~LinksHost() = default;

    // ---- state ----
    virtual const DrawTables& drawTables() const = 0;   // Balls, BallYL, EndYL
    virtual QString appDir() const = 0;                 // the program folder, ends with "/"
    // The draw shown in the first tab's header ([1..6] reds, [7] blue; all 0 when none) and its
    // issue, and the item selected in the issue list (-1 when none).
    virtual std::array<int, 8> shownDraw() const = 0;
    virtual int shownTerm() const = 0;
    virtual int selectedTermIndex() const = 0;
    // The user expressions: names and formulas, in the same order.
    virtual QStringList expressionNames() const = 0;
    virtual QStringList expressions() const = 0;
    virtual bool startingUp() const = 0;                // the main window is being created

    // ---- controls outside the folder ----
    virtual QWidget* mainWindow() = 0;
    virtual void setStatus(const QString& text) = 0;    // first panel of the status bar
    // Opens a new browser window owned by the main window showing the page (a page opened
    // earlier stays open).
    virtual void showHtml(const QString& caption, const QString& html) = 0;
    // The settings file the detail window keeps its options in.
    virtual QString settingsPath() const { return appDir() + QStringLiteral("DrenloSet.ini"); }
    virtual bool redPicked(int n) const = 0;            // red pad n (1..33) is selected
    virtual bool bluePicked(int b) const = 0;           // blue pad b (1..16) is selected
    // Sets the pads (index 1..33 / 1..16) and updates the selection info once.
    virtual void setRedPicks(const std::array<bool, 34>& picked) = 0;
    virtual void setBluePicks(const std::array<bool, 17>& picked) = 0;
};
