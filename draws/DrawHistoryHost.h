#pragma once
// What the draw history windows (entry, draw files, online import) need from the main window, as one
// small interface the shell implements; tests use a fake host.
#include <QString>
#include <QStringList>

class DrawDatabase;
struct DrawTables;
class QWidget;

class DrawHistoryHost {
public:
    virtual ~DrawHistoryHost() = default;

    // ---- state ----
    virtual DrawDatabase& drawDatabase() = 0;           // DB/ball.mdb, table balls
    virtual const DrawTables& drawTables() = 0;         // Balls, BallYL, EndYL as loaded
    virtual QStringList issues() = 0;                   // TermList items, in draw order
    virtual QStringList selectedIssues() = 0;           // TermList's selected items, in list order
    virtual QWidget* mainWindow() = 0;                  // owner of the secondary windows
    virtual QString appDir() = 0;                       // program folder, with a trailing "/"
    virtual QString url(int index) = 0;                 // Urls[index], [URLs] U(index+1)

    // ---- the shell ----
    virtual void LoadBallsFromDB() = 0;                 // reload the draw tables and every tab
    virtual void setStatus(const QString& text) = 0;    // first panel of StatusBar1
    virtual void terminateProgram() = 0;                // the program cannot go on (broken install)
    // The release check asks the program to end through its normal close path (close question
    // as set, settings written); false when the user kept it open.
    virtual bool closeProgram() = 0;
    virtual void showPageStrip(bool shown) { (void)shown; }   // PN_Web while the page is fetched
    // Long work (a filter run, a reduction) reads the draw tables: nothing may change table balls
    // or reload them meanwhile.
    virtual bool busy() { return false; }
};
