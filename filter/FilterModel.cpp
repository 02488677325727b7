// The state of the bet-filter tab and the handlers that keep it consistent.
#include "filter/FilterModel.h"

#include "filter/FilterControls.h"
#include "platform/AppError.h"

using namespace FilterControls;

namespace {

// Position divisor combo -> its remainder combo.
const QHash<QString, QString>& positionDivisors()
{
    // Built once, on the first call, and used in two ways by runChange: its keys tell whether a
    // combo is a position divisor, and its values name the remainder list to refill.
    static const QHash<QString, QString> map = {
        {CB_R1F_div, CB_R1F_divR}, {CB_R2F_Div, CB_R2F_divR}, {CB_R3F_Div, CB_R3F_divR},
        {cb_R4F_div, cb_R4F_DivR}, {cb_R5F_div, cb_R5F_DivR}, {cb_R6F_div, cb_R6F_DivR},
    };
    return map;
}

// 余数一 … 三: the divisor and remainder combos and the label between them (entry 0 unused).
const char* const kResidueDivisors[4] = {"", CB_Cdiv1, CB_CDiv2, CB_CDiv3};
const char* const kResidueRemainders[4] = {"", CB_CDivR1, CB_CDivR2, CB_CDivR3};
const char* const kResidueLabels[4] = {"", LB_CDiv1, LB_CDiv2, LB_CDiv3};

// j (1..3) when `combo` is family[j], else 0.
int residueIndex(const QString& combo, const char* const (&family)[4])
{
    for (int j = 1; j <= 3; ++j)
        if (combo == QLatin1String(family[j]))
            return j;
    return 0;
}

// Throws AppError for text that is not a whole number. A combo with no selection reads as empty
// text, so running a divisor's change handler before an item is chosen ends here too.
int comboNumber(const QString& combo, const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) throw AppError(QStringLiteral("'%1' 不是有效的整数值").arg(text));
    (void)combo;
    return value;
}

} // namespace

// runClick unticks in the order returned here. Position boxes are matched from entry 1, which is
// also the position number handed to the catalogue.
QStringList SubBoxesUntickedWith(const QString& box)
{
    for (int k = 1; k <= 6; ++k)
        if (box == QLatin1String(kPositionBoxes[k]))
            return FilterCatalogue::positionSubBoxes(k);
    if (box == QLatin1String(ck_ComMutex))
        return {ck_ComMutex1, ck_ComMutex2, ck_ComMutex3};
    if (box == QLatin1String(ck_Filter_Expression))
        return {ck_filter_Expression_OE, ck_filter_Expression_prime, ck_filter_Expression_between,
                ck_filter_Expression_inList};
    if (box == QLatin1String(ck_Filter_betterComArea))
        return {ck_Filter_betterComArea1, ck_Filter_betterComArea2};
    return {};
}

// Leaves betCount_ and advise_ empty. runClick then counts 0 bets, so neither warning threshold is
// passed and the empty advise_ is not called.
FilterModel::FilterModel() { reset(); }

FilterModel::FilterModel(std::function<qint64()> betCount, std::function<void(const Notice&)> advise)
    : betCount_(std::move(betCount)), advise_(std::move(advise))
{
    reset();
}

// Builds both tables again from the catalogue. Hooks and the listener stay installed, but the
// listener is not told, so widgets have to be refreshed by whoever resets the model.
void FilterModel::reset()
{
    states_.clear();
    // Must be emptied as well: the loop below appends to these lists, and a second reset would
    // otherwise enter each control twice.
    enables_.clear();
    const std::vector<ControlDef>& controls = FilterCatalogue::controls();
    states_.reserve(qsizetype(controls.size()));   // one table, not one per doubling
    for (const ControlDef& c : controls) {
        State s;
        s.enabled = c.startsEnabled;
        // Labels, boxes, buttons and panels keep their caption in the same text field that edits
        // use for their content, which is how text() can serve both. Combos and radio groups start
        // from an item index instead.
        switch (c.kind) {
        case ControlKind::Edit:
            s.text = c.initialText;
            break;
        case ControlKind::Combo:
        case ControlKind::Radio:
            s.items = c.items;
            s.index = c.initialIndex;
            break;
        default:
            s.text = c.caption;
            break;
        }
        states_.insert(c.name, s);
        if (!c.enabler.isEmpty()) enables_[c.enabler].append(c.name);
    }
}

// Throws on an unknown name rather than adding an empty entry as operator[] would, so a misspelt
// control shows up at once. After reset nothing is inserted, so the returned reference holds until
// the next reset.
FilterModel::State& FilterModel::st(const QString& name)
{
    auto it = states_.find(name);
    if (it == states_.end()) throw AppError(QStringLiteral("未知的过滤控件: %1").arg(name));
    return *it;
}

const FilterModel::State& FilterModel::st(const QString& name) const
{
    auto it = states_.constFind(name);
    if (it == states_.constEnd()) throw AppError(QStringLiteral("未知的过滤控件: %1").arg(name));
    return *it;
}

void FilterModel::notify(const QString& name)
{
    if (listener_) listener_(name);
}

bool FilterModel::on(const QString& section) const
{
    const SectionDef* s = FilterCatalogue::section(section);
    if (!s) throw AppError(QStringLiteral("未知的过滤条件: %1").arg(section));
    return st(s->box).checked;
}

bool FilterModel::checked(const QString& box) const { return st(box).checked; }

// For a combo the selected item wins, and the stored text counts only without a selection, as
// after typing. A radio group has an index too, but the kind check keeps its item caption from
// being returned.
QString FilterModel::text(const QString& control) const
{
    const State& s = st(control);
    if (s.index >= 0 && s.index < s.items.size()) {
        const ControlDef* c = FilterCatalogue::control(control);
        if (c && c->kind == ControlKind::Combo) return s.items[s.index];
    }
    return s.text;
}

int FilterModel::index(const QString& control) const { return st(control).index; }
QStringList FilterModel::items(const QString& control) const { return st(control).items; }
bool FilterModel::enabled(const QString& control) const { return st(control).enabled; }

// The new state is stored before the listener and the click handler run. A hook that sets the same
// box to the same value again therefore stops at the comparison and does not loop.
void FilterModel::setChecked(const QString& box, bool value)
{
    State& s = st(box);
    if (s.checked == value) return;
    s.checked = value;
    notify(box);
    runClick(box);
}

void FilterModel::click(const QString& box)
{
    st(box);
    runClick(box);
}

void FilterModel::setText(const QString& control, const QString& text)
{
    State& s = st(control);
    const ControlDef* c = FilterCatalogue::control(control);
    if (c && c->kind == ControlKind::Combo) {
        s.text = text;
        // Typed text equal to an item also selects that item. Other text gives -1, and text() then
        // returns what was typed.
        s.index = c->typeable ? s.items.indexOf(text) : -1;
    } else {
        if (s.text == text) return;
        s.text = text;
    }
    notify(control);
}

void FilterModel::setIndex(const QString& control, int index)
{
    State& s = st(control);
    // With three items, index 2 is kept while 3 and -5 both become -1.
    const int i = (index >= 0 && index < s.items.size()) ? index : -1;
    s.index = i;
    // Drops earlier typed text, so it cannot reappear if the selection is later removed. With -1
    // the stored text is left as it is, unlike in selectText.
    if (i >= 0) s.text.clear();
    notify(control);
}

void FilterModel::selectText(const QString& control, const QString& text)
{
    State& s = st(control);
    const int i = s.items.indexOf(text);
    if (i >= 0) {
        s.index = i;
        s.text.clear();
    } else {
        s.index = -1;
        s.text.clear();
    }
    notify(control);
}

void FilterModel::setItems(const QString& control, const QStringList& items)
{
    State& s = st(control);
    s.items = items;
    // The old index would point at an unrelated item of the new list, so the caller has to select
    // again.
    s.index = -1;
    s.text.clear();
    notify(control);
}

void FilterModel::change(const QString& control)
{
    st(control);
    runChange(control);
}

// The change handler runs even when the chosen item was already selected, so dependent lists are
// refilled and go back to their default item.
void FilterModel::choose(const QString& control, int index)
{
    setIndex(control, index);
    runChange(control);
}

void FilterModel::setEnabled(const QString& control, bool value)
{
    State& s = st(control);
    if (s.enabled == value) return;
    s.enabled = value;
    notify(control);
}

// One hook per box: a second call for the same box replaces the first.
void FilterModel::setClickHook(const QString& box, std::function<void(FilterModel&, bool)> hook)
{
    clickHooks_.insert(box, std::move(hook));
}

void FilterModel::setChangeHook(const QString& combo, std::function<void(FilterModel&)> hook)
{
    changeHooks_.insert(combo, std::move(hook));
}

void FilterModel::setListener(std::function<void(const QString&)> listener) { listener_ = std::move(listener); }

// Goes through setEnabled, so the listener hears only of controls whose flag really changes. A box
// that enables nothing yields an empty list.
void FilterModel::applyEnabling(const QString& box, bool value)
{
    const QStringList controls = enables_.value(box);
    for (const QString& c : controls) setEnabled(c, value);
}

// Order matters here: warnings come first, then the enabling rule, then the sub-boxes, and the
// hook last, so that a hook sees the settled state and can override it.
void FilterModel::runClick(const QString& box)
{
    const bool value = st(box).checked;
    const qint64 bets = betCount_ ? betCount_() : 0;

    auto tell = [this](const QString& text) { advise_(Notice{text, QStringLiteral("提示"), MsgIcon::Information}); };
    // The limits are exclusive: exactly 300000 bets give no warning. The warning does not hold
    // back the tick, and the handler goes on afterwards.
    if (box == QLatin1String(ck_maxLike) && value && bets > 300000)
        tell(QStringLiteral("最多重号过滤比较慢，建议先使用其它条件过滤，等投注列表减少后再单独使用！"));
    if (box == QLatin1String(ck_Filter_Expression) && value && bets > 50000)
        tell(QStringLiteral("表达式过滤不支持多线程方式，速度比较慢，且容易假死。\n\n建议在投注列表较小时使用。请注意先保存你的数据！"));

    applyEnabling(box, value);

    // Parent boxes uncheck their sub-boxes when they are unchecked.
    if (!value)
        for (const QString& sub : SubBoxesUntickedWith(box)) setChecked(sub, false);
    // setChecked skips a sub-box that is already unticked, and ticking the parent does not touch
    // the sub-boxes at all. Running both handlers here sets what they enable from their own ticks
    // in either case.
    if (box == QLatin1String(ck_Filter_betterComArea)) {
        runClick(ck_Filter_betterComArea1);
        runClick(ck_Filter_betterComArea2);
    }

    auto hook = clickHooks_.constFind(box);
    if (hook != clickHooks_.constEnd() && *hook) (*hook)(*this, value);
}

// Dispatches on the combo's name. The lists and labels that depend on it are written directly or
// through setIndex, which starts no further change handler, so each branch must finish its
// dependent controls itself.
void FilterModel::runChange(const QString& combo)
{
    // Reads both combos as they stand, so call it after the remainder is selected. Divisor 3 with
    // remainder 1 gives "≤除3余1号个数≤".
    auto residueLabel = [this](const QString& div, const QString& rem, const QString& label) {
        st(label).text = QStringLiteral("≤除") + text(div) + QStringLiteral("余") + text(rem) + QStringLiteral("号个数≤");
        notify(label);
    };
    // Fills the list with the possible remainders: a count of 3 gives 0, 1, 2. It leaves no
    // selection, so the caller picks one next.
    auto rebuild = [this](const QString& target, int count) {
        QStringList items;
        for (int i = 0; i < count; ++i) items << QString::number(i);
        State& s = st(target);
        s.items = items;
        s.index = -1;
        s.text.clear();
        notify(target);
    };

    if (combo == QLatin1String(CB_Comends)) {
        st(LB_Comends).text = QStringLiteral("≤尾数") + text(combo) + QStringLiteral("个数≤");
        notify(LB_Comends);
    } else if (positionDivisors().contains(combo)) {
        const QString rem = positionDivisors().value(combo);
        rebuild(rem, comboNumber(combo, text(combo)));
        setIndex(rem, 0);
    } else if (const int j = residueIndex(combo, kResidueDivisors)) {
        const QString rem = kResidueRemainders[j];
        const int d = comboNumber(combo, text(combo));
        rebuild(rem, d);
        // The three conditions start on different remainders: divisor 5 gives 0, 1 and 4, and
        // divisor 3 gives 0, 1 and 2, which covers every remainder. With divisor 1 the second has
        // no item 1 and ends without a selection.
        setIndex(rem, j == 1 ? 0 : j == 2 ? 1 : d - 1);
        residueLabel(combo, rem, kResidueLabels[j]);
    } else if (const int r = residueIndex(combo, kResidueRemainders)) {
        residueLabel(kResidueDivisors[r], combo, kResidueLabels[r]);
    } else if (combo == QLatin1String(CB_DivRsum)) {
        st(LB_divRsum2).text = QStringLiteral("≤除") + text(combo) + QStringLiteral("余数和值≤");
        notify(LB_divRsum2);
    } else if (combo == QLatin1String(CB_DivRYLSum)) {
        st(LB_DivRylSum2).text = QStringLiteral("≤除") + text(combo) + QStringLiteral("余数遗漏和≤");
        notify(LB_DivRylSum2);
    } else if (combo == QLatin1String(CB_ComArea)) {
        const int n = comboNumber(combo, text(combo));
        QStringList items;
        // Zones count from 1, unlike remainders: 4 zones give 1 to 4 with zone 1 selected. A count
        // of 0 leaves an empty list and no selection.
        for (int i = 1; i <= n; ++i) items << QString::number(i);
        State& s = st(CB_ComArea2);
        s.items = items;
        s.index = items.isEmpty() ? -1 : 0;
        s.text.clear();
        notify(CB_ComArea2);
    }

    // Runs after the built-in steps, so the hook finds the refilled lists and can change the
    // default selection.
    auto hook = changeHooks_.constFind(combo);
    if (hook != changeHooks_.constEnd() && *hook) (*hook)(*this);
}
