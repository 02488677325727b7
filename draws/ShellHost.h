#pragma once
// The shared base of every subsystem's host: what any tab sheet or window asks of the main
// window, whatever its subsystem. Each subsystem's host (DrawsHost, BetListHost, FilterHost,
// FilterRunHost, ChartsHost, AnalysisHost, LinksHost) adds its own questions on top; the shell's
// adapters (app/) implement them, tests use fakes. Every method is pure virtual: a wire the
// shell forgets does not compile. GUI thread only.
#include "draws/DrawTables.h"

#include <QString>

class FileDialogState;
class QWidget;

class ShellHost {
public:
    virtual ~ShellHost() = default;

    virtual void setStatus(const QString& text) = 0;    // first panel of the main status bar
    virtual QWidget* mainWindow() const = 0;            // owner of the secondary windows and pickers
    virtual QString appDir() const = 0;                 // the program folder, ends with "/"
    virtual const DrawTables& drawTables() const = 0;   // Balls, BallYL, EndYL as loaded now
    virtual bool startingUp() const = 0;                // StartingUp == 1: handlers skip their redraws
    virtual FileDialogState& fileDialogState() = 0;     // the main window's open and save dialogs
};
