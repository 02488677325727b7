#pragma once
// The first write to each new page of the heap takes a fault, and the window's start-up fills a
// few megabytes of fresh heap (its controls, the issue list, the filter catalogue), a page at a
// time, on the thread that builds it. HeapWarmUp takes that many bytes from the heap at the start
// of the program, in blocks the allocator keeps on its own heap (below the size it would map
// apart); warm(), run on another thread, writes to every page of them and hands them back. What
// the program then allocates comes from pages already there. The heap ends up about as large as
// the start-up alone makes it (a few hundred kilobytes more at most).
//
// When to warm: a fork copies the page table of every page present at that moment and
// write-protects those pages, and the next write to each then takes a fault. Where no session bus
// runs, opening one forks a helper (dbus-launch) early in the start-up, while the GUI thread makes
// the application object; the entry warms the heap after that fork, so the fork has the fewer
// pages to copy and the warmed pages are never write-protected. Nothing here throws or shows.
#include <cstddef>
#include <vector>

class HeapWarmUp {
public:
    // Takes about `bytes` (nothing when 0) from the heap, on the thread whose allocations are to
    // find them.
    explicit HeapWarmUp(std::size_t bytes);
    // Hands back the blocks that warm() has not.
    ~HeapWarmUp();
    HeapWarmUp(const HeapWarmUp&) = delete;
    HeapWarmUp& operator=(const HeapWarmUp&) = delete;

    // Writes to every page of the blocks, handing each back as soon as its pages are written (the
    // first ones serve allocations while the rest are written); the block taken last, which keeps
    // the others from the heap's end, goes back with the object. Once, on one thread, which ends
    // before the object goes.
    void warm();

    // The size of each block taken: below the allocator's threshold for mapping a block apart.
    static constexpr std::size_t kBlock = 96 * 1024;

private:
    std::vector<void*> blocks_;
};
