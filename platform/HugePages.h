#pragma once
// AdviseHugePages(data, bytes): asks the system for huge pages on the whole 2 MB pages of a fresh
// buffer about to be filled. The first write to new memory takes a fault per page, and a list of
// millions of bets spans tens of thousands of small pages; on huge pages far fewer faults are
// taken. Advice only: where the system refuses it (or has no such pages) nothing changes.
// Used by the cast (bets/CastGen) and the filter workers for the chunks of bets they fill.
#include <cstddef>

void AdviseHugePages(void* data, size_t bytes);
