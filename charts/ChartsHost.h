#pragma once
// What the charts folder's tabs and windows need from the main window, as one small interface
// the shell implements (app/ChartsWiring.cpp). Tests use a fake host. GUI thread only.
#include "draws/DrawTables.h"

#include <QString>

class QWidget;

class ChartsHost {
public:
    virtual ~ChartsHost() = default;
    virtual const DrawTables& drawTables() const = 0;   // Balls, BallYL, EndYL as loaded now
    virtual bool startingUp() const = 0;                // StartingUp == 1: handlers skip redraws
    virtual void setStatus(const QString& text) = 0;    // first panel of the main status bar
    virtual QWidget* mainWindow() = 0;                  // owner of the secondary windows
};
