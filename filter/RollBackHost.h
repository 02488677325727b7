#pragma once
// What the roll-back windows need from the main window (it implements this; tests use a fake).
#include "bets/CastHistory.h"
#include "bets/CastItems.h"

#include <QString>

class FilterModel;
class QWidget;

class RollBackHost {
public:
    virtual ~RollBackHost() = default;
    virtual CastItems& castItems() = 0;               // CastItems
    virtual CastHistories& castHistories() = 0;       // CastHistory / ConditionHistory (read only here)
    virtual FilterModel& filterModel() = 0;           // the filter tab's conditions
    virtual QString appDir() = 0;                     // program folder, with a trailing "/"
    virtual QWidget* mainWindow() = 0;                // owner of the roll-back window
    virtual void setStatus(const QString& text) = 0;  // first panel of StatusBar1
    virtual void showCastList() = 0;                  // ShowCastList
};
