/*
 * Generates the bet list of a cast from the selected reds and blues. GenerateCast picks the route
 * by castType: full combinations, optionally shrunk, combinations filtered by bankers, design
 * lines, or combinations with unselected numbers mixed in. Except for design lines, which attach
 * blues themselves, a route first makes red-only bets and AddBlues then crosses them with the
 * blues. Combinations are built over positions in the selection, so the numbers of a bet keep the
 * order in which the selection lists them, except where merging sorts them.
 */
#include "bets/CastGen.h"

#include "bets/Shrink.h"
#include "platform/WorkerPool.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstdint>

const char16_t LargeSelectionWarning[] = u"红球选择太多，进行缩水可能时间较长甚至出现假死！\r\n\r\n是否继续";
const char16_t DownloadWindowCaption[] = u"转入“Tessmar彩票”网站下载页面";
const char16_t DownloadStatus[] = u"转入“Tessmar彩票”网站下载页面...";

namespace {

void say(const StatusFn& status, const QString& text)
{
    if (status)
        status(text);
}

// Lexicographic k-combinations of positions 0..n-1, calling f with the position array.
template <class F>
void forEachCombination(int n, int k, F&& f)
{
    // The position array has six places, so a larger k yields nothing, as does k above n. For k =
    // 0, f is called once with no position in use.
    if (k < 0 || k > n || k > 6)
        return;
    std::array<int, 6> idx{};
    for (int i = 0; i < k; ++i)
        idx[size_t(i)] = i;
    for (;;) {
        f(idx);
        // Find the rightmost position that can still move; position i may go up to n - k + i. With
        // n = 7 and k = 6, 0 1 2 3 4 6 has its last place at the limit, so place 4 moves and the
        // next is 0 1 2 3 5 6.
        int i = k - 1;
        while (i >= 0 && idx[size_t(i)] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++idx[size_t(i)];
        for (int j = i + 1; j < k; ++j)
            idx[size_t(j)] = idx[size_t(j - 1)] + 1;
    }
}

qint64 choose6(qint64 r)
{
    if (r < 6)
        return 0;
    // Multiplying first keeps the division exact, since six consecutive integers always have a
    // product divisible by 720. For r = 33 the result is 1107568.
    return r * (r - 1) * (r - 2) * (r - 3) * (r - 4) * (r - 5) / 720;
}

// Whether a banker text occurs in the red combination text of `b`.
bool bankerMatches(const QString& banker, const Bet& b)
{
    // An unused slot restricts nothing, so three of them let the full set of combinations through.
    if (banker == u"-")
        return true;
    if (banker.size() == 2 && banker[0].isDigit() && banker[1].isDigit()) {
        const int v = banker.toInt();
        // The two-digit tokens of the text are the reds; any other two-character window holds "-".
        for (uint8_t r : b.reds)
            if (r == v)
                return true;
        return false;
    }
    return RedComboText(b).contains(banker);
}

} // namespace

std::vector<Bet> CombineReds(const std::vector<int>& selectedReds)
{
    std::vector<Bet> out;
    const int n = int(selectedReds.size());
    // The exact number of combinations, for example 210 for ten reds, so the vector does not grow
    // while it is filled.
    out.reserve(size_t(choose6(n)));
    forEachCombination(n, 6, [&](const std::array<int, 6>& idx) {
        Bet b;
        for (int k = 0; k < 6; ++k)
            b.reds[size_t(k)] = uint8_t(selectedReds[size_t(idx[size_t(k)])]);
        out.push_back(b);
    });
    return out;
}

// Walks through the same combinations as CombineReds and keeps those that match the three slots
// together. With ten reds and two different bankers among them, 70 of the 210 remain, the ways to
// choose the other four from eight.
std::vector<Bet> CombineRedsWithBankers(const std::vector<int>& selectedReds, const std::array<QString, 3>& bankers)
{
    std::vector<Bet> out;
    const int n = int(selectedReds.size());
    forEachCombination(n, 6, [&](const std::array<int, 6>& idx) {
        Bet b;
        for (int k = 0; k < 6; ++k)
            b.reds[size_t(k)] = uint8_t(selectedReds[size_t(idx[size_t(k)])]);
        if (bankerMatches(bankers[0], b) && bankerMatches(bankers[1], b) && bankerMatches(bankers[2], b))
            out.push_back(b);
    });
    return out;
}

std::array<QString, 3> BankersFromChecked(const QStringList& checkedCaptions)
{
    std::array<QString, 3> bankers{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    int slot = 0;
    for (const QString& c : checkedCaptions) {
        if (slot >= 3)
            break;
        // Pads "5" to "05", so that bankerMatches takes its two-digit branch and compares by
        // value. A plain "5" would be searched as text and could also hit 15 or 25.
        bankers[size_t(slot++)] = c.size() == 1 ? QStringLiteral("0") + c : c;
    }
    return bankers;
}

// The result is ordered by blue: the whole red list with the first blue, then again with the next.
// Item g therefore has blue g / f and red g % f, which lets a chunk be filled without knowing the
// others.
CastItems AddBlues(const std::vector<Bet>& redCombos, const std::vector<int>& blues)
{
    CastItems items;
    const size_t f = redCombos.size();
    const size_t total = f * blues.size();
    // Also keeps f = 0 away from the divisions in the tasks.
    if (total == 0)
        return items;
    const size_t cs = CastItems::ChunkSize;
    const size_t chunkCount = (total + cs - 1) / cs;
    std::vector<std::vector<Bet>> chunks(chunkCount);
    // Tasks only read the inputs, and each writes its own element of chunks, so no lock is needed.
    // chunks must not be moved on until they have finished.
    RunTasks(chunkCount, [&](size_t c) {
        const size_t from = c * cs;
        const size_t to = std::min(total, from + cs);
        // Written once, in place (no zeroing pass over fresh memory first).
        std::vector<Bet> v;
        v.reserve(to - from);
        // A chunk may begin in the middle of a blue's block. With f = 210, item 250 is blue index
        // 1, red index 40.
        size_t blueIndex = from / f;
        size_t red = from % f;
        for (size_t g = from; g < to;) {
            const size_t run = std::min(to - g, f - red);   // the rest of this blue's block
            const uint8_t blue = uint8_t(blues[blueIndex]);
            for (size_t i = 0; i < run; ++i) {
                Bet b = redCombos[red + i];
                b.blue = blue;
                b.pad = 0;
                v.push_back(b);
            }
            g += run;
            red += run;
            // The block of this blue is used up, so the next run starts at the first red with the
            // next blue.
            if (red == f) {
                red = 0;
                ++blueIndex;
            }
        }
        chunks[c] = std::move(v);
    });
    items.assignChunks(std::move(chunks));
    return items;
}

std::vector<Combo> CombineNumbers(const std::vector<int>& numbers, int k)
{
    std::vector<Combo> out;
    forEachCombination(int(numbers.size()), k, [&](const std::array<int, 6>& idx) {
        Combo c;
        c.n = uint8_t(k);
        for (int i = 0; i < k; ++i)
            c.v[size_t(i)] = uint8_t(numbers[size_t(idx[size_t(i)])]);
        out.push_back(c);
    });
    return out;
}

// Joins every pair from the two lists and sorts the numbers by insertion. 3 9 20 31 with 5 12
// becomes 3 5 9 12 20 31. Duplicates are not checked, so the lists must share no number, and the
// sizes of a pair should add up to six; beyond that only the six smallest are kept.
std::vector<Bet> MergeCombinations(const std::vector<Combo>& a, const std::vector<Combo>& b)
{
    std::vector<Bet> out;
    out.reserve(a.size() * b.size());
    for (const Combo& x : a) {
        for (const Combo& y : b) {
            std::array<uint8_t, 12> all{};
            size_t n = 0;
            for (size_t i = 0; i < x.n; ++i)
                all[n++] = x.v[i];
            for (size_t i = 0; i < y.n; ++i)
                all[n++] = y.v[i];
            for (size_t i = 1; i < n; ++i) {   // ascending (at most 12 numbers)
                const uint8_t v = all[i];
                size_t j = i;
                for (; j > 0 && all[j - 1] > v; --j)
                    all[j] = all[j - 1];
                all[j] = v;
            }
            Bet bet;
            for (size_t i = 0; i < 6 && i < n; ++i)
                bet.reds[i] = all[i];
            out.push_back(bet);
        }
    }
    return out;
}

std::vector<int> InjectableNumbers(const std::vector<int>& selectedReds)
{
    std::vector<int> out;
    for (int n = 1; n <= 33; ++n)
        if (std::find(selectedReds.begin(), selectedReds.end(), n) == selectedReds.end())
            out.push_back(n);
    return out;
}

// For each k in the range, joins 6 - k selected reds with k of the checked numbers. Ten selected,
// five checked and the range 0 to 2 give 210 + 252 * 5 + 210 * 10 = 3570 red combinations.
std::vector<Bet> GenerateInjection(const std::vector<int>& selectedReds, const InjectionChoice& choice,
                                   const StatusFn& status)
{
    int mn = choice.Min, mx = choice.Max;
    if (mx < mn)
        std::swap(mn, mx);
    const std::vector<int>& c = choice.checked;
    const int cc = int(c.size());
    std::vector<Bet> result;
    if (cc < mn) {
        say(status, QStringLiteral("选择号码数还不足最小注入数，未能生成列表！"));
        return result;
    }
    say(status, QStringLiteral("正在对冷号进行组合..."));
    // Zero injected numbers is the plain combination of the selection, made by CombineReds below,
    // so the merging starts at 1.
    const int k0 = mn >= 1 ? mn : 1;
    std::vector<std::vector<Combo>> lists(6);
    for (int k = k0; k <= mx && k <= 5; ++k) {
        if (k > cc)
            break;
        lists[size_t(k)] = CombineNumbers(c, k);
    }
    if (mn == 0) {
        say(status, QStringLiteral("正在生成投注列表..."));
        result = CombineReds(selectedReds);
    }
    for (int k = k0; k <= mx && k <= 5; ++k) {
        say(status, QStringLiteral("往投注列表注入%1个冷号...").arg(k));
        if (k > cc)
            break;
        // With fewer than 6 - k selected reds this list is empty and the step adds nothing.
        const std::vector<Combo> a = CombineNumbers(selectedReds, 6 - k);
        const std::vector<Bet> merged = MergeCombinations(a, lists[size_t(k)]);
        result.insert(result.end(), merged.begin(), merged.end());
    }
    say(status, QStringLiteral("新投注列表已经生成...添加蓝球"));
    return result;
}

// Reads six different 1-based positions into a selection of r reds, keeping their order. With r =
// 10 a line holding 11 is refused, as is one with a repeated position or a word that is not a
// number.
std::optional<std::array<int, 6>> DesignLinePositions(const QString& line, int r)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    const QStringList parts = line.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (parts.size() != 6)
        return std::nullopt;
    std::array<int, 6> positions{};
    uint64_t seen = 0;
    for (int k = 0; k < 6; ++k) {
        bool num = false;
        const int pos = parts[k].toInt(&num);
        // The range tests must come before the shift: they keep pos within the 64 bits of seen,
        // where bit pos marks a position already used.
        if (!num || pos < 1 || pos > r || pos > 63 || (seen >> pos & 1) != 0)
            return std::nullopt;
        seen |= uint64_t(1) << pos;
        positions[size_t(k)] = pos;
    }
    return positions;
}

std::optional<BadDesignLine> FirstBadDesignLine(const QString& designText, int r)
{
    // "\r\n" stands first in the pattern so that it counts as one break; otherwise the reported
    // line numbers would be too high. Blank lines are accepted but still counted.
    const QStringList lines = designText.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!line.isEmpty() && !DesignLinePositions(line, r))
            return BadDesignLine{int(i + 1), line};
    }
    return std::nullopt;
}

QString BadDesignLineMessage(const BadDesignLine& bad, int r)
{
    constexpr qsizetype shown = 40;
    const QString line = bad.text.size() > shown ? bad.text.left(shown) + QStringLiteral("…") : bad.text;
    // The user's text goes in last, so a "%1" or "%2" inside it is not taken for a placeholder by
    // a later arg.
    return QStringLiteral("第%1行不是1～%2之间六个互不相同的位置：“%3”\r\n\r\n矩阵公式未提交。").arg(bad.number).arg(r).arg(line);
}

std::vector<Bet> ApplyDesignLines(const std::vector<int>& selectedReds, const std::vector<int>& blues,
                                  const QStringList& designLines, int* skipped)
{
    std::vector<Bet> out;
    int bad = 0;
    const int r = int(selectedReds.size());
    for (const QString& raw : designLines) {
        if (raw.trimmed().isEmpty())
            continue;
        const std::optional<std::array<int, 6>> positions = DesignLinePositions(raw, r);
        if (!positions) {
            // Blank lines were passed over above and do not count as skipped.
            ++bad;
            continue;
        }
        Bet bet;
        for (size_t k = 0; k < 6; ++k)
            bet.reds[k] = uint8_t(selectedReds[size_t((*positions)[k] - 1)]);
        // The blues of one line stand together here, unlike in AddBlues, where the reds of one
        // blue do. Without blues a valid line yields no bet.
        for (int blue : blues) {
            bet.blue = uint8_t(blue);
            out.push_back(bet);
        }
    }
    if (skipped)
        *skipped = bad;
    return out;
}

QString DesignKeyText(int choose, int hit, int keep)
{
    return QStringLiteral("(选择=%1) (选中=%2) (保中=%3)").arg(choose).arg(hit).arg(keep);
}

QString MasterDbMissingQuestion(const QString& masterDbPath)
{
    return QStringLiteral("本地未检测到矩阵公式文件！\r\n\r\n请确认矩阵公式文件是否存在于：") + masterDbPath +
           QStringLiteral("\r\n\r\n") + QStringLiteral("是否立即下载？");
}

QString NoDesignQuestion(int r)
{
    return QStringLiteral("当前选择了！") + QString::number(r) + QStringLiteral("个红球，找不到适合它的矩阵公式！") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("是否立即下载？");
}

bool CastNeedsLargeWarning(int castType, int redCount)
{
    // The counts grow fast: 30 reds make 593775 combinations to shrink, and 25 reds make 177100.
    return (castType == 2 && redCount >= 30) || (castType == 3 && redCount >= 25);
}

CastResult GenerateCast(const CastInput& in, const StatusFn& status)
{
    CastResult res;
    const qint64 b = qint64(in.SelectedBlues.size());
    switch (in.castType) {
    case 0:
    case 2:
    case 3: {
        say(status, QStringLiteral("正在号码组合..."));
        std::vector<Bet> reds = CombineReds(in.SelectedReds);
        // f must be taken before the shrinking, which changes reds in place; s is the count after
        // it. The status text compares the two, each multiplied by the number of blues, at 2 yuan
        // a bet: 210 combinations with 2 blues are 420 bets and 840 yuan.
        const qint64 f = qint64(reds.size());
        if (in.castType != 0) {
            const int K = in.castType == 2 ? 4 : 5;
            say(status, K == 4 ? QStringLiteral("进行保4缩水中...") : QStringLiteral("进行保5缩水中..."));
            if (!reds.empty())
                ShrinkCombinations(reds, K, status);
        }
        const qint64 s = qint64(reds.size());
        say(status, QStringLiteral("生成投注列表..."));
        res.items = AddBlues(reds, in.SelectedBlues);
        res.status = QStringLiteral("完全组号投注共%1注，需%2元。").arg(f * b).arg(2 * f * b);
        if (in.castType != 0)
            res.status += QStringLiteral("　缩水后剩余%1注，需%2元，缩水比：%3/%4").arg(s * b).arg(2 * s * b).arg(s * b).arg(f * b);
        break;
    }
    case 1: {
        say(status, QStringLiteral("生成投注列表..."));
        const std::vector<Bet> reds = CombineRedsWithBankers(in.SelectedReds, in.Bankers);
        res.items = AddBlues(reds, in.SelectedBlues);
        const qint64 n = qint64(res.items.size());
        res.status = QStringLiteral("胆拖投注列表已经生成，共%1注，需%2元。").arg(n).arg(2 * n);
        break;
    }
    case 4: {
        // Without a chosen key the result has a status text but no items.
        if (in.MasterKey.isEmpty()) {
            res.status = QStringLiteral("未选择矩阵公式！");
            break;
        }
        // The blues are already in these bets, so AddBlues is not called on this route.
        res.items.assign(ApplyDesignLines(in.SelectedReds, in.SelectedBlues, in.designLines, &res.skippedDesignLines));
        res.status = QStringLiteral("使用公式：") + in.MasterKey + QStringLiteral(" 成功生成投注列表，注数：") +
                     QString::number(qulonglong(res.items.size()));
        if (res.skippedDesignLines > 0)
            res.status += QStringLiteral("（跳过%1行无效的公式行）").arg(res.skippedDesignLines);
        break;
    }
    case 5: {
        const std::vector<Bet> reds = GenerateInjection(in.SelectedReds, in.injection, status);
        res.items = AddBlues(reds, in.SelectedBlues);
        const qint64 n = qint64(res.items.size());
        res.status = QStringLiteral("冷号注水投注列表已经生成，共%1注，需%2元。").arg(n).arg(2 * n);
        break;
    }
    // An unknown type returns an empty result with no status text.
    default:
        break;
    }
    return res;
}
