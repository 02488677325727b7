/*
 * Stands in for the main window so that links code can be tested without the real one. A test
 * fills the public fields, the overrides hand those values to the code under test, and whatever
 * that code writes back stays in the same fields to be checked. Tables must be filled before show
 * is called, since it copies a row from them.
 */
#pragma once
// Small draw histories and a fake main window for the links tests.
#include "links/LinksHost.h"
#include "tests/support/draw_tables.h"
#include "platform/FileDialogState.h"

#include <QWidget>

// Six draws; draw 2026118 is the fourth.
inline DrawTables linkFixture()
{
    // Each row is the issue number, six reds in ascending order, then the blue; 2026118 carries
    // the top blue 16 and 2026119 the top red 33.
    return makeTables({{2026115, 1, 2, 3, 4, 5, 6, 1},
                       {2026116, 1, 7, 8, 9, 10, 11, 2},
                       {2026117, 2, 7, 12, 13, 14, 15, 1},
                       {2026118, 1, 2, 16, 17, 18, 19, 16},
                       {2026119, 3, 8, 20, 21, 22, 33, 5},
                       {2026120, 1, 9, 23, 24, 25, 26, 1}});
}

class FakeLinksHost : public LinksHost {
public:
    DrawTables tables;
    std::array<int, 8> shown{};
    int term = 0;
    int selected = -1;
    std::array<bool, 34> reds{};
    std::array<bool, 17> blues{};
    int selectionUpdates = 0;
    // Needs its trailing slash, because settingsPath appends the file name directly.
    QString dir = QStringLiteral("/nonexistent/");
    QString status;
    QStringList statuses;   // every status text, in order
    // Mutable because the const mainWindow hands out a non-const pointer.
    mutable QWidget window;

    // Returned by reference, so replacing tables mid-test changes what a holder of the reference
    // reads.
    const DrawTables& drawTables() const override { return tables; }
    QString appDir() const override { return dir; }
    QString settingsPath() const override { return dir + QStringLiteral("DrenloSet.ini"); }
    std::array<int, 8> shownDraw() const override { return shown; }
    int shownTerm() const override { return term; }
    int selectedTermIndex() const override { return selected; }
    QStringList names, formulas;
    bool starting = false;
    QStringList expressionNames() const override { return names; }
    QStringList expressions() const override { return formulas; }
    bool startingUp() const override { return starting; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    QWidget* mainWindow() const override { return &window; }
    void setStatus(const QString& text) override
    {
        status = text;
        statuses << text;
    }
    QStringList pages, pageCaptions;
    void showHtml(const QString& caption, const QString& html) override
    {
        pageCaptions << caption;
        pages << html;
    }
    // The range test comes first, so 0 or 34 gives false without indexing reds.
    bool redPicked(int n) const override { return n >= 1 && n <= 33 && reds[n]; }
    bool bluePicked(int b) const override { return b >= 1 && b <= 16 && blues[b]; }
    // Replaces the whole set, and shares its counter with setBluePicks: one call to each adds 2.
    void setRedPicks(const std::array<bool, 34>& p) override { reds = p; ++selectionUpdates; }
    void setBluePicks(const std::array<bool, 17>& p) override { blues = p; ++selectionUpdates; }
    int expressionManagers = 0;
    void openExpressionManager() override { ++expressionManagers; }
    NumberListSource lists;
    const NumberListSource& numberLists() const override { return lists; }
    // Shows draw i as the main window does after a double click on the issue list.
    void show(int i)
    {
        // The index is not checked, so i must be an existing row.
        selected = i;
        term = tables.Balls[i][0];
        for (int j = 1; j <= 7; ++j)
            shown[j] = tables.Balls[i][j];
    }
};
