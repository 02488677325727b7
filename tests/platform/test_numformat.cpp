/*
 * Checks number formatting and rounding against tables of inputs and expected results. Ties are
 * treated in two ways: formatFixed turns 2.5 into "3", while roundHalfEven gives 2, so neither can
 * replace the other.
 */
#include "platform/AppError.h"
#include "platform/NumFormat.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(NumFormat, FixedRoundsHalvesAwayFromZeroOnTheDecimalValue)
{
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    // Ties are judged on the decimal digits, not on the stored binary value: the double 2.675 lies
    // slightly below 2.675, yet gives 2.68. A negative number that rounds to zero loses its sign
    // (-0.004), while -0.005 reaches -0.01.
    const Case cases[] = {
        {0.25, 1, "0.3"},      {0.35, 1, "0.4"},     {0.05, 1, "0.1"},     {6.875, 2, "6.88"},
        {-4.875, 2, "-4.88"},  {2.675, 2, "2.68"},   {1.005, 2, "1.01"},   {1.0049, 2, "1.00"},
        {0.285, 2, "0.29"},    {65.0, 2, "65.00"},   {0.0, 2, "0.00"},     {-0.0, 1, "0.0"},
        {-0.004, 2, "0.00"},   {-0.005, 2, "-0.01"}, {9.995, 2, "10.00"},  {99.95, 1, "100.0"},
        {0.0005, 3, "0.001"},  {0.00049, 3, "0.000"}, {123456.789, 1, "123456.8"}, {2.5, 0, "3"},
        {-2.5, 0, "-3"},       {0.4, 0, "0"},        {1e-20, 2, "0.00"},   {100.0 / 6.0, 3, "16.667"},
        {0.1 + 0.2, 2, "0.30"}, {650.0 / 1000.0 * 100.0, 2, "65.00"}, {1.0 / 3.0, 5, "0.33333"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatFixed(c.v, c.decimals), QString::fromLatin1(c.text)) << c.v << " / " << c.decimals;

    EXPECT_EQ(formatFixed(std::nan(""), 2), "NAN");
    EXPECT_EQ(formatFixed(-INFINITY, 2), "-INF");
    EXPECT_EQ(formatPercent(65.0, 2), "65.00%");
    EXPECT_EQ(formatPercent(-9.09, 2), "-9.09%");
}

TEST(NumFormat, RoundHalfEvenAndTruncation)
{
    const struct {
        double v;
        int r;
    } rounds[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7.0, 7}};
    for (const auto& c : rounds)
        EXPECT_EQ(roundHalfEven(c.v), c.r) << c.v;
    // NaN has no integer value and 1e12 is beyond a 32-bit int, so both throw.
    EXPECT_THROW(roundHalfEven(std::nan("")), AppError);
    EXPECT_THROW(roundHalfEven(1e12), AppError);

    // Digits are cut towards zero. In doubles 0.29 * 100 is just under 29, so a bare multiply and
    // cut would give 0.28.
    const struct {
        double v;
        int n;
        double r;
    } truncs[] = {{0.29, 2, 0.29}, {1.999, 2, 1.99}, {-1.999, 2, -1.99}, {2.675, 2, 2.67}, {5.0, 0, 5.0}, {-7.9, 0, -7.0}, {0.57, 2, 0.57}};
    for (const auto& c : truncs)
        EXPECT_DOUBLE_EQ(truncDecimals(c.v, c.n), c.r) << c.v << " / " << c.n;
}

TEST(NumFormat, DecimalTextIsTheNumberWrittenOut)
{
    for (long long v : {-1000000LL, -2LL, -1LL, 0LL, 7LL, 10LL, 99LL, 1023LL, 1024LL, 4095LL, 4096LL, 2005001LL, 9223372036854775807LL})
        EXPECT_EQ(decimalText(v), QString::number(v)) << v;
    // small values share one text: counts and omissions over the whole history
    EXPECT_TRUE(decimalText(33).isSharedWith(decimalText(33)));
    EXPECT_TRUE(decimalText(3515).isSharedWith(decimalText(3515)));
    // isSharedWith compares the buffer, not the characters. This is the last value with a shared
    // text; one above it, each call makes its own.
    EXPECT_TRUE(decimalText(kSharedDecimalLast).isSharedWith(decimalText(kSharedDecimalLast)));
    EXPECT_FALSE(decimalText(kSharedDecimalLast + 1).isSharedWith(decimalText(kSharedDecimalLast + 1)));
}
