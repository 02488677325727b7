// The filter tab as the reading for a run sees it.
#include "filter/FilterTabView.h"

#include "draws/Metrics.h"

// Lays pending edits over the model: fill and untick each update a lookup that later reads consult
// and append to an ordered list of changes. Numbers are parsed from text(), so a default just
// filled in is what gets read. A number that cannot be read ends the reading with an error built
// from the section's name.
QString UnreadableConditionText(const QString& section)
{
    return QStringLiteral("过滤条件“%1”中有无法读取的数值，本次过滤未执行，请检查该条件的设置！").arg(section);
}

std::optional<int32_t> ParseFilterInt(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // Empty text, blanks alone or a lone sign stop here; otherwise "-" would come out as 0.
    if (i >= n)
        return std::nullopt;
    int64_t v = 0;
    for (; i < n; ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        v = v * 10 + (ch - u'0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the run is.
        // 2147483648 passes here because it is valid after a minus sign; without one, the range
        // test below refuses it.
        if (v > int64_t(2147483648LL))
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL || v < -2147483648LL)
        return std::nullopt;
    return int32_t(v);
}

bool FilterTabView::checked(const QString& box) const
{
    return !unticked_.contains(box) && model_.checked(box);
}

QString FilterTabView::text(const QString& control) const
{
    // The key's presence decides, so even an empty filled text hides the model's.
    const auto it = filled_.constFind(control);
    return it != filled_.cend() ? *it : model_.text(control);
}

void FilterTabView::fill(const QString& control, const QString& text)
{
    filled_.insert(control, text);
    changes_.push_back({FilterTabChange::Fill, control, text, std::nullopt});
}

void FilterTabView::untick(const QString& box, std::optional<Notice> notice)
{
    unticked_.insert(box);
    // Sub-boxes enter only the lookup; the change list names just the parent, whose click handler
    // unticks them later.
    for (const QString& sub : SubBoxesUntickedWith(box))
        unticked_.insert(sub);
    changes_.push_back({FilterTabChange::Untick, box, QString(), std::move(notice)});
}

int32_t FilterTabView::intOf(const QString& section, const QString& control) const
{
    const auto v = ParseFilterInt(text(control));
    if (!v)
        throw FilterSettingsError(UnreadableConditionText(section));
    return *v;
}

int32_t FilterTabView::divisorOf(const QString& section, const QString& control) const
{
    const int32_t d = intOf(section, control);
    // 0, 1 and negative values get the same message as unreadable text.
    if (d < 2)
        throw FilterSettingsError(UnreadableConditionText(section));
    return d;
}

void FilterTabView::range(const QString& section, const QString& lowEdit, const QString& lowDefault,
                          const QString& highEdit, const QString& highDefault, int32_t& lo, int32_t& hi)
{
    // A single blank does not count as empty: it gets no default and makes intOf throw.
    if (text(lowEdit).isEmpty())
        fill(lowEdit, lowDefault);
    if (text(highEdit).isEmpty())
        fill(highEdit, highDefault);
    lo = intOf(section, lowEdit);
    hi = intOf(section, highEdit);
}

std::vector<int32_t> FilterTabView::numbersOf(const QString& section, const QString& text, int lo, int hi)
{
    try {
        return StrToNumbers(text, lo, hi).Numbers;
    } catch (const AppError&) {
        throw FilterSettingsError(UnreadableConditionText(section));
    }
}
