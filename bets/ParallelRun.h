#pragma once
// A bounded pool for the bet-list workers.
//
// RunTasks(count, task, onEnd) runs task(0) .. task(count-1) on at most min(count, cores)
// threads and returns when every task has ended. Each task reports its end on every path
// (normal end or exception). onEnd(left) is called once per ended task with the number of tasks
// still running; when the caller is on the thread of a running Qt application, the wait is a
// local event loop and onEnd runs on the caller's thread; otherwise the caller blocks and onEnd
// runs on the caller's thread after each end as well. Tasks read only their own input and write
// only their own slot. The first exception thrown by a task is rethrown after all have ended.
#include <cstddef>
#include <functional>

void RunTasks(size_t count, const std::function<void(size_t)>& task, const std::function<void(size_t left)>& onEnd = {});
