// SortByOmissionHistory builds the gap-history texts only as far as they must go; its order
// equals the order of the whole texts, checked against the whole-text sort on the shipped history.
#include "draws/Metrics.h"
#include "tests/support/draw_tables.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {
// The whole texts: current omission, then every earlier gap (below 10 with a leading "0"),
// padded with "0" to the longest; exchange sort.
void wholeTextSort(const DrawTables& t, int step, std::vector<int>& group)
{
    const size_t n = group.size();
    std::vector<std::string> texts(n);
    size_t longest = 0;
    for (size_t i = 0; i < n; ++i) {
        const int x = group[i];
        std::string s = std::to_string(t.BallYL[size_t(step)][size_t(x)]);
        for (int c = step;;) {
            c = c - t.BallYL[size_t(c)][size_t(x)] - 1;
            if (c <= 0)
                break;
            const int gap = t.BallYL[size_t(c)][size_t(x)];
            if (gap < 10)
                s += '0';
            s += std::to_string(gap);
        }
        longest = std::max(longest, s.size());
        texts[i] = s;
    }
    for (std::string& s : texts)
        s.append(longest - s.size(), '0');
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (texts[j] < texts[i]) {
                std::swap(texts[i], texts[j]);
                std::swap(group[i], group[j]);
            }
}

}  // namespace

TEST(SortByOmissionHistory, EqualsTheWholeTextOrderOverTheShippedHistory)
{
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.drawCount(), 1000);
    for (int step = 1; step < static_cast<int>(t.BallYL.size()); step += 7) {
        // every group of reds that share their current omission, as the ranking ties them
        std::map<int, std::vector<int>> byOmission;
        for (int x = 1; x <= 33; ++x)
            byOmission[t.BallYL[size_t(step)][size_t(x)]].push_back(x);
        for (auto& [om, group] : byOmission) {
            if (group.size() < 2)
                continue;
            std::vector<int> expected = group, got = group;
            wholeTextSort(t, step, expected);
            SortByOmissionHistory(t, step, got);
            ASSERT_EQ(got, expected) << "step " << step << " omission " << om;
        }
    }
}
