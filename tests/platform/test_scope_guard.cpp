/*
 * Leaves one block by its end, by a return and by an exception, and checks through a shared string
 * and a counter that its guards run once each time.
 */
#include "platform/ScopeGuard.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

TEST(ScopeGuard, RunsOnceHoweverTheBlockEnds)
{
    enum class End { FallsThrough, Returns, Throws };
    const struct {
        const char* what;
        End end;
    } cases[] = {{"falls through", End::FallsThrough}, {"returns early", End::Returns}, {"throws", End::Throws}};
    for (const auto& c : cases) {
        int runs = 0;
        std::string order;
        // Being a lambda, the block can return without ending the test, and order outlives the
        // guards that write to it.
        auto block = [&] {
            const ScopeGuard outer([&] { order += "outer "; });
            const ScopeGuard inner([&] {
                ++runs;
                order += "inner ";
            });
            order += "work ";
            if (c.end == End::Returns)
                return;
            if (c.end == End::Throws)
                throw std::runtime_error("stop");
            order += "rest ";
        };
        if (c.end == End::Throws)
            EXPECT_THROW(block(), std::runtime_error) << c.what;
        else
            block();
        EXPECT_EQ(runs, 1) << c.what;
        // Guards end in the reverse order of their making, after the work.
        EXPECT_EQ(order, c.end == End::FallsThrough ? "work rest inner outer " : "work inner outer ") << c.what;
    }
}
