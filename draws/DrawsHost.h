#pragma once
// What the draw subsystem's tab sheets (红球分布, 号码概率, 号码伴随, the 蓝球分布 page) and its
// windows (draw entry, draw files, the daily online import) need from the main window, on top of
// the shared base. The tabs read the window's settings and pick numbers on the pads through it;
// the windows change table balls and have the draws reloaded through it. Nothing here sees the
// main window itself. GUI thread only.
#include "draws/Settings.h"
#include "draws/ShellHost.h"

#include <QStringList>
#include <optional>

class BusyState;
class DrawDatabase;

class DrawsHost : public ShellHost {
public:
    // ---- state ----
    virtual MainSettings& settings() = 0;               // the one copy of the window's settings
    virtual DrawDatabase& drawDatabase() = 0;           // DB/ball.mdb, table balls
    virtual QStringList issues() const = 0;             // TermList items, in draw order
    virtual QStringList selectedIssues() const = 0;     // TermList's selected items, in list order
    virtual QString url(int index) const = 0;           // Urls[index], [URLs] U(index+1)
    // Long work (a filter run, a reduction, the batch window) reads the draw tables: nothing may
    // change table balls or reload them while it is busy; it tells when it turns busy and idle.
    virtual BusyState& busyState() = 0;

    // The zone lists of the user's zone scheme at a 0-based position of CB_redfb_Selfarea (the
    // scheme ComAreaFilters[index + 1]); std::nullopt when there is none.
    virtual std::optional<QStringList> zoneSchemeZones(int index) const = 0;

    // ---- the pads ----
    virtual bool redPicked(int n) const = 0;            // red pad n (1..33) is selected
    virtual bool bluePicked(int b) const = 0;           // blue pad b (1..16) is selected
    // A pick-row click: selects or unselects the pad number and updates the selection info
    // (which marks the pick rows of both grids again).
    virtual void pickRed(int n, bool selected) = 0;
    virtual void pickBlue(int b, bool selected) = 0;

    // ---- the shell ----
    // A double click on the red or blue distribution grid: the omission history of that ball
    // (red 1..33, blue 1..16) opens in the integer-series detail window.
    virtual void showOmissionDetail(bool red, int number) = 0;
    virtual void LoadBallsFromDB() = 0;                 // reload the draw tables and every tab
    virtual void terminateProgram() = 0;                // the program cannot go on (broken install)
    // A new release ends the program at once: no close question, the settings written as at any
    // close (nothing of the user's is lost); long work in progress is let finish first.
    virtual void endProgram() = 0;
    virtual void showPageStrip(bool shown) = 0;         // PN_Web while the page is fetched
};
