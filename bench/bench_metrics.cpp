// Per-bet number metrics and the expression evaluator, calls per second on one core.
// The bets are the first 200,000 red combinations of 33 choose 6 in lexicographic order,
// taken round-robin so every call sees different numbers.
#include "draws/Metrics.h"
#include "platform/ExParser.h"
#include "tests/support/draw_tables.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <array>
#include <vector>

namespace {

using Reds = std::array<int, 6>;

// Built on the first call and kept for the life of the process, so the benchmarks share one list.
// Callers fetch it before their timing loop, which keeps the building out of the measurement. As
// 201,376 combinations start with 1, the first red is 1 in all 200,000 bets.
const std::vector<Reds>& bets()
{
    static const std::vector<Reds> all = [] {
        std::vector<Reds> v;
        constexpr size_t Wanted = 200000;
        v.reserve(Wanted);
        Reds r{1, 2, 3, 4, 5, 6};
        while (v.size() < Wanted) {
            v.push_back(r);
            int i = 5;
            // Position i can hold at most 28 + i, so this walks left past positions already at
            // their top. From 1 2 3 4 5 33, i stops at 4; that red becomes 6 and the tail restarts
            // at 7, giving 1 2 3 4 6 7.
            while (i >= 0 && r[static_cast<size_t>(i)] == 33 - 5 + i)
                --i;
            // True after 28 29 30 31 32 33, the last combination; going on would index position
            // -1.
            if (i < 0)
                break;
            ++r[static_cast<size_t>(i)];
            for (int j = i + 1; j < 6; ++j)
                r[static_cast<size_t>(j)] = r[static_cast<size_t>(j - 1)] + 1;
        }
        return v;
    }();
    return all;
}

template <typename F>
void perBet(benchmark::State& state, F metric)
{
    const std::vector<Reds>& v = bets();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(metric(std::span<const int>(v[i])));
        // Wrapping by comparison spares the timed loop a division.
        if (++i == v.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CalcAC(benchmark::State& s) { perBet(s, [](std::span<const int> r) { return CalcAC(r); }); }
void BM_CalcDispersion1(benchmark::State& s) { perBet(s, [](std::span<const int> r) { return CalcDispersion1(r); }); }
void BM_CalcDispersion2(benchmark::State& s) { perBet(s, [](std::span<const int> r) { return CalcDispersion2(r); }); }
void BM_CalcSpaceSum(benchmark::State& s) { perBet(s, [](std::span<const int> r) { return CalcSpaceSum(r); }); }
void BM_CalcMinSpace(benchmark::State& s) { perBet(s, [](std::span<const int> r) { return CalcMinSpace(r); }); }
void BM_CalcMaxSpace(benchmark::State& s) { perBet(s, [](std::span<const int> r) { return CalcMaxSpace(r); }); }
void BM_CalcSetover(benchmark::State& s)
{
    const DrawTables& t = shippedTables();
    // One past the first field of the last row; the fixed number covers an empty table, where
    // back() would be undefined.
    const int32_t next = t.Balls.empty() ? 2003001 : t.Balls.back()[0] + 1;
    perBet(s, [&](std::span<const int> r) { return CalcSetover(t, next, r); });
}
// The zone of every red of the bet with 4 zones (one call per red).
void BM_GetAreaNo(benchmark::State& s)
{
    // One item is a whole bet here, so the reported rate counts six GetAreaNo calls as one.
    // Returning the sum keeps all six results in use.
    perBet(s, [](std::span<const int> r) {
        int sum = 0;
        for (int n : r)
            sum += GetAreaNo(33, n, 4);
        return sum;
    });
}

// A typical substituted formula of the expression filter: the token text of each red between
// blanks, as two-digit numbers, and "%" turned into " mod ".
QString substituted(const Reds& r)
{
    QString s = QStringLiteral("(①+②+③+④+⑤+⑥)%3+⑥-①");
    const char16_t* tokens[] = {u"①", u"②", u"③", u"④", u"⑤", u"⑥"};
    // Replaces each occurrence of a token, so the first and last reds go in twice. Reds 1 2 3 4 5
    // 7 give "( 01 + 02 + 03 + 04 + 05 + 07 )%3+ 07 - 01 " before the "%" is turned.
    for (int k = 0; k < 6; ++k)
        s.replace(QString::fromUtf16(tokens[k]),
                  QLatin1Char(' ') + QStringLiteral("%1").arg(r[static_cast<size_t>(k)], 2, 10, QLatin1Char('0')) + QLatin1Char(' '));
    return s.replace(QLatin1Char('%'), QStringLiteral(" mod "));
}

void BM_EvalExpression(benchmark::State& state)
{
    const std::vector<Reds>& v = bets();
    std::vector<QString> texts;
    texts.reserve(4096);
    // The texts are made before the clock runs, so substitution is not timed. The step of 37
    // spreads them over the list: the last index is 4095 * 37 = 151,515, so no bet repeats.
    for (size_t i = 0; i < 4096; ++i)
        texts.push_back(substituted(v[i * 37 % v.size()]));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvalExpression(texts[i]));
        if (++i == texts.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// The same formula compiled once, evaluated per bet with the reds in slots.
void BM_CompiledExpression(benchmark::State& state)
{
    const std::vector<Reds>& v = bets();
    // The order of the names must match values[]: r1 is read from values[0], r6 from values[5].
    const ExProgram p = ExProgram::compile(QStringLiteral("(r1+r2+r3+r4+r5+r6) mod 3+r6-r1"),
                                           {QStringLiteral("r1"), QStringLiteral("r2"), QStringLiteral("r3"),
                                            QStringLiteral("r4"), QStringLiteral("r5"), QStringLiteral("r6")});
    size_t i = 0;
    double values[6];
    double out = 0;
    for (auto _ : state) {
        // Filling the slots is part of the measured time, as each new bet needs it.
        for (int k = 0; k < 6; ++k)
            values[k] = v[i][static_cast<size_t>(k)];
        benchmark::DoNotOptimize(p.evaluate(values, out));
        benchmark::DoNotOptimize(out);
        if (++i == v.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_CalcAC);
BENCHMARK(BM_CalcDispersion1);
BENCHMARK(BM_CalcDispersion2);
BENCHMARK(BM_CalcSpaceSum);
BENCHMARK(BM_CalcMinSpace);
BENCHMARK(BM_CalcMaxSpace);
BENCHMARK(BM_CalcSetover);
BENCHMARK(BM_GetAreaNo);
BENCHMARK(BM_EvalExpression);
BENCHMARK(BM_CompiledExpression);

BENCHMARK_MAIN();
