#pragma once
// What the adapters of app/ ask of the main window (TMainFrm implements it; nothing outside app/
// sees it): the shared base every subsystem's host forwards to, the state the main window owns
// and lends by reference, and the pads. An adapter never reaches another: what crosses from one
// subsystem to another, the main window's composition connects (TMainFrm::connectSubsystems).
// ShellForward<Host> implements a host's shared base once for every adapter.
#include "draws/ShellHost.h"

#include <QStringList>
#include <array>

class BusyState;
class CastHistories;
class CastItems;
class DrawDatabase;
class FilterModel;
struct MainSettings;
class SchemeStore;
class TPadsPanel;
class QAbstractItemModel;

class MainShell : public ShellHost {
public:
    // ---- the state the main window owns ----
    virtual MainSettings& settings() = 0;               // read at start, written at close
    virtual BusyState& busyState() = 0;                 // the one busy state (closing, list commands, imports)
    virtual DrawDatabase& drawDatabase() = 0;           // DB/ball.mdb
    virtual const QStringList& issues() const = 0;      // TermList items, in draw order
    virtual QStringList selectedIssues() const = 0;     // TermList's selected items, in list order
    // The items of every issue-range combo of the tabs (one list for all, rebuilt by each load).
    virtual QAbstractItemModel* issueModel() const = 0;
    virtual void LoadBallsFromDB() = 0;                 // the reload sequence
    // Ends the program without the close question, the settings written as at any close; while
    // long work runs (busy), as soon as it has finished.
    virtual void endProgram() = 0;
    // The program cannot go on (a broken install): it ends as a failed start does, without the
    // close question and without writing the settings.
    virtual void terminate() = 0;
    virtual TPadsPanel& pads() = 0;                     // the number pads of the first tab
    // The draw shown in the first tab's header ([1..6] reds, [7] blue; all 0 when none), its
    // issue, and the item selected in the issue list (-1 when none).
    virtual std::array<int, 8> shownDraw() const = 0;
    virtual int shownTerm() const = 0;
    virtual int selectedTermIndex() const = 0;
    virtual CastItems& castItems() = 0;                 // the bet list
    virtual CastHistories& castHistories() = 0;         // CastHistory / ConditionHistory
    virtual FilterModel& filterModel() = 0;             // the filter tab's conditions
    virtual SchemeStore& schemes() = 0;                 // ComAreaFilters, HLTFilters, the expressions
    // While the filter run works the tabs and menus take no input (false); the window itself stays
    // enabled, so a box shown meanwhile is usable.
    virtual void setInputEnabled(bool on) = 0;
};

// The shared base of a subsystem's host, answered by the main window.
template <class Host>
class ShellForward : public Host {
public:
    explicit ShellForward(MainShell& shell) : shell_(shell) {}

    void setStatus(const QString& text) override { shell_.setStatus(text); }
    QWidget* mainWindow() const override { return shell_.mainWindow(); }
    QString appDir() const override { return shell_.appDir(); }
    const DrawTables& drawTables() const override { return shell_.drawTables(); }
    bool startingUp() const override { return shell_.startingUp(); }
    FileDialogState& fileDialogState() override { return shell_.fileDialogState(); }

protected:
    MainShell& shell_;
};
