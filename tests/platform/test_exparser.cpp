// The expression evaluator: accepted expressions with their text results, expressions that
// must fail, the result text form, and compiled programs with variable slots.
#include "platform/ExParser.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <vector>

namespace {

// Pins down the expression evaluator through its three ways in. ExEvaluateText turns an expression
// into result text, or "Error!" for any failure, and tables of inputs fix its grammar, limits and
// number format. ExProgram compiles an expression once against a list of names and is then run
// with different values. ExValue keeps a result as a number for arithmetic in C++, and the last
// test holds it to the same texts that evaluating the written-out expression gives.
struct TextCase {
    const char16_t* text;
    const char* result;
};

TEST(ExParser, AcceptedExpressions)
{
    // Results carry at most 15 significant digits with trailing zeros dropped: 0.1+0.2 gives 0.3,
    // and SQRT(2), 1.41421356237310 when rounded, loses its last zero. Fifteen nines still print
    // in full while 1e15 switches to an exponent. A negative zero, as from 0*-1, prints as 0.
    // Factorial binds tighter than power, so 2^3! is 2^6 = 64, and 3!! is (3!)! = 720, not a
    // double factorial.
    const TextCase cases[] = {
        {u"1+2", "3"},
        {u" 7 mod 3 ", "1"},
        {u"7 MOD 3", "1"},
        {u" 5  +  30  mod  2 ", "5"},          // mod binds like *
        {u"-7 mod 3", "-1"},                     // the sign of the dividend
        {u"7.5 mod 2", "1.5"},
        {u"05+08+09", "22"},                     // leading zeros are decimal
        {u"1+2*3", "7"},
        {u"(1+2)*3", "9"},
        {u"10-4-3", "3"},
        {u"7/2", "3.5"},
        {u"12/4/3", "1"},
        {u"1/3", "0.333333333333333"},
        {u"5--3", "8"},
        {u"2*-3", "-6"},
        {u"--5", "5"},
        {u"ABS( 5 - - 3 )", "8"},
        {u"2^10", "1024"},
        {u"-2^2", "-4"},                          // power before the sign
        {u"2^-1", "0.5"},
        {u"2^3^2", "512"},                        // right-associative
        {u"5!", "120"},
        {u"0!", "1"},
        {u"3!!", "720"},
        {u"-3!", "-6"},
        {u"2^3!", "64"},
        {u"Sqr(4)", "16"},
        {u"sqrt(16)", "4"},
        {u"SQRT(2)", "1.4142135623731"},
        {u"Int(7.9)", "7"},
        {u"Trunc(-7.9)", "-7"},
        {u"Round(2.5)", "3"},                     // halves away from zero
        {u"Round(-2.5)", "-3"},
        {u"Round(2.4)", "2"},
        {u"Abs(-5)", "5"},
        {u"Frac(7.25)", "0.25"},
        {u"Frac(-7.25)", "-0.25"},
        {u"Sin(0)", "0"},
        {u"Cos(0)", "1"},
        {u"Tan(0)", "0"},
        {u"ArcSin(1)*2", "3.14159265358979"},
        {u"ArcCos(1)", "0"},
        {u"ArcTan(1)*4", "3.14159265358979"},
        {u"PI", "3.14159265358979"},
        {u"pi*2", "6.28318530717959"},
        {u"Ln(1)", "0"},
        {u"Log2(8)", "3"},
        {u"Log10(1000)", "3"},
        {u".5*2", "1"},
        {u"0.1+0.2", "0.3"},
        {u"0*-1", "0"},
        {u"2003001 + 5", "2003006"},
        {u"100000*100000", "10000000000"},
        {u"999999999999999", "999999999999999"},
        {u"1e15", "1e+15"},
        {u"1e+20/4", "2.5e+19"},
        {u"0.00001", "1e-05"},
        {u"\t( 1 )\r\n", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExEvaluateText(QString::fromUtf16(c.text)), QLatin1String(c.result))
            << QString::fromUtf16(c.text).toStdString();
}

TEST(ExParser, FailingExpressions)
{
    // By row: broken syntax, division by zero, unknown names and misplaced words, arguments
    // outside a function's domain, then results that are not finite or not real. 171! is the first
    // factorial too large for a double. A leading minus is accepted elsewhere but a leading plus
    // is not, and PI takes no brackets. ① fails here because no names are given; a compiled
    // program may declare it.
    const char16_t* cases[] = {
        u"1+", u"", u"   ", u"()", u"(1+2", u"1+2)", u"1 2", u"+5", u"2^^3", u"1..2", u"1.2.3",
        u"1/0", u"5 mod 0", u"0 mod 0", u"1/(2-2)",
        u"abc", u"Foo(1)", u"Sqrt 4", u"PI()", u"mod 5", u"5 mod", u"7 % 3", u"1=1", u"1,5",
        u"Sqrt(-1)", u"Ln(0)", u"Log2(-2)", u"Log10(0)", u"ArcSin(2)", u"ArcCos(-1.5)",
        u"(-1)!", u"2.5!", u"171!", u"10^400", u"1e400", u"(-8)^(1/3)", u"0^-1",
        u"①+1", u"（1）",
    };
    for (const char16_t* text : cases)
        EXPECT_EQ(ExEvaluateText(QString::fromUtf16(text)), QLatin1String("Error!")) << QString::fromUtf16(text).toStdString();
}

TEST(ExParser, NestingLimit)
{
    // Puts depth openings before a 1 and as many closings after it, so the value stays 1 for
    // brackets and Abs, and an error can only come from the depth.
    auto nested = [](int depth, const QString& open, const QString& close) {
        return open.repeated(depth) + QStringLiteral("1") + close.repeated(depth);
    };
    // The limit is inclusive: exactly ExMaxDepth brackets pass and one more fails.
    EXPECT_EQ(ExEvaluateText(nested(ExMaxDepth, QStringLiteral("("), QStringLiteral(")"))), QLatin1String("1"));
    EXPECT_EQ(ExEvaluateText(nested(ExMaxDepth + 1, QStringLiteral("("), QStringLiteral(")"))), QLatin1String("Error!"));
    EXPECT_EQ(ExEvaluateText(nested(10000, QStringLiteral("Abs("), QStringLiteral(")"))), QLatin1String("Error!"));
    // Signs count as nesting too. An even number of them would give 1, so the error shows that the
    // limit applies and not the arithmetic.
    EXPECT_EQ(ExEvaluateText(QStringLiteral("-").repeated(10000) + QStringLiteral("1")), QLatin1String("Error!"));
    EXPECT_EQ(ExEvaluateText(QStringLiteral("2^").repeated(10000) + QStringLiteral("1")), QLatin1String("Error!"));
    // A long flat chain is not nesting.
    EXPECT_EQ(ExEvaluateText(QStringLiteral("1+").repeated(5000) + QStringLiteral("1")), QLatin1String("5001"));
}

TEST(ExParser, ResultTextFeedsBack)
{
    // Whatever the locale, "." is the decimal point, and every result text reads back as itself.
    const QLocale saved;
    // German writes a decimal comma, so number formatting or parsing that followed the default
    // locale would show up here.
    QLocale::setDefault(QLocale(QLocale::German));
    const char16_t* cases[] = {u"7/2", u"1/3", u"-1/7", u"2^60", u"1e-7*3", u"PI*1e20", u"123456.789"};
    for (const char16_t* text : cases) {
        // The second evaluation must give the same text as the first, including for rounded values
        // such as 0.333333333333333 and for results written with an exponent.
        const QString first = ExEvaluateText(QString::fromUtf16(text));
        ASSERT_NE(first, QLatin1String("Error!"));
        EXPECT_FALSE(first.contains(u','));
        EXPECT_EQ(ExEvaluateText(first), first) << first.toStdString();
    }
    EXPECT_EQ(ExEvaluateText(QStringLiteral("7/2")), QLatin1String("3.5"));
    // The default locale belongs to the whole process, so later tests would otherwise run under
    // the German one.
    QLocale::setDefault(saved);
}

TEST(ExParser, CompiledProgramWithSlots)
{
    // A name's place in the list is its slot: <T> is 0 and x is 4. R1 is also the start of R10, so
    // the longer name has to win, or R10 would be read as R1 followed by a stray 0.
    const QStringList names{QStringLiteral("<T>"), QStringLiteral("①"), QStringLiteral("R1"), QStringLiteral("R10"),
                            QStringLiteral("x")};
    const ExProgram p = ExProgram::compile(QStringLiteral("<T> mod 7 + ①*2 - R10 + R1 + x"), names);
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(p.slotCount(), 5);
    double v = 0;
    // 2003001 is a multiple of 7, so the sum is 0 + 10 - 10 + 1 + 0.5 = 1.5. With the slots of R1
    // and R10 mixed up it would be 19.5.
    const std::vector<double> a{2003001, 5, 1, 10, 0.5};
    ASSERT_TRUE(p.evaluate(a, v));
    EXPECT_DOUBLE_EQ(v, 2003001 % 7 + 10 - 10 + 1 + 0.5);
    // The same program runs again with new values and no second compile; nothing may remain from
    // the first run.
    const std::vector<double> b{14, 3, 4, 6, 0};
    ASSERT_TRUE(p.evaluate(b, v));
    EXPECT_DOUBLE_EQ(v, 0 + 6 - 6 + 4);

    // Too few values, and a runtime failure that leaves the result untouched.
    EXPECT_FALSE(p.evaluate(std::vector<double>{1, 2}, v));
    // Compiling succeeds because the divisor is not known yet; only a run with x = 0 fails. The
    // formula uses x alone, but x is still slot 4, so five values are passed.
    const ExProgram div = ExProgram::compile(QStringLiteral("1/x"), names);
    ASSERT_TRUE(div.isValid());
    // A marker value, to show that a failed run does not write to the result.
    v = 42;
    EXPECT_FALSE(div.evaluate(std::vector<double>{0, 0, 0, 0, 0}, v));
    EXPECT_EQ(v, 42);
    ASSERT_TRUE(div.evaluate(std::vector<double>{0, 0, 0, 0, 4}, v));
    EXPECT_DOUBLE_EQ(v, 0.25);

    // A name must not run on into a longer word; two operands may not stand side by side.
    EXPECT_FALSE(ExProgram::compile(QStringLiteral("xor"), names).isValid());
    // Two names side by side are not an implied multiplication.
    EXPECT_FALSE(ExProgram::compile(QStringLiteral("①①"), names).isValid());
    EXPECT_FALSE(ExProgram::compile(QStringLiteral("1+"), names).isValid());
    // A default-constructed program is invalid, and running it returns false.
    EXPECT_FALSE(ExProgram().isValid());
    EXPECT_FALSE(ExProgram().evaluate(v));
}

// Sums, differences and quotients of value texts worked out by ExValue equal the evaluation of
// the texts, for whole numbers, fractions, values written with an exponent, signs and overflow.
TEST(ExParser, ValuesWorkedOutAsTheirTextsAreEvaluated)
{
    // Every value meets every other and itself, in both orders. 1e300*1e8 is near the top of a
    // double's range, so adding it to itself overflows and must give an error. 1/0 and abc bring
    // failed values into the pairs.
    const char16_t* const formulas[] = {
        u"0", u"7", u"-7", u"2003001", u"1/3", u"-2/3", u"10/4", u"0.1+0.2", u"999999999999999", u"1e15",
        u"-1e15-1", u"2^60+1", u"1e-5/3", u"2^1000", u"-(2^1000)", u"1e300*1e8", u"Sqrt(2)*1000", u"1/0", u"abc",
        u"123456789.123456789", u"-0.0000001234", u"7 mod 3",
    };
    std::vector<ExValue> values;
    for (const char16_t* f : formulas) {
        const QString text = QString::fromUtf16(f);
        const ExValue v = ExValue::evaluate(text);
        ASSERT_EQ(v.text(), ExEvaluateText(text)) << text.toStdString();
        values.push_back(v);
    }
    auto evaluated = [](const QString& text) { return ExEvaluateText(text); };
    for (const ExValue& a : values)
        for (const ExValue& b : values) {
            const QString A = a.text(), B = b.text();
            const std::string pair = A.toStdString() + " " + B.toStdString();
            // The texts match only if an ExValue holds the number its text reads back as, not the
            // unrounded one. For 1/3 and -2/3 the texts add up to -0.333333333333334, while full
            // precision would give -0.333333333333333. When either side failed, the empty ExValue
            // must print the same error as the expression containing "Error!".
            const ExValue sum = a.ok && b.ok ? ExValue::of(a.value + b.value) : ExValue();
            EXPECT_EQ(sum.text(), evaluated(A + "+(" + B + ")")) << pair;
            const ExValue amp = a.ok && b.ok ? ExValue::of(std::fabs(a.value - b.value)) : ExValue();
            EXPECT_EQ(amp.text(), evaluated("ABS((" + A + ")-(" + B + "))")) << pair;
            // A sum read back and summed again: the texts the running sums of a column go through.
            if (sum.ok) {
                // sum.value has to be rounded to its text already, or errors would build up
                // differently from those of the chained texts.
                const ExValue again = ExValue::of(sum.value + a.value);
                EXPECT_EQ(again.text(), evaluated(sum.text() + "+(" + A + ")")) << pair;
            }
        }
    for (const ExValue& a : values)
        for (int n : {1, 3, 7, 3515}) {
            // The divisor is worked out as the text writes it, n + 1 less 1. With n = 1 it is 1,
            // so the mean must print as the value itself.
            const ExValue mean = a.ok ? ExValue::of(a.value / (double(n + 1) - 1)) : ExValue();
            EXPECT_EQ(mean.text(), evaluated("(" + a.text() + ")/(" + QString::number(n + 1) + "-1)")) << a.text().toStdString();
        }
}

} // namespace
