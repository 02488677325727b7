#pragma once
// The one event pump of the long steps that run on the GUI thread (the filter runs, the bet-list
// files and tools, the grid export): pending events are handled between two parts of a step, so
// that the status text just set is painted and the windows repaint, as the steps of the system
// do. What must not run meanwhile the caller has disabled or refuses while it is busy.
#include <QCoreApplication>

inline void PumpEvents()
{
    QCoreApplication::processEvents();
}
