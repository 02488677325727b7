// The scheme selectors of the filter tab's page 增强过滤.
#include "filter/SchemeSelectors.h"

#include "draws/Metrics.h"
#include "filter/FilterControls.h"

#include <algorithm>

using namespace FilterControls;

namespace {

// The controls of 行列图一 … 三 and 自定义分析一 … 三 (j = 1 … 3; entry 0 unused).
const char* const kHltBoxes[4] = {"", ck_Filter_HLT1, ck_Filter_HLT2, ck_Filter_HLT3};
const char* const kHltNames[4] = {"", CB_Filter_HLT1_Name, CB_Filter_HLT2_Name, CB_Filter_HLT3_Name};
const char* const kHltRows[4] = {"", CB_Filter_HLT1_H, CB_Filter_HLT2_H, CB_Filter_HLT3_H};
const char* const kHltCols[4] = {"", CB_Filter_HLT1_L, CB_Filter_HLT2_L, CB_Filter_HLT3_L};
const char* const kZoneBoxes[4] = {"", ck_Filter_ComArea1, ck_Filter_ComArea2, ck_Filter_ComArea3};
const char* const kZoneNames[4] = {"", CB_Filter_ComArea1_Name, CB_Filter_ComArea2_Name, CB_Filter_ComArea3_Name};
const char* const kZoneAreas[4] = {"", CB_Filter_ComArea1_Area, CB_Filter_ComArea2_Area, CB_Filter_ComArea3_Area};

QString hltBox(int j) { return kHltBoxes[j]; }
QString hltName(int j) { return kHltNames[j]; }
QString hltRow(int j) { return kHltRows[j]; }
QString hltCol(int j) { return kHltCols[j]; }
QString zoneBox(int j) { return kZoneBoxes[j]; }
QString zoneName(int j) { return kZoneNames[j]; }
QString zoneArea(int j) { return kZoneAreas[j]; }
// This text is put in front of the row and column numbers, so index 0 of those boxes means "no
// line chosen" and the index of any other item equals its row or column number. The tests for an
// index above 0 below rely on that position.
const QString kDash = QStringLiteral("--");

}   // namespace

// Installs the handlers on the model for j = 1 to 3 and for the two empty-line conditions. The
// hooks that call handlers hold `this`, so the selectors have to live as long as the model can
// still fire them. The row and column hooks need only j and work on the model they are passed.
SchemeSelectors::SchemeSelectors(FilterModel& model, const ComAreaFilterList& zones, const HLTFilterList& matrices)
    : model_(model), zones_(zones), matrices_(matrices)
{
    for (int j = 1; j <= 3; ++j) {
        model_.setClickHook(hltBox(j), [this, j](FilterModel&, bool on) { ck_Filter_HLTClick(j, on); });
        model_.setChangeHook(hltName(j), [this, j](FilterModel&) { CB_Filter_HLT_NameChange(j); });
        // Row and column are exclusive: a line of one kind sets the other box to "--".
        model_.setChangeHook(hltRow(j), [j](FilterModel& m) {
            // The test for an index above 0 also ends the exchange between the two boxes: setting
            // the other box to 0 gives its hook nothing to do, so the two cannot keep resetting
            // each other.
            if (m.index(hltRow(j)) > 0) m.setIndex(hltCol(j), 0);
        });
        model_.setChangeHook(hltCol(j), [j](FilterModel& m) {
            if (m.index(hltCol(j)) > 0) m.setIndex(hltRow(j), 0);
        });
        model_.setClickHook(zoneBox(j), [this, j](FilterModel&, bool on) { ck_Filter_ComAreaClick(j, on); });
        model_.setChangeHook(zoneName(j), [this, j](FilterModel&) { CB_Filter_ComArea_NameChange(j); });
    }
    model_.setClickHook(ck_Filter_HLT_emptyH,
                        [this](FilterModel&, bool on) { ck_Filter_HLT_emptyClick(true, on); });
    model_.setClickHook(ck_Filter_HLT_emptyL,
                        [this](FilterModel&, bool on) { ck_Filter_HLT_emptyClick(false, on); });
}

QStringList SchemeSelectors::zoneNames() const
{
    QStringList names;
    // Entry 0 of the list is a placeholder, so the names start at 1 and item k of a filled box
    // stands for scheme k + 1.
    for (size_t n = 1; n < zones_.size(); ++n) names << zones_[n].Name;
    return names;
}

QStringList SchemeSelectors::matrixNames() const
{
    QStringList names;
    for (size_t n = 1; n < matrices_.size(); ++n) names << matrices_[n].Name;
    return names;
}

bool SchemeSelectors::fillSchemeBox(const QString& box, const QString& combo, bool noScheme, const QStringList& names)
{
    // The selected text has to be read before the items are emptied, otherwise there would be
    // nothing left to select again after the refill.
    const QString remembered = model_.text(combo);
    model_.setItems(combo, {});
    if (noScheme) {
        // The condition cannot stay ticked without a scheme; unticking runs the handler again.
        model_.setChecked(box, false);
        // The false result tells the click handlers to leave the dependent row, column or zone
        // boxes alone.
        return false;
    }
    model_.setItems(combo, names);
    // A box that had no text yet starts on the first scheme; otherwise the earlier scheme is
    // looked up by name, because its position may have changed.
    if (remembered.isEmpty()) model_.setIndex(combo, 0);
    else model_.selectText(combo, remembered);
    return true;
}

void SchemeSelectors::ck_Filter_HLTClick(int j, bool checked)
{
    if (!checked) return;   // the enabling rule has disabled the labels and boxes
    if (fillSchemeBox(hltBox(j), hltName(j), noHLT(), matrixNames())) CB_Filter_HLT_NameChange(j);
}

// Rebuilds the row and column boxes for the scheme now named in box j, trying to keep the line
// chosen before. Both texts are read first, since refilling the boxes replaces the items they came
// from.
void SchemeSelectors::CB_Filter_HLT_NameChange(int j)
{
    const QString rowText = model_.text(hltRow(j));
    const QString colText = model_.text(hltCol(j));
    QStringList rows{kDash}, cols{kDash};
    const int s = MatrixSchemeIndex(matrices_, model_.text(hltName(j)));
    // The scheme box holds the names as stored; match them exactly as well.
    int found = 0;
    for (size_t n = 1; n < matrices_.size(); ++n)
        if (matrices_[n].Name == model_.text(hltName(j))) {
            found = int(n);
            break;
        }
    // An exact name match wins, and among equal names the first one. The result of
    // MatrixSchemeIndex is used only when no stored name is identical.
    if (!found) found = s;
    if (found > 0) {
        const HLTFilter& m = matrices_[size_t(found)];
        // The sizes come from the scheme as stored, so they are limited here: a RowCount of 20
        // offers 1 to 17, and a negative one leaves only "--".
        for (int r = 1; r <= std::clamp(m.RowCount, 0, 17); ++r) rows << QString::number(r);
        for (int c = 1; c <= std::clamp(m.ColCount, 0, 17); ++c) cols << QString::number(c);
    }
    model_.setItems(hltRow(j), rows);
    model_.setItems(hltCol(j), cols);
    // Two empty texts mean that neither box had a selection. The default is then row 1 with the
    // column on "--", or "--" in both when the scheme offers no rows.
    if (rowText.isEmpty() && colText.isEmpty()) {
        model_.setIndex(hltRow(j), rows.size() > 1 ? 1 : 0);
        model_.setIndex(hltCol(j), 0);
        return;
    }
    if (!rowText.isEmpty() && rowText != kDash) model_.selectText(hltRow(j), rowText);
    if (!colText.isEmpty() && colText != kDash) model_.selectText(hltCol(j), colText);
}

void SchemeSelectors::ck_Filter_HLT_emptyClick(bool rows, bool checked)
{
    if (!checked) return;
    fillSchemeBox(rows ? ck_Filter_HLT_emptyH : ck_Filter_HLT_emptyL, rows ? CB_Filter_HLT_emptyH : CB_Filter_HLT_emptyL,
                  noHLT(), matrixNames());
}

void SchemeSelectors::ck_Filter_ComAreaClick(int j, bool checked)
{
    if (!checked) return;
    if (fillSchemeBox(zoneBox(j), zoneName(j), noComArea(), zoneNames())) CB_Filter_ComArea_NameChange(j);
}

void SchemeSelectors::CB_Filter_ComArea_NameChange(int j)
{
    // The zone is remembered by its name, so it can be found again in another scheme that has a
    // zone of the same name at a different position.
    const QString remembered = model_.text(zoneArea(j));
    QStringList names;
    const int s = ZoneSchemeIndex(zones_, model_.text(zoneName(j)));
    if (s > 0) {
        const ComAreaFilter& z = zones_[size_t(s)];
        for (int k = 1; k <= std::min(z.AreaCount, 10); ++k) names << z.AreaName[size_t(k)];
    }
    model_.setItems(zoneArea(j), names);
    if (!remembered.isEmpty()) {
        model_.selectText(zoneArea(j), remembered);
        return;
    }
    // The default zone: the first for 一, the second for 二, the last for 三.
    const int index = j == 1 ? 0 : j == 2 ? 1 : int(names.size()) - 1;
    // With three zones the indexes are 0, 1 and 2. With a single zone, condition 二 asks for index
    // 1, which does not exist, and gets -1 for no selection; an empty list gives -1 for all three
    // conditions.
    model_.setIndex(zoneArea(j), index < int(names.size()) ? index : -1);
}

// Works in two passes: the first notes and empties all three pairs of boxes, the second refills
// them from the new list. A condition whose scheme is no longer there keeps the full list of names
// to choose from, but its zone box stays empty.
void SchemeSelectors::zoneSchemesLoaded()
{
    QString names[4], areas[4];
    for (int j = 1; j <= 3; ++j) {
        names[j] = model_.text(zoneName(j));
        areas[j] = model_.text(zoneArea(j));
        model_.setItems(zoneName(j), {});
        model_.setItems(zoneArea(j), {});
    }
    const QStringList list = zoneNames();
    for (int j = 1; j <= 3; ++j) {
        model_.setItems(zoneName(j), list);
        const int s = ZoneSchemeIndex(zones_, names[j]);
        // The name is compared once more, so only an identical scheme name is restored. The test
        // of s comes first because it guards the access to zones_.
        if (s <= 0 || names[j] != zones_[size_t(s)].Name) continue;
        // The box leaves out the placeholder entry 0, so scheme s is item s - 1.
        model_.setIndex(zoneName(j), s - 1);
        QStringList zoneList;
        const ComAreaFilter& z = zones_[size_t(s)];
        for (int k = 1; k <= std::min(z.AreaCount, 10); ++k) zoneList << z.AreaName[size_t(k)];
        model_.setItems(zoneArea(j), zoneList);
        if (!areas[j].isEmpty()) model_.selectText(zoneArea(j), areas[j]);
    }
}

void SchemeSelectors::matrixSchemesLoaded()
{
    // The order matters: places 0 to 2 are the line conditions j = i + 1, which also have row and
    // column boxes, while places 3 and 4 have a scheme box only.
    const QString boxes[5] = {hltName(1), hltName(2), hltName(3), CB_Filter_HLT_emptyH,
                              CB_Filter_HLT_emptyL};
    QString remembered[5];
    int rows[4] = {}, cols[4] = {};
    for (int i = 0; i < 5; ++i) remembered[i] = model_.text(boxes[i]);
    for (int j = 1; j <= 3; ++j) {
        // Rows and columns are kept as item indexes, which equal the line numbers, and are read
        // before any box is refilled.
        rows[j] = model_.index(hltRow(j));
        cols[j] = model_.index(hltCol(j));
    }
    const QStringList list = matrixNames();
    for (const QString& b : boxes) model_.setItems(b, list);
    for (int i = 0; i < 5; ++i) {
        if (remembered[i].isEmpty() || !list.contains(remembered[i])) {
            if (i < 3) {   // the scheme is gone: its line boxes offer nothing to choose
                model_.setItems(hltRow(i + 1), {});
                model_.setItems(hltCol(i + 1), {});
            }
            continue;
        }
        model_.selectText(boxes[i], remembered[i]);
        if (i < 3) {
            const int j = i + 1;
            // This call rebuilds the line boxes for the reloaded scheme and may choose a line of
            // its own, so the remembered indexes are set after it. With row 3 and column 0
            // remembered, setting the row can only push the column to 0, which is the value set
            // next.
            CB_Filter_HLT_NameChange(j);
            model_.setIndex(hltRow(j), rows[j]);
            model_.setIndex(hltCol(j), cols[j]);
        }
    }
}

void FillExpressionCombo(FilterModel& model, const QStringList& ExpressionNames, int Used)
{
    const QString box = CB_Filter_Expression;
    model.setItems(box, ExpressionNames);
    model.setIndex(box, Used - 1);
}

// Sorts a copy in descending order, so the caller's group keeps its order. The group 1, 5, 9 gives
// 15, and all of 1 to 33 gives 33 + 32 + 31 + 30 + 29 + 28 = 183.
int BetterSumLimit(const std::vector<int32_t>& group)
{
    std::vector<int32_t> g = group;
    std::sort(g.begin(), g.end(), std::greater<>());
    int sum = 0;
    for (size_t i = 0; i < g.size() && i < 6; ++i) sum += g[i];
    return sum;
}

QString BetterSumList(int lo, int hi, int limit, int oddEven, int primeComposite, int remainder)
{
    // The swap has to precede the limits. Bounds of 200 and 10 with a limit of 183 become 10 to
    // 200 and then 10 to 183; limiting first would cut the wrong bound and let values up to 200
    // through.
    if (hi < lo) std::swap(lo, hi);
    lo = std::max(lo, 0);
    hi = std::min(hi, limit);
    QStringList out;
    const bool all = oddEven == 0 && primeComposite == 0 && remainder == 0;
    for (int v = lo; v <= hi; ++v) {
        // The choices add to each other instead of narrowing the list. From 1 to 6 with odd and
        // prime chosen, the result is "1 2 3 5": 2 enters as a prime although it is even.
        bool take = all;
        if (oddEven == 1 && v % 2 != 0) take = true;
        if (oddEven == 2 && v % 2 == 0) take = true;
        if (primeComposite == 1 && IsPrime(v)) take = true;
        if (primeComposite == 2 && !IsPrime(v)) take = true;
        // The choice is one higher than the remainder it stands for, as 0 means no choice: 2 takes
        // 1, 4, 7 and so on.
        if (remainder >= 1 && remainder <= 3 && ((v % 3) + 3) % 3 == remainder - 1) take = true;
        if (take) out << QString::number(v);
    }
    return out.join(QLatin1Char(' '));
}
