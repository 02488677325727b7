/*
 * Sets up its folder, pictures and database once in the constructor, then answers the DrawsHost
 * calls from plain members. Tests set some of these beforehand, such as urls, and read others
 * afterwards, such as reloads. What the database holds and what the windows see are kept apart:
 * drawTables and issues come from load, which is renewed when LoadBallsFromDB runs.
 */
#pragma once
// A stand-in main window for the draw windows: a temporary program folder with DB/ball.mdb
// (table balls as the build ships it, or unkeyed as older files had it), plain ball pictures, and a
// host that reloads the draw tables and records what the windows asked of it.
#include "draws/DrawStore.h"
#include "draws/DrawsHost.h"
#include "platform/BusyGuard.h"
#include "tests/support/balls_db.h"
#include "platform/FileDialogState.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <vector>

struct FakeDrawsHost : DrawsHost {
    // Declared before db, so that on destruction the database goes first and its folder is removed
    // after it.
    QTemporaryDir dir;
    DrawDatabase db;
    DrawLoad load;
    QStringList selected;
    std::array<QString, 9> urls;
    QString status;
    QStringList statusLog;
    int reloads = 0;
    int terminations = 0;
    int endRequests = 0;
    int stripShown = 0;
    // mainWindow() is const but hands out a plain pointer to this.
    mutable QWidget window;

    explicit FakeDrawsHost(const std::vector<BallRow>& rows, BallsKey key = BallsKey::Issue)
    {
        // QImage::save creates no folders, so these come first.
        QDir().mkpath(appDir() + "DB");
        QDir().mkpath(appDir() + "balls");
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        for (const char* name : {"red", "blue"})
            img.save(appDir() + QString("balls/%1.bmp").arg(name), "BMP");
        for (int n = 1; n <= 33; ++n)
            img.save(appDir() + QString("balls/r%1.bmp").arg(n), "BMP");
        for (int n = 1; n <= 16; ++n)
            img.save(appDir() + QString("balls/b%1.bmp").arg(n), "BMP");
        writeBallsDatabase(appDir() + "DB/ball.mdb", rows, key);
        // Opened after the file is written and loaded last, so the host starts with the given rows
        // in its tables.
        db.open(appDir() + "DB/ball.mdb");
        load = LoadDraws(db);
    }

    // Read from the database, not from load: a stored draw shows here even if no reload followed.
    std::vector<BallRow> stored() { return db.storedRows(); }

    DrawDatabase& drawDatabase() override { return db; }
    const DrawTables& drawTables() const override { return load.tables; }
    QStringList issues() const override { return load.issues; }
    QStringList selectedIssues() const override { return selected; }
    QWidget* mainWindow() const override { return &window; }
    QString appDir() const override { return dir.path() + "/"; }
    // at() throws on an index outside 0 to 8 instead of reading past the array.
    QString url(int index) const override { return urls.at(static_cast<size_t>(index)); }
    bool startingUp() const override { return false; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    MainSettings& settings() override { return mainSettings; }
    // The range test comes before the lookup, so a number outside 1 to 33 reads as not picked;
    // pickRed throws above 33.
    bool redPicked(int n) const override { return n >= 1 && n <= 33 && reds[size_t(n)]; }
    bool bluePicked(int b) const override { return b >= 1 && b <= 16 && blues[size_t(b)]; }
    void pickRed(int n, bool on) override { reds.at(size_t(n)) = on; }
    void pickBlue(int b, bool on) override { blues.at(size_t(b)) = on; }
    void showOmissionDetail(bool, int) override {}
    std::optional<QStringList> zoneSchemeZones(int) const override { return std::nullopt; }
    void LoadBallsFromDB() override
    {
        ++reloads;
        load = LoadDraws(db);
    }
    void setStatus(const QString& text) override
    {
        status = text;
        statusLog << text;
    }
    void terminateProgram() override { ++terminations; }
    void endProgram() override { ++endRequests; }
    // Counts the shows and not the hides.
    void showPageStrip(bool shown) override { stripShown += shown ? 1 : 0; }
    BusyState busy;   // marked by a BusyGuard, as long work marks the main window's
    BusyState& busyState() override { return busy; }
    MainSettings mainSettings;
    // One slot more than there are red balls, so that a ball's number is its index.
    std::array<bool, 34> reds{};
    std::array<bool, 17> blues{};
};
