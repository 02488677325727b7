#include "platform/HeapWarmUp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

HeapWarmUp::HeapWarmUp(std::size_t bytes)
{
    const std::size_t count = bytes / kBlock;
    if (count == 0)
        return;
    // Taken here, on the thread whose allocations are to find them; written to and freed on the
    // other. A block the allocator cannot give is simply left out.
    std::vector<void*> blocks;
    blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        if (void* b = std::malloc(kBlock))
            blocks.push_back(b);
    // Each block is handed back as soon as its pages are written, so the first ones serve the
    // allocations of the application object while the rest are written.
    thread_ = std::thread([blocks = std::move(blocks)] {
        constexpr std::size_t page = 4096;
        for (void* b : blocks) {
            auto* bytes = static_cast<volatile char*>(b);
            for (std::size_t at = 0; at < kBlock; at += page)
                bytes[at] = 0;
            bytes[kBlock - 1] = 0;   // the page the block ends on
            std::free(b);
        }
    });
}

HeapWarmUp::~HeapWarmUp()
{
    if (thread_.joinable())
        thread_.join();
}

bool RewarmHeap()
{
#ifdef MADV_POPULATE_WRITE
    // The heap's present extent, as the system lists it.
    unsigned long from = 0, to = 0;
    if (std::FILE* maps = std::fopen("/proc/self/maps", "re")) {
        char line[512];
        while (std::fgets(line, sizeof line, maps))
            if (std::strstr(line, "[heap]")) {
                std::sscanf(line, "%lx-%lx", &from, &to);
                break;
            }
        std::fclose(maps);
    }
    if (from == 0 || to <= from)
        return false;
    // Each call holds the process's mappings for reading while it runs: 64 pages at a time.
    const unsigned long step = 64 * static_cast<unsigned long>(::sysconf(_SC_PAGESIZE));
    for (unsigned long at = from; at < to; at += step) {
        const unsigned long length = std::min(step, to - at);
        // A heap that shrank meanwhile ends the walk (ENOMEM); an older system knows no such
        // advice (EINVAL).
        if (::madvise(reinterpret_cast<void*>(at), length, MADV_POPULATE_WRITE) != 0)
            return at > from;
    }
    return true;
#else
    return false;
#endif
}
