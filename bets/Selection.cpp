/*
 * Turns the pad flags into texts, bet counts and file lines, and reads typed or stored numbers
 * back. Flags are indexed by the ball number itself, so slot 0 stays out of use and loops start at
 * 1. The functions keep no state of their own: callers pass in the selection and, for group
 * toggles, the on/off flag. File reading and writing only wrap the line conversions, so the format
 * is decided in one place.
 */
#include "bets/Selection.h"

#include "draws/Metrics.h"
#include "platform/TextFile.h"


namespace {

bool isPrimeNumber(int n)
{
    if (n < 2)
        return false;
    // Trial division can stop at the square root: 33 falls at d = 3, while 31 is prime once d
    // reaches 6.
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// The numbers 1..N whose flag is set, in ascending order.
template <size_t Size>
std::vector<int> selectedNumbers(const std::array<bool, Size>& flags)
{
    std::vector<int> out;
    for (size_t n = 1; n < Size; ++n)
        if (flags[n])
            out.push_back(static_cast<int>(n));
    return out;
}

} // namespace

std::vector<int> PadSelection::selectedReds() const { return selectedNumbers(red); }

std::vector<int> PadSelection::selectedBlues() const { return selectedNumbers(blue); }

SelectionInfo SelectionInfoTexts(const PadSelection& sel)
{
    SelectionInfo info;
    QString r, b;
    for (int n = 1; n <= 33; ++n)
        if (sel.red[size_t(n)]) {
            r += QStringLiteral("%1 ").arg(n, 2, 10, QLatin1Char('0'));
            ++info.redCount;
        }
    for (int n = 1; n <= 16; ++n)
        if (sel.blue[size_t(n)]) {
            b += QStringLiteral("%1 ").arg(n, 2, 10, QLatin1Char('0'));
            ++info.blueCount;
        }
    info.redMemo = r.trimmed();
    info.blueMemo = b.trimmed();
    const qint64 rc = info.redCount;
    if (info.redCount >= 6 && info.blueCount >= 1) {
        info.castEnabled = true;
        // C(r,6) is computed by multiplying first and dividing last; a product of six consecutive
        // integers is always divisible by 720, so nothing is rounded. With 8 reds and 2 blues,
        // 20160 / 720 = 28, giving 56 bets at a cost of 112. Below six reds or one blue this is
        // skipped and bets stays 0.
        info.bets = qint64(info.blueCount) * (rc * (rc - 1) * (rc - 2) * (rc - 3) * (rc - 4) * (rc - 5) / 720);
        info.info = QStringLiteral("红球 %1 个　　蓝球 %2 个　　可组成 %3 注　　需投入 %4 元")
                        .arg(info.redCount)
                        .arg(info.blueCount)
                        .arg(info.bets)
                        .arg(2 * info.bets);
    } else {
        info.info = QStringLiteral("红球 %1 个　　蓝球 %2 个　　不足以组成1注　　『投注』按钮不可用")
                        .arg(info.redCount)
                        .arg(info.blueCount);
    }
    return info;
}

std::vector<int> ParseTypedSelection(const QString& memoText, int maxNumber)
{
    QString text = memoText;
    // The pair is replaced before the single characters, so a CR LF break becomes one space, not
    // two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const MyStrToInt parsed = StrToNumbers(text, 1, maxNumber);
    return std::vector<int>(parsed.Numbers.begin(), parsed.Numbers.end());
}

std::vector<int> GroupMembers(NumberGroup group, int maxNumber)
{
    std::vector<int> out;
    for (int n = 1; n <= maxNumber; ++n) {
        bool in = false;
        switch (group) {
        case NumberGroup::All: in = true; break;
        case NumberGroup::Odd: in = n % 2 == 1; break;
        case NumberGroup::Even: in = n % 2 == 0; break;
        case NumberGroup::Prime: in = isPrimeNumber(n); break;
        // NonPrime is the plain complement of Prime, so 1 belongs to it and the two groups
        // together cover the pad.
        case NumberGroup::NonPrime: in = !isPrimeNumber(n); break;
        }
        if (in)
            out.push_back(n);
    }
    return out;
}

// The caller's flag alone decides the direction; the present state of the balls is not looked at.
// Switching a group off therefore also clears members picked by hand or through another group:
// with Odd and then Prime switched on, switching Prime off clears 3, 5 and 7 but leaves 1 and 9.
void ToggleGroup(PadSelection& sel, bool redPad, NumberGroup group, bool& groupOn)
{
    const bool select = !groupOn;
    groupOn = select;
    for (int n : GroupMembers(group, redPad ? 33 : 16)) {
        if (redPad)
            sel.red[size_t(n)] = select;
        else
            sel.blue[size_t(n)] = select;
    }
}

// Slot 0 is skipped, so it never becomes set. The on/off flags of the groups are not touched here.
void InvertPad(PadSelection& sel, bool redPad)
{
    if (redPad)
        for (int n = 1; n <= 33; ++n)
            sel.red[size_t(n)] = !sel.red[size_t(n)];
    else
        for (int n = 1; n <= 16; ++n)
            sel.blue[size_t(n)] = !sel.blue[size_t(n)];
}

QStringList SelectedNumbersLines(const PadSelection& sel)
{
    QStringList lines;
    lines << QStringLiteral("=红球=");
    for (int n : sel.selectedReds())
        lines << QString::number(n);
    lines << QStringLiteral("=蓝球=");
    for (int n : sel.selectedBlues())
        lines << QString::number(n);
    return lines;
}

// The first line must equal the red heading exactly, while number lines may carry surrounding
// spaces. Numbers count as reds until the blue heading appears, so 20 is accepted before it and
// ends the reading after it. A blank line is no number and also stops the reading with an error. A
// repeated number just sets the same flag again.
SelectedNumbersRead ParseSelectedNumbers(const QStringList& lines)
{
    SelectedNumbersRead out;
    if (lines.isEmpty() || lines.first() != QStringLiteral("=红球=")) {
        out.error = QStringLiteral("文件格式不正确!");
        return out;
    }
    bool bluePart = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line == QStringLiteral("=蓝球=")) {
            bluePart = true;
            continue;
        }
        bool ok = false;
        const int n = line.trimmed().toInt(&ok);
        const int max = bluePart ? 16 : 33;
        if (!ok || n < 1 || n > max) {
            out.error = QStringLiteral("文件格式可能不正确!请检查。");
            return out;
        }
        if (bluePart)
            out.selection.blue[size_t(n)] = true;
        else
            out.selection.red[size_t(n)] = true;
    }
    return out;
}

// "picks.TXT" stays as it is, while "picks.dat" becomes "picks.dat.txt".
QString SelectedNumbersFileName(const QString& chosen)
{
    return chosen.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".txt");
}

// The name is used as given; a caller wanting the ".txt" ending applies SelectedNumbersFileName
// first.
void SaveSelectedNumbers(const PadSelection& sel, const QString& fileName)
{
    writeTextLines(fileName, SelectedNumbersLines(sel));
}

// Bad content comes back in the error field, whereas a failure to read the file leaves as an
// exception, so callers have both to handle.
SelectedNumbersRead LoadSelectedNumbers(const QString& fileName)
{
    return ParseSelectedNumbers(readTextLines(fileName));
}
