// HeapWarmUp: the blocks come from the heap itself (not mapped apart); warm() on another thread
// writes their pages and hands them back, so that what the first thread allocates next finds its
// pages present; blocks never warmed go back with the object.
#include "platform/HeapWarmUp.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

// The page faults this thread takes writing to every page of `bytes` allocated in 64 kB pieces
// (small enough to come from the heap itself); the pieces are freed again.
long faultsFillingFreshAllocations(std::size_t bytes)
{
    constexpr std::size_t kPiece = 64 * 1024, kPage = 4096;
    std::vector<char*> pieces;
    rusage before{}, after{};
    ::getrusage(RUSAGE_THREAD, &before);
    for (std::size_t n = 0; n < bytes / kPiece; ++n) {
        pieces.push_back(static_cast<char*>(std::malloc(kPiece)));
        for (std::size_t at = 0; at < kPiece; at += kPage)
            pieces.back()[at] = 1;
    }
    ::getrusage(RUSAGE_THREAD, &after);
    for (char* p : pieces)
        std::free(p);
    return after.ru_minflt - before.ru_minflt;
}

} // namespace

TEST(HeapWarmUp, TakesItsBlocksFromTheHeapAndWarmHandsThemAllBack)
{
    const std::size_t bytes = 2u << 20;
    const struct mallinfo2 before = mallinfo2();
    {
        HeapWarmUp warm(bytes);
        const struct mallinfo2 during = mallinfo2();
        // Taken at once from the heap; nothing was mapped apart.
        EXPECT_GE(during.uordblks, before.uordblks + bytes - HeapWarmUp::kBlock);
        EXPECT_EQ(during.hblkhd, before.hblkhd);
        std::thread([&warm] { warm.warm(); }).join();
        // All back but the one block kept until the object goes.
        EXPECT_LE(mallinfo2().uordblks, before.uordblks + HeapWarmUp::kBlock + 64 * 1024);
    }
    EXPECT_LE(mallinfo2().uordblks, before.uordblks + 64 * 1024);
}

// What the program allocates after the warm-up finds its pages there, also when nothing else
// was allocated meanwhile; blocks handed back unwritten leave the faults to the allocations.
TEST(HeapWarmUp, AllocationsAfterTheWarmUpFindTheirPagesPresent)
{
    const std::size_t bytes = 3u << 20;
    long warmedFaults = 0, coldFaults = 0;
    {
        HeapWarmUp warm(bytes);
        std::thread([&warm] { warm.warm(); }).join();
        warmedFaults = faultsFillingFreshAllocations(2u << 20);
    }
    malloc_trim(0);   // the heap's free pages go back to the system
    {
        auto cold = std::make_unique<HeapWarmUp>(bytes);
        cold.reset();   // handed back without a write
        coldFaults = faultsFillingFreshAllocations(2u << 20);
    }
    EXPECT_GE(coldFaults, 256);   // 2 MB of pages, nearly all fresh
    EXPECT_LE(warmedFaults, 32);
}

TEST(HeapWarmUp, BlocksNeverWarmedGoBackWithTheObject)
{
    const struct mallinfo2 before = mallinfo2();
    { HeapWarmUp warm(1u << 20); }
    EXPECT_LE(mallinfo2().uordblks, before.uordblks + 64 * 1024);
}

TEST(HeapWarmUp, NoBytesTakeNothing)
{
    const struct mallinfo2 before = mallinfo2();
    { HeapWarmUp warm(0); }
    EXPECT_EQ(mallinfo2().arena, before.arena);
}
