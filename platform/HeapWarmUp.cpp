#include "platform/HeapWarmUp.h"

#include <cstdlib>
#include <utility>

HeapWarmUp::HeapWarmUp(std::size_t bytes)
{
    const std::size_t count = bytes / kBlock;
    blocks_.reserve(count);
    // A block the allocator cannot give is simply left out.
    for (std::size_t i = 0; i < count; ++i)
        if (void* b = std::malloc(kBlock))
            blocks_.push_back(b);
}

HeapWarmUp::~HeapWarmUp()
{
    for (void* b : blocks_)
        std::free(b);
}

void HeapWarmUp::warm()
{
    if (blocks_.empty())
        return;
    // The block taken last lies above the others, between them and the heap's end: it stays
    // taken until the object goes, so the others, handed back, stay in the heap (at its end they
    // could go back to the system, pages and all).
    void* const last = blocks_.back();
    blocks_.pop_back();
    constexpr std::size_t page = 4096;
    for (void* b : std::exchange(blocks_, {last})) {
        auto* bytes = static_cast<volatile char*>(b);
        for (std::size_t at = 0; at < kBlock; at += page)
            bytes[at] = 0;
        bytes[kBlock - 1] = 0;   // the page the block ends on
        std::free(b);
    }
}
