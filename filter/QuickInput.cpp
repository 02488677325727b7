// Quick-input menus of the filter tab.
#include "filter/QuickInput.h"

#include "filter/FilterControls.h"

// Position pages list three main boxes first, then the sub boxes of the same three positions: 1 to
// 3 for Red13, 4 to 6 for Red46.
QStringList QuickSelectBoxes(FilterPage page)
{
    QStringList boxes;
    if (page == FilterPage::Basic || page == FilterPage::Advanced) {
        for (const SectionDef& s : FilterCatalogue::sections())
            if (s.page == page) boxes << s.box;
        // the catalogue's reading order, not the file's
        QStringList ordered;
        // A section box that is not among the controls drops out here.
        for (const ControlDef& c : FilterCatalogue::controls())
            if (boxes.contains(c.name)) ordered << c.name;
        return ordered;
    }
    if (page == FilterPage::Red13 || page == FilterPage::Red46) {
        const int first = page == FilterPage::Red13 ? 1 : 4;
        for (int k = first; k < first + 3; ++k) boxes << FilterControls::kPositionBoxes[k];
        for (int k = first; k < first + 3; ++k) boxes << FilterCatalogue::positionSubBoxes(k);
    }
    return boxes;
}

// The box list is complete before the first click handler runs, so handlers cannot change which
// boxes are visited.
void TickPageConditions(FilterModel& model, FilterPage page, bool check)
{
    for (const QString& box : QuickSelectBoxes(page)) model.setChecked(box, check);
}

// Digit d is read from column d + 1. For class 3, omissions of 2, 3, 5 and 6 take just the digits
// with 3 and 5. Class 4 matches nothing, and an empty table gives an empty string.
QString EndsByYL(const DrawTables& tables, int cls)
{
    if (tables.EndYL.empty()) return QString();
    const EndYLRow& row = tables.EndYL.back();
    QStringList digits;
    for (int d = 0; d <= 9; ++d) {
        const int o = row[size_t(1 + d)];
        const bool take = (cls >= 0 && cls <= 2 && o == cls) || (cls == 3 && o >= 3 && o <= 5) || (cls == 5 && o > 5);
        if (take) digits << QString::number(d);
    }
    return digits.join(QLatin1Char(' '));
}

// Gives an empty string when s is greater than e.
QString CountRangeText(int s, int e)
{
    QStringList out;
    for (int v = s; v <= e; ++v) out << QString::number(v);
    return out.join(QLatin1Char(' '));
}
