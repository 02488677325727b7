#pragma once
// A stand-in main window for the filter run and its windows: a temporary program folder, its own
// bet list, conditions and schemes, and a record of what the run and the windows did to the
// main window.
#include "draws/DrawTables.h"
#include "filter/FilterModel.h"
#include "filter/FilterRun.h"
#include "filter/FilterRunHost.h"
#include "platform/BusyGuard.h"
#include "platform/FileDialogState.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>

struct FakeFilterRunHost : FilterRunHost {
    QTemporaryDir dir;
    mutable QWidget main;
    QWidget* owner = &main;                     // the main window the windows open over
    DrawTables tables;
    CastItems items;
    CastHistories history;
    FilterModel filter;
    QStringList issueList;
    ComAreaFilterList zones{ComAreaFilter{}};
    HLTFilterList matrices{HLTFilter{}};
    QStringList formulas;
    std::array<QString, 3> hotCold{QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("10")};
    QString frequency = QStringLiteral("30");
    std::function<QString()> condition;         // the condition text (empty when not set)
    BusyState busy;
    KilledFileWriter killedWriter;              // the main window's writer of temp/Killed.txt

    // What the run and the windows did.
    QStringList statuses;
    std::function<void(const QString&)> onStatus;
    bool inputEnabled = true;
    int enables = 0, disables = 0, shows = 0, filterDisabled = 0, listDisabled = 0, undoEnabled = 0;

    // The removed-bet file is written after a run: the folder stays until its writer is done.
    ~FakeFilterRunHost() override { killedWriter.wait(); }

    // The file of removed bets of the last run, once its writer has finished.
    QByteArray killed()
    {
        killedWriter.wait();
        QFile f(dir.path() + QStringLiteral("/temp/Killed.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    void setStatus(const QString& t) override
    {
        statuses << t;
        if (onStatus)
            onStatus(t);
    }
    QWidget* mainWindow() const override { return owner; }
    QString appDir() const override { return dir.path() + QStringLiteral("/"); }
    const DrawTables& drawTables() const override { return tables; }
    bool startingUp() const override { return false; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    CastItems& castItems() override { return items; }
    CastHistories& castHistories() override { return history; }
    FilterModel& filterModel() override { return filter; }
    QString conditionText() const override { return condition ? condition() : QString(); }
    QStringList issues() const override { return issueList; }
    const ComAreaFilterList& zoneSchemes() const override { return zones; }
    const HLTFilterList& matrixSchemes() const override { return matrices; }
    QStringList expressions() const override { return formulas; }
    std::array<QString, 3> hotColdTexts() const override { return hotCold; }
    QString frequencyPeriodText() const override { return frequency; }
    BusyState& busyState() override { return busy; }
    KilledFileWriter& killedFile() override { return killedWriter; }
    void showCastList() override { ++shows; }
    void setMainInputEnabled(bool on) override
    {
        inputEnabled = on;
        (on ? enables : disables)++;
    }
    void disableFilterButton() override { ++filterDisabled; }
    void disableListCommands() override { ++listDisabled; }
    void enableUndoButton() override { ++undoEnabled; }
};
