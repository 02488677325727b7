#pragma once
// The scheme selectors of the page 增强过滤: the matrix conditions 行列图一 … 三, 行列图空行 and
// 行列图空列, and the zone conditions 自定义分析一 … 三. Their combos are filled from the scheme
// lists; ticking a condition while no scheme of its kind exists unticks it at once.
//
// The selectors act on the filter model through its click and change hooks, so the user's
// clicks, the condition-file reader and code all run the same handlers.
#include "filter/FilterModel.h"
#include "filter/UserSchemes.h"

#include <functional>

class SchemeSelectors {
public:
    // The lists are read each time a handler runs; they must outlive the selectors.
    SchemeSelectors(FilterModel& model, const ComAreaFilterList& zones, const HLTFilterList& matrices);

    // The notes "(请先设置)" (LB_Filter_NoComArea, LB_Filter_NoHLT) are shown exactly then.
    bool noComArea() const { return zones_.size() <= 1; }
    bool noHLT() const { return matrices_.size() <= 1; }

    // After the zone schemes were (re)loaded: refill the three zone selectors, keeping the
    // scheme and zone each had by name.
    void zoneSchemesLoaded();
    // After the matrix schemes were (re)loaded: refill the five scheme boxes, keeping the scheme
    // by name and the row and column items of the three line conditions.
    void matrixSchemesLoaded();

    // Handlers, by the tab's names (also reachable through the model's hooks).
    void ck_Filter_HLTClick(int j, bool checked);
    void CB_Filter_HLT_NameChange(int j);
    void ck_Filter_HLT_emptyClick(bool rows, bool checked);
    void ck_Filter_ComAreaClick(int j, bool checked);
    void CB_Filter_ComArea_NameChange(int j);

private:
    QStringList zoneNames() const;
    QStringList matrixNames() const;
    // Steps 1–3 of ticking: fill the scheme box, or untick when there is no scheme.
    bool fillSchemeBox(const QString& box, const QString& combo, bool noScheme, const QStringList& names);

    FilterModel& model_;
    const ComAreaFilterList& zones_;
    const HLTFilterList& matrices_;
};

// Fills CB_Filter_Expression with the expression names and selects item Used − 1 (none when
// that item does not exist).
void FillExpressionCombo(FilterModel& model, const QStringList& ExpressionNames, int Used);

// The 出号和值 editor's logic: the largest sum a group can give (all its numbers when at most six,
// else the six largest) and the values lo … hi (swapped when reversed) that meet at least one
// chosen choice. oddEven: 0 全部, 1 奇数, 2 偶数; primeComposite: 0 全部, 1 质数, 2 合数;
// remainder: 0 全部, 1 余0, 2 余1, 3 余2. All at 全部 lists every value. Only sums a bet can
// have are listed, 0 … limit (BetterSumLimit of the group): a bound beyond them lists nothing
// past them.
int BetterSumLimit(const std::vector<int32_t>& group);
QString BetterSumList(int lo, int hi, int limit, int oddEven, int primeComposite, int remainder);
