/*
 * Advises just the whole 2 MB pages inside the buffer, rounding its start up and its end down, so
 * memory around it is left alone.
 */
#include "platform/HugePages.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

void AdviseHugePages(void* data, size_t bytes)
{
#ifdef __linux__
    constexpr uintptr_t Huge = uintptr_t(2) << 20;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(data) + Huge - 1) & ~(Huge - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(Huge - 1);
    // A buffer that holds no whole 2 MB page makes no call.
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);   // a refusal changes nothing
#else
    (void)data;
    (void)bytes;
#endif
}
