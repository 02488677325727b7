/*
 * Answers the BetListHost calls from public fields, so a test fills in the data before it opens a
 * window and reads the flags and counters afterwards. The bet list, histories, settings, busy
 * state and dialog state go out by reference, so what a window changes there is what the test
 * sees; the pads go out as a copy. No call opens a real window or page: it is recorded, or
 * answered with a fixed value.
 */
#pragma once
// A stand-in main window for the bet-list windows: its own bet list, pads and settings, and a
// record of the controls the windows switched.
#include "bets/BetListHost.h"
#include "draws/Settings.h"
#include "platform/BusyGuard.h"
#include "platform/FileDialogState.h"

#include <QWidget>

struct FakeBetListHost : BetListHost {
    CastItems items;
    CastHistories history;
    PadSelection pads;
    DrawTables tables;
    MainSettings mainSettings;
    BusyState busy;
    int type = 0;
    QString dir;
    QString status;
    bool filterOn = false, undoOn = false, copyOn = false;
    int downloads = 0, matrixViews = 0, batchWindows = 0;
    bool downloadPageSet = true;   // whether the site's address is set (the page opens)
    // Mutable because mainWindow() is const yet hands out a non-const pointer to it.
    mutable QWidget window;

    void setStatus(const QString& t) override { status = t; }
    QWidget* mainWindow() const override { return &window; }
    QString appDir() const override { return dir; }
    const DrawTables& drawTables() const override { return tables; }
    bool startingUp() const override { return false; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    CastItems& castItems() override { return items; }
    CastHistories& castHistories() override { return history; }
    QString conditionText() const override { return QStringLiteral("[允许错误]"); }
    MainSettings& settings() override { return mainSettings; }
    BusyState& busyState() override { return busy; }
    void setFilterEnabled(bool on) override { filterOn = on; }
    void setUndoEnabled(bool on) override { undoOn = on; }
    void setCopyEnabled(bool on) override { copyOn = on; }
    PadSelection selection() const override { return pads; }
    int castType() const override { return type; }
    bool openDownloadPage() override
    {
        // Counted before the answer, so an attempt shows up even when downloadPageSet is false.
        ++downloads;
        return downloadPageSet;
    }
    // Acts as a pick that was cancelled: false, with both output arguments left untouched.
    bool pickDesign(int, QString&, QStringList&) override { return false; }
    void openMatrixView() override { ++matrixViews; }
    void openBatchFilter() override { ++batchWindows; }
};
