#pragma once
// What the draw tabs (红球分布, 号码概率, 号码伴随, the 蓝球分布 page) need from the main window, as one
// small interface the main window implements. The tabs read the draw tables and the window's
// settings through it, and pick numbers on the pads through it; they never see the window itself.
// GUI thread only.
#include "draws/DrawTables.h"
#include "draws/Settings.h"

#include <QString>

class DrawsHost {
public:
    virtual ~DrawsHost() = default;

    // ---- state ----
    virtual const DrawTables& drawTables() const = 0;   // Balls, BallYL, EndYL
    virtual MainSettings& settings() = 0;               // the one copy of the window's settings
    virtual bool startingUp() const = 0;                // StartingUp == 1: handlers skip their redraws

    // ---- controls outside the tab ----
    virtual void setStatus(const QString& text) = 0;    // first panel of StatusBar1
    virtual bool redPicked(int n) const = 0;            // red pad n (1..33) is selected
    virtual bool bluePicked(int b) const = 0;           // blue pad b (1..16) is selected
    // A pick-row click: selects or unselects the pad number and updates the selection info
    // (which marks the pick rows of both grids again).
    virtual void pickRed(int n, bool selected) = 0;
    virtual void pickBlue(int b, bool selected) = 0;
    // A double click on the red or blue distribution grid: the omission history of that ball
    // (red 1..33, blue 1..16) opens in the integer-series detail window (ShowOmissionDetail).
    virtual void showOmissionDetail(bool red, int number) = 0;
};
