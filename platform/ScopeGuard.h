#pragma once
// The one scope guard of the program: runs a function when the block that holds the guard ends,
// however it ends (return or exception). For what must be undone on every way out of a handler:
// buttons enabled again, a window's running flag cleared, a scratch file removed, an end signal
// sent. The function must not throw (it runs in a destructor).
//
//     ScopeGuard reset([this] { setRunning(false); });
#include <utility>

template <class F>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(F onExit) : onExit_(std::move(onExit)) {}
    ~ScopeGuard() { onExit_(); }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

private:
    F onExit_;
};
