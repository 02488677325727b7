#pragma once
// Counting set bits in the hot tests (the filter pass, the batch filter's groups).
//
// The program is built for every x86-64 CPU, and that baseline has no population-count
// instruction: std::popcount there becomes a call to a library routine. A function that counts
// bits in a hot loop is marked CORVANE_POPCOUNT_CLONES: the compiler builds it twice, once with
// the instruction and once without, and the loader picks the one the CPU can run, once, when the
// program starts (function multiversioning of GCC and Clang on x86-64 ELF systems). Inside such a
// function std::popcount is the instruction wherever the CPU has it. Where multiversioning is not
// available, or the whole build already targets the instruction, the mark is empty.
//
// CountBits is the count for code outside such functions: a few shifts and adds, never a call.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__)) && !defined(__POPCNT__)
#define CORVANE_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define CORVANE_POPCOUNT_CLONES
#endif

#include <cstdint>

inline int CountBits(uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((x * 0x0101010101010101ull) >> 56);
}
