/*
 * Ranks the reds and the blues for the issue at index k, turns a ranking into picks and counts how
 * many of them a draw hits. Each scorer adds up several terms in an array indexed by number, from
 * tallies of the draws below index k and from the omission table, then copies it into a row and
 * sorts that by falling score. A tally has to be used in order: add the draws, derive the classes,
 * scale them, then read profiles. PickByRecipe() depends on the sorted order of the rows, and
 * BackTestRanges() splits the indexes 0 to the draw count, the last being the issue after the
 * newest draw.
 */
#include "links/Recommend.h"

#include <algorithm>
#include <cstdlib>

RedScoreRow::RedScoreRow()
{
    // Starts with the numbers in order, so a row returned early for an index out of range still
    // holds each number once.
    for (int i = 0; i < 33; ++i)
        ball[i] = i + 1;
}

BlueScoreRow::BlueScoreRow()
{
    for (int i = 0; i < 16; ++i)
        ball[i] = i + 1;
}

namespace {

bool isRedPrime(int n)
{
    switch (n) {
    case 2: case 3: case 5: case 7: case 11: case 13: case 17: case 19: case 23: case 29: case 31:
        return true;
    default:
        return false;
    }
}

bool isBluePrime(int n)
{
    switch (n) {
    case 2: case 3: case 5: case 7: case 11: case 13:
        return true;
    default:
        return false;
    }
}

// A tally of reds: each number and each class.
struct RedTally {
    std::array<int32_t, 34> count{};
    int32_t big = 0, small = 0, odd = 0, even = 0, prime = 0, nonPrime = 0;
    std::array<int32_t, 3> residue{};
    std::array<int32_t, 3> zone{};
    std::array<int32_t, 10> tail{};

    // Counts a number; the classes follow from the counts in derive().
    void add(int n, int32_t times = 1)
    {
        // Other values are dropped, which protects the array bounds and keeps count[0] at 0.
        if (n >= 1 && n <= 33)
            count[static_cast<size_t>(n)] += times;
    }
    void addDraw(const BallRow& d, int32_t times = 1)
    {
        for (int i = 1; i <= 6; ++i)
            add(d[i], times);
    }
    // Sets every class count from the number counts.
    void derive()
    {
        // Starts from zero, so calling it again after more draws does not count the earlier ones
        // twice.
        big = small = odd = even = prime = nonPrime = 0;
        residue = {};
        zone = {};
        tail = {};
        for (int n = 1; n <= 33; ++n) {
            const int32_t c = count[static_cast<size_t>(n)];
            (n >= 17 ? big : small) += c;
            (n % 2 ? odd : even) += c;
            (isRedPrime(n) ? prime : nonPrime) += c;
            // Number 17, for example, adds to big, odd, prime, residue 2, zone 16 / 11 = 1 and
            // tail 7. The number 1 goes to the non-primes.
            residue[n % 3] += c;
            zone[(n - 1) / 11] += c;
            tail[n % 10] += c;
        }
    }
    // Adds the class counts of another tally (its number counts are not needed here).
    void addClasses(const RedTally& o)
    {
        big += o.big; small += o.small; odd += o.odd; even += o.even; prime += o.prime; nonPrime += o.nonPrime;
        for (int i = 0; i < 3; ++i) { residue[i] += o.residue[i]; zone[i] += o.zone[i]; }
        for (int i = 0; i < 10; ++i) tail[i] += o.tail[i];
    }
    void normalise()
    {
        // Within a group the same amount comes off each member, so differences survive while
        // values may turn negative: odd 340 and even 260 end as 40 and -40, still 80 apart. The
        // balance term in ScoreRedIssue() needs these differences. The tails and the number counts
        // follow their entry at index 1 alone.
        while (tail[1] > 100)
            for (auto& v : tail) v -= 100;
        while (big > 100 || small > 100) { big -= 100; small -= 100; }
        while (residue[0] > 100 || residue[1] > 100 || residue[2] > 100)
            for (auto& v : residue) v -= 100;
        while (odd > 100 || even > 100) { odd -= 100; even -= 100; }
        while (prime > 100 || nonPrime > 100) { prime -= 100; nonPrime -= 100; }
        while (zone[0] > 100 || zone[1] > 100 || zone[2] > 100)
            for (auto& v : zone) v -= 100;
        while (count[1] > 100)
            for (int n = 1; n <= 33; ++n) count[n] -= 100;
    }
    int32_t profile(int x) const
    {
        // The number's own count plus its six classes. The class tests must match those in
        // derive(), or a number would read a class it was not counted in.
        return count[x] + (x >= 17 ? big : small) + (x % 2 ? odd : even) + (isRedPrime(x) ? prime : nonPrime)
             + residue[x % 3] + zone[(x - 1) / 11] + tail[x % 10];
    }
};

struct BlueTally {
    std::array<int32_t, 17> count{};
    int32_t big = 0, small = 0, odd = 0, even = 0, prime = 0, nonPrime = 0;
    std::array<int32_t, 4> residue{};
    std::array<int32_t, 4> zone{};
    std::array<int32_t, 10> tail{};

    void add(int n)
    {
        if (n >= 1 && n <= 16)
            ++count[static_cast<size_t>(n)];
    }
    void derive()
    {
        big = small = odd = even = prime = nonPrime = 0;
        residue = {};
        zone = {};
        tail = {};
        for (int n = 1; n <= 16; ++n) {
            const int32_t c = count[static_cast<size_t>(n)];
            (n >= 9 ? big : small) += c;
            (n % 2 ? odd : even) += c;
            (isBluePrime(n) ? prime : nonPrime) += c;
            residue[n % 4] += c;
            // Four zones of four numbers: 16 falls in zone 15 / 4 = 3, with residue 0 and tail 6.
            zone[(n - 1) / 4] += c;
            tail[n % 10] += c;
        }
    }
    // Division, then normalisation with limit 50 (each loop tests one member only).
    void applyProfile()
    {
        // The divisors are the class sizes, so each class count becomes a rounded-down average per
        // number. Tails 1 to 6 hold two blues each (1 and 11, up to 6 and 16) and tails 7, 8, 9
        // and 0 just one; there are 8 big, 8 small, 8 odd and 8 even blues, 4 to a residue or
        // zone, 6 primes and 10 others. It works in place, so a second call would divide again.
        for (int d = 1; d <= 6; ++d)
            tail[d] /= 2;
        big /= 8;
        small /= 8;
        odd /= 8;
        even /= 8;
        for (auto& v : residue) v /= 4;
        for (auto& v : zone) v /= 4;
        prime /= 6;
        nonPrime /= 10;
        while (tail[0] > 50)
            for (auto& v : tail) v -= 50;
        while (count[1] > 50)
            for (int n = 1; n <= 16; ++n) count[n] -= 50;
        while (big > 50) { big -= 50; small -= 50; }
        while (residue[0] > 50)
            for (auto& v : residue) v -= 50;
        while (zone[0] > 50)
            for (auto& v : zone) v -= 50;
        while (odd > 50) { odd -= 50; even -= 50; }
        while (prime > 50) { prime -= 50; nonPrime -= 50; }
    }
    int32_t profile(int x) const
    {
        return count[x] + (x >= 9 ? big : small) + (x % 2 ? odd : even) + (isBluePrime(x) ? prime : nonPrime)
             + residue[x % 4] + zone[(x - 1) / 4] + tail[x % 10];
    }
};

// Only compares and never indexes by n, so the scorer can ask for 0 and 34, the neighbours beyond
// both ends.
bool redIn(const BallRow& d, int n)
{
    for (int i = 1; i <= 6; ++i)
        if (d[i] == n)
            return true;
    return false;
}

int omission(const DrawTables& t, int row, int col)
{
    // A row outside the table reads as omission 0. The column is not checked: callers pass 1 to 33
    // for reds and 67 to 82 for blues.
    if (row < 0 || row >= static_cast<int>(t.BallYL.size()))
        return 0;
    return t.BallYL[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

} // namespace

RedScoreRow ScoreRedIssue(const DrawTables& t, int k)
{
    RedScoreRow row;
    const int d = t.drawCount();
    // k equal to the draw count is allowed and scores the issue after the last draw.
    if (k < 0 || k > d)
        return row;
    std::array<double, 34> score{};   // by number

    // Follow-up term: draws after earlier draws that share reds with draw k-1.
    if (k >= 1) {
        const BallRow& pivotDraw = t.Balls[static_cast<size_t>(k - 1)];
        std::array<bool, 34> pivot{};
        for (int i = 1; i <= 6; ++i)
            if (pivotDraw[i] >= 1 && pivotDraw[i] <= 33)
                pivot[static_cast<size_t>(pivotDraw[i])] = true;
        RedTally follow;
        // Stops at k - 2 because the draw that follows, j + 1, is the one counted; it thus reaches
        // draw k - 1 at most.
        for (int j = 0; j <= k - 2; ++j) {
            const BallRow& dj = t.Balls[static_cast<size_t>(j)];
            int shared = 0;
            for (int i = 1; i <= 6; ++i)
                if (dj[i] >= 1 && dj[i] <= 33 && pivot[static_cast<size_t>(dj[i])])
                    ++shared;
            // The following draw is weighted by the number of shared reds: three in common add its
            // reds three times.
            if (shared > 0)
                follow.addDraw(t.Balls[static_cast<size_t>(j + 1)], shared);
        }
        // Classes must be derived before normalise(), which changes the number counts they are
        // summed from.
        follow.derive();
        follow.normalise();
        for (int n = 1; n <= 33; ++n)
            score[n] += follow.profile(n);
    }

    // History term.
    RedTally hist;
    for (int j = 0; j < k; ++j)
        hist.addDraw(t.Balls[static_cast<size_t>(j)]);
    hist.derive();
    hist.normalise();
    for (int n = 1; n <= 33; ++n)
        score[n] += hist.profile(n);

    // Neighbours and omission.
    int s = 0;
    // s becomes the number of reds in draw k - 1, 0 to 6, that have a neighbour with omission 0 in
    // that draw's row. The ends 1 and 33 have one neighbour each.
    if (k >= 1) {
        const BallRow& last = t.Balls[static_cast<size_t>(k - 1)];
        for (int i = 1; i <= 6; ++i) {
            const int r = last[i];
            bool hit = false;
            if (r == 1)
                hit = omission(t, k - 1, 2) == 0;
            else if (r == 33)
                hit = omission(t, k - 1, 32) == 0;
            else if (r > 1 && r < 33)
                hit = omission(t, k - 1, r - 1) == 0 || omission(t, k - 1, r + 1) == 0;
            if (hit)
                ++s;
        }
    }
    for (int n = 1; n <= 33; ++n) {
        // Each issue of omission costs 7 points, so an omission of 5 takes off 35.
        score[n] -= 7.0 * omission(t, k, n);
        if (k >= 1) {
            const BallRow& last = t.Balls[static_cast<size_t>(k - 1)];
            // With s = 4 and a 12 in the last draw, 11 and 13 gain 4 each. A number between two
            // drawn reds gains s once, not twice.
            if (redIn(last, n - 1) || redIn(last, n + 1))
                score[n] += s;
        }
    }

    // Recent term: the last five draws join the history's class counts.
    RedTally recent;
    for (int j = k - 1; j >= 0 && j >= k - 5; --j)
        recent.addDraw(t.Balls[static_cast<size_t>(j)]);
    recent.derive();
    // Has to wait until the history profile has been scored, since it changes the class counts.
    // Those are already normalised, while the recent ones are plain counts, at most 30 for five
    // draws of six reds.
    hist.addClasses(recent);

    // Balance term.
    const int dOdd = hist.odd - hist.even;
    const int dBig = hist.big - hist.small;
    const int dPrime = hist.prime - hist.nonPrime;
    for (int n = 1; n <= 33; ++n) {
        const bool odd = n % 2 != 0;
        const bool big = n >= 17;
        // The side with fewer hits gains: dOdd = -12 gives each odd number 48, and 12 gives each
        // even number 48. A difference of 0 or beyond 30 either way gives nothing.
        if (dOdd >= -30 && dOdd <= -1 && odd)
            score[n] += 4 * std::abs(dOdd);
        else if (dOdd >= 1 && dOdd <= 30 && !odd)
            score[n] += 4 * std::abs(dOdd);
        // The favoured side changes from band to band: -4 gives each big number 16, -3 each small
        // number 12, 4 each big number 16 and 5 each small number 20.
        if (dBig >= -30 && dBig <= -4) {
            if (big) score[n] += 4 * std::abs(dBig);
        } else if (dBig >= -3 && dBig <= 0) {
            if (!big) score[n] += 4 * std::abs(dBig);
        } else if (dBig >= 1 && dBig <= 4) {
            if (big) score[n] += 4 * std::abs(dBig);
        } else if (dBig >= 5 && dBig <= 30) {
            if (!big) score[n] += 4 * std::abs(dBig);
        }
        // Only primes are adjusted here, and the amount can be a deduction: dPrime = -3 gives 4 *
        // (3 - 8) = -20, while 5 gives 4 * (5 + 8) = 52.
        if (isRedPrime(n)) {
            if (dPrime >= -24 && dPrime <= -1)
                score[n] += 4 * (std::abs(dPrime) - 8);
            else if (dPrime >= 0 && dPrime <= 24)
                score[n] += 4 * (std::abs(dPrime) + 8);
        }
        score[n] += 4 * hist.residue[n % 3];
        score[n] += 4 * hist.zone[(n - 1) / 11];
    }

    for (int i = 0; i < 33; ++i)
        row.score[i] = score[static_cast<size_t>(row.ball[i])];
    // Exchange passes: equal scores are never swapped.
    for (int i = 0; i < 32; ++i)
        for (int j = i + 1; j < 33; ++j)
            if (row.score[j] > row.score[i]) {
                // Score and number move together, so each score stays with its ball. Ties do not
                // keep number order: scores 5, 5, 7 for balls 1, 2, 3 end as 3, 2, 1. Another sort
                // could order ties differently and so change the picks.
                std::swap(row.score[i], row.score[j]);
                std::swap(row.ball[i], row.ball[j]);
            }
    return row;
}

namespace {

int blueOmissionBonus(int o)
{
    static const int table[30] = {400, 280, 400, 280, 200, 280, 200, 200, 200, 200, 160, 160, 200, 120, 120,
                                  160, 120, 120, 120, 160, 120, 0,   0,   0,   0,   120, 0,   0,   120, 120};
    // Indexed by the omission: 0 gives 400, 5 gives 280, and 30 or more gives nothing.
    return o >= 0 && o < 30 ? table[o] : 0;
}

} // namespace

BlueScoreRow ScoreBlueIssue(const DrawTables& t, int k)
{
    BlueScoreRow row;
    const int d = t.drawCount();
    if (k < 0 || k > d)
        return row;
    std::array<double, 17> score{};

    if (k >= 1) {
        // The blue counterpart of the follow-up term: it tallies the blues that came right after
        // earlier draws with the same blue as draw k - 1.
        const int pivot = t.Balls[static_cast<size_t>(k - 1)][7];
        BlueTally follow;
        for (int j = 0; j <= k - 2; ++j)
            if (t.Balls[static_cast<size_t>(j)][7] == pivot)
                follow.add(t.Balls[static_cast<size_t>(j + 1)][7]);
        follow.derive();
        follow.applyProfile();
        for (int b = 1; b <= 16; ++b)
            score[b] += follow.profile(b);
    }

    BlueTally hist;
    for (int j = 0; j < k; ++j)
        hist.add(t.Balls[static_cast<size_t>(j)][7]);
    hist.derive();
    hist.applyProfile();
    for (int b = 1; b <= 16; ++b)
        score[b] += hist.profile(b);

    for (int b = 1; b <= 16; ++b) {
        score[b] += blueOmissionBonus(omission(t, k, 66 + b));
        if (k >= 1) {
            // After a blue 8, the blues 4 to 7 and 9 to 12 gain 400 and the rest 200. After a blue
            // 1, those from 12 up are more than 10 away and gain nothing.
            const int dist = std::abs(t.Balls[static_cast<size_t>(k - 1)][7] - b);
            if (dist >= 1 && dist <= 4)
                score[b] += 400;
            else if (dist == 0 || (dist >= 5 && dist <= 10))
                score[b] += 200;
        }
    }

    BlueTally recent;
    // Up to nine draws, left undivided, so a residue or zone count is at most 9 and the terms of
    // the form 16 minus count stay positive.
    for (int j = k - 1; j >= 0 && j >= k - 9; --j)
        recent.add(t.Balls[static_cast<size_t>(j)][7]);
    recent.derive();
    for (int b = 1; b <= 16; ++b) {
        // Each blue is credited with the count of the opposite class: after 6 big and 3 small
        // blues, a small one gains 12 and a big one 6.
        score[b] += b <= 8 ? 2 * recent.big : 2 * recent.small;
        score[b] += b % 2 == 0 ? 2 * recent.odd : 2 * recent.even;
        // Integer arithmetic that allows for the 10 non-primes and 6 primes: with 6 non-prime and
        // 3 prime blues, a prime gains 96 / 10 = 9 and a non-prime 48 / 6 = 8.
        score[b] += isBluePrime(b) ? (16 * recent.nonPrime) / 10 : (16 * recent.prime) / 6;
        score[b] += 2 * (16 - recent.residue[b % 4]);
        score[b] += 2 * (16 - recent.zone[(b - 1) / 4]);
        if (b <= 6)
            score[b] += 16 - recent.tail[b % 10] / 2;
        else
            score[b] += 16 - recent.tail[b % 10];
    }

    for (int i = 0; i < 16; ++i)
        row.score[i] = score[static_cast<size_t>(row.ball[i])];
    for (int i = 0; i < 15; ++i)
        for (int j = i + 1; j < 16; ++j)
            if (row.score[j] > row.score[i]) {
                std::swap(row.score[i], row.score[j]);
                std::swap(row.ball[i], row.ball[j]);
            }
    return row;
}

Picks PickByRecipe(const RedScoreRow& red, const BlueScoreRow& blue, int m, int b)
{
    Picks p;
    // At most 30 of the 33 reds, so the picks from the top and the bottom of the ranking cannot
    // overlap.
    m = std::clamp(m, 0, 30);
    b = std::clamp(b, 0, 16);
    // About five sixths come from the best scores and the rest from the worst: m = 8 takes the top
    // 6 and the bottom 2.
    const int r1 = 5 * m / 6;
    const int r2 = m - r1;
    for (int i = 0; i < r1; ++i)
        p.reds.push_back(red.ball[static_cast<size_t>(i)]);
    for (int i = 0; i < r2; ++i)
        p.reds.push_back(red.ball[static_cast<size_t>(32 - i)]);
    for (int i = 0; i < b; ++i)
        p.blues.push_back(blue.ball[static_cast<size_t>(i)]);
    // Orders the picks by number; their rank is lost from here on.
    std::sort(p.reds.begin(), p.reds.end());
    std::sort(p.blues.begin(), p.blues.end());
    return p;
}

std::vector<std::pair<int, int>> BackTestRanges(int drawCount)
{
    std::vector<std::pair<int, int>> r;
    const int d = std::max(0, drawCount);
    // Both ends of a range are included and each index from 0 to d falls in one range: d = 10
    // gives 0-3, 4-6, 7-9 and 10. With d = 3 the third range would run from 3 to 2, so short
    // histories get one range per index instead.
    if (d >= 4) {
        const int third = d / 3;
        r = {{0, third}, {third + 1, 2 * third}, {2 * third + 1, d - 1}, {d, d}};
    } else {
        for (int k = 0; k <= d; ++k)
            r.emplace_back(k, k);
    }
    return r;
}

std::pair<int, int> CountHits(const Picks& p, const BallRow& draw)
{
    // The result is the red hits, 0 to 6, then 1 or 0 for the blue. Empty picks give 0 and 0.
    int x = 0;
    for (int i = 1; i <= 6; ++i)
        if (std::find(p.reds.begin(), p.reds.end(), draw[i]) != p.reds.end())
            ++x;
    const int y = std::find(p.blues.begin(), p.blues.end(), draw[7]) != p.blues.end() ? 1 : 0;
    return {x, y};
}
