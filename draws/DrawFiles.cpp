/*
 * Turns draws into text lines and reads them back in two ways. ReadDrawLine takes fixed columns
 * and only requires each field to be a number, so CheckDrawFileLines adds the range and repeat
 * checks and stops at the first bad line. ReadPageDrawLine collects runs of digits instead and
 * applies IsValidDrawRow itself. Both readers write the caller's row only on success.
 */
#include "draws/DrawFiles.h"

#include "draws/DrawStore.h"

namespace {

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A field read as a whole number: leading blanks, an optional sign and decimal digits.
bool fieldNumber(const QString& line, int first, int length, int32_t& value)
{
    // first is 1-based; mid stops at the end of the line, so a short line yields a short or empty
    // field, and an empty one is refused below.
    QString field = line.mid(first - 1, length);
    while (!field.isEmpty() && field.front() == QLatin1Char(' '))
        field.remove(0, 1);
    if (field.isEmpty())
        return false;
    int i = (field.front() == QLatin1Char('+') || field.front() == QLatin1Char('-')) ? 1 : 0;
    if (i >= field.size())
        return false;
    for (int k = i; k < field.size(); ++k)
        if (field.at(k) < QLatin1Char('0') || field.at(k) > QLatin1Char('9'))
            return false;
    bool ok = false;
    const int v = field.toInt(&ok);
    if (!ok)
        return false;
    value = v;
    return true;
}

} // namespace

QString DrawLineText(const BallRow& row)
{
    QString s = QString::number(row[0]) + QLatin1Char(':');
    for (int j = 1; j <= 6; ++j)
        s += twoDigits(row[j]) + QLatin1Char('-');
    s += twoDigits(row[7]);
    return s;
}

bool ReadDrawLine(const QString& line, BallRow& row)
{
    BallRow r{};
    if (!fieldNumber(line, 1, 7, r[0]))
        return false;
    // Field j starts at column 9 + 3 * (j - 1): 9 for the first red, 24 for the sixth, 27 for the
    // blue.
    for (int j = 1; j <= 7; ++j)
        if (!fieldNumber(line, 9 + 3 * (j - 1), 2, r[j]))
            return false;
    row = r;
    return true;
}

QStringList ExportDrawLines(DrawDatabase& db)
{
    const std::vector<BallRow> rows = db.storedRows();
    QStringList lines;
    lines.reserve(static_cast<int>(rows.size()));
    for (const BallRow& row : rows)
        lines << DrawLineText(row);
    return lines;
}

DrawFileCheck CheckDrawFileLines(const QStringList& lines)
{
    DrawFileCheck check;
    check.rows.reserve(static_cast<size_t>(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        BallRow row{};
        if (!ReadDrawLine(lines.at(i), row) || row[0] < 1000000 || row[0] > 9999999) {
            check.problem = DrawFileCheck::Format;
            check.line = i + 1;
            // The rows read so far are dropped, so a failed check never hands over part of a file.
            check.rows.clear();
            return check;
        }
        // The issue range has already been tested, so a failure here comes from the balls.
        if (!IsValidDrawRow(row)) {
            check.problem = DrawFileCheck::Numbers;
            check.line = i + 1;
            for (int j = 1; j <= 6; ++j)
                check.reds[j] = row[j];
            check.blue = row[7];
            check.rows.clear();
            return check;
        }
        check.rows.push_back(row);
    }
    return check;
}

bool ReadPageDrawLine(const QString& line, BallRow& row)
{
    BallRow r{};
    int count = 0;
    const QString text = line.trimmed();
    for (int i = 0; i < text.size() && count < 8;) {
        // isDigit also accepts digits of other scripts; the second test skips those, so the run
        // collected below holds at least one ASCII digit.
        if (!text.at(i).isDigit() || text.at(i).unicode() > '9') {
            ++i;
            continue;
        }
        int end = i;
        while (end < text.size() && text.at(end) >= QLatin1Char('0') && text.at(end) <= QLatin1Char('9'))
            ++end;
        bool ok = false;
        const int v = text.mid(i, end - i).toInt(&ok);
        if (!ok)
            return false;
        r[count++] = v;
        i = end;
    }
    if (count < 8 || !IsValidDrawRow(r))
        return false;
    row = r;
    return true;
}
