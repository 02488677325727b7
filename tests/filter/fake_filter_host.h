#pragma once
// A stand-in main window for the filter tab, the scheme managers and the matrix view: its own
// draw tables, issue list, bet list and red pad, and a record of what they told the main window.
#include "filter/FilterHost.h"
#include "filter/NumberListMenu.h"
#include "platform/FileDialogState.h"

#include <QWidget>

struct FakeFilterHost : FilterHost {
    mutable QWidget window;
    QString dir;
    DrawTables tables;
    QStringList issueList;
    CastItems bets;
    std::array<bool, 34> pad{};
    HLTFilterList matrices{HLTFilter{}};   // the matrix schemes as they stand
    NumberListSource lists;
    QStringList statuses;

    // What the windows told the main window.
    int zoneUse = 0, matrixUse = 0, exprUse = 0;
    std::vector<std::pair<int, bool>> matrixViews;   // scheme, bet-list mode
    int padWrites = 0;

    FakeFilterHost() { lists.tables = [this]() -> const DrawTables& { return tables; }; }

    void setStatus(const QString& t) override { statuses << t; }
    QWidget* mainWindow() const override { return &window; }
    QString appDir() const override { return dir; }
    const DrawTables& drawTables() const override { return tables; }
    bool startingUp() const override { return false; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    void useZoneSchemeForAnalysis() override { ++zoneUse; }
    void useMatrixSchemeForAnalysis() override { ++matrixUse; }
    void useExpressionForAnalysis() override { ++exprUse; }
    void openMatrixView(int scheme, bool betListMode, QWidget*) override { matrixViews.emplace_back(scheme, betListMode); }
    const HLTFilterList& matrixSchemes() const override { return matrices; }
    QStringList issues() const override { return issueList; }
    const CastItems& castItems() const override { return bets; }
    bool redPicked(int n) const override { return n >= 1 && n <= 33 && pad[size_t(n)]; }
    void setRedPicks(const std::array<bool, 34>& picked) override
    {
        pad = picked;
        ++padWrites;
    }
    const NumberListSource& numberLists() const override { return lists; }
};
