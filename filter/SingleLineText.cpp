// The text of a single-line edit of the filter tab.
#include "filter/SingleLineText.h"

#include <algorithm>

QString OneLine(const QString& text, int* pos)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString out;
    out.reserve(text.size());
    int at = pos ? *pos : 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            out += QLatin1Char(' ');
            ++i;
            if (pos && i < *pos)
                --at;   // the pair became one blank before the place
            continue;
        }
        out += c == QLatin1Char('\r') || c == QLatin1Char('\n') ? QLatin1Char(' ') : c;
    }
    if (pos)
        *pos = at;
    return out;
}

QString KeepLengthLimit(const QString& before, const QString& after, int& pos, int maxLength)
{
    if (maxLength <= 0 || after.size() <= maxLength || after.size() <= before.size())
        return after;
    // What was entered ends at the cursor, and what follows it is the end of the text before; where
    // the cursor says otherwise, the longest end the two texts share is taken.
    qsizetype end = std::clamp<qsizetype>(pos, 0, after.size());
    qsizetype tail = after.size() - end;
    if (tail > before.size() || !before.endsWith(QStringView(after).mid(end))) {
        tail = 0;
        while (tail < before.size() && tail < after.size() && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        end = after.size() - tail;
    }
    // What stands before it is the start the two texts share.
    const qsizetype headMax = std::min(before.size() - tail, end);
    qsizetype head = 0;
    while (head < headMax && before[head] == after[head])
        ++head;
    const qsizetype room = std::max<qsizetype>(0, maxLength - (head + tail));
    const qsizetype entered = std::min(end - head, room);
    pos = int(head + entered);
    return after.left(head + entered) + after.mid(end);
}
