#pragma once
// The one shape of a status report: logic that works for a while tells its window what it is
// doing ("正在导入第…期的开奖数据...") through a StatusFn, and the window shows the text in its
// status line. An empty function shows nothing. Called on the thread that runs the logic.
#include <QString>
#include <functional>

using StatusFn = std::function<void(const QString& text)>;
