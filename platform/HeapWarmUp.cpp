#include "platform/HeapWarmUp.h"

#include <cstdlib>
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
