#pragma once
// The first write to each new page of the heap takes a fault, and the window's start-up fills a
// few megabytes of fresh heap (its controls, the issue list, the filter catalogue), a page at a
// time, on the thread that builds it. HeapWarmUp takes that many bytes from the heap at once at
// the start of the program, in blocks the allocator keeps on its own heap (below the size it
// would map apart), and a thread of its own writes to every page of them and hands them back.
// What the program then allocates comes from pages already there. The heap ends up about as large
// as the start-up alone makes it (a few hundred kilobytes more at most); nothing here throws or
// shows.
#include <cstddef>
#include <thread>

class HeapWarmUp {
public:
    // Takes about `bytes` (nothing when 0) and starts the thread that warms and frees them.
    explicit HeapWarmUp(std::size_t bytes);
    // Waits for the thread.
    ~HeapWarmUp();
    HeapWarmUp(const HeapWarmUp&) = delete;
    HeapWarmUp& operator=(const HeapWarmUp&) = delete;

    // The size of each block taken: below the allocator's threshold for mapping a block apart.
    static constexpr std::size_t kBlock = 96 * 1024;

private:
    std::thread thread_;
};

// Makes every page of the heap present and writable again, leaving what the pages hold as it is.
// A fork leaves every page of the process write-protected, and the next write to each takes a
// fault: where no session bus runs, opening one forks a helper (dbus-launch) while the window is
// built. Run on a thread after such a fork, this takes those faults there instead of on the GUI
// thread; where nothing was forked it finds the pages there and costs next to nothing. The pages
// are taken a few at a time, so that the GUI thread's own changes to its mappings never wait
// long. Returns false where the system cannot do it (then nothing is done); never throws.
bool RewarmHeap();
