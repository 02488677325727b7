// Openers of the scheme windows and the start-up loaders.
#include "filter/SchemeActions.h"

#include "draws/Metrics.h"
#include "filter/BetterSumEditFrm.h"
#include "filter/ComAreaFrm.h"
#include "filter/ExpressionFrm.h"
#include "filter/FilterControls.h"
#include "filter/FilterTab.h"
#include "filter/GroupEditors.h"
#include "filter/HLTFrm.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

using namespace FilterControls;

namespace {

template <typename W>
QWidget* openWindow(SchemeStore& store)
{
    auto* w = new W(store, store.host().mainWindow());
    w->show();
    return w;
}

}   // namespace

QWidget* LB_Analysis_ComAreaSetClick(SchemeStore& store) { return openWindow<TComAreaFrm>(store); }
QWidget* LB_Analysis_HLTSetClick(SchemeStore& store) { return openWindow<THLTFrm>(store); }
QWidget* LB_Analysis_ExpressionSetClick(SchemeStore& store) { return openWindow<TexpressionFrm>(store); }

QWidget* SB_Filter_betterComAreaClick(SchemeStore& store, FilterModel& model)
{
    const std::vector<int32_t> group = StrToNumbers(model.text(ED_Filter_betterComArea1), 1, 33).Numbers;
    if (group.empty()) {
        showMessage(QStringLiteral("请先在上面的号码组合框里输入一组号码！"), QStringLiteral("Corvane"), MsgIcon::Warning);
        return nullptr;
    }
    store.host().setMainWindowEnabled(false);
    auto* w = new TbetterComAreaSumEditFrm(
        group, [&model](const QString& list) { model.setText(ED_Filter_betterComArea2, list); },
        store.host().mainWindow());
    SchemeStore* s = &store;
    QObject::connect(w, &QObject::destroyed, [s] { s->host().setMainWindowEnabled(true); });
    w->show();
    return w;
}

void ConnectSchemeActions(FilterTab& tab, SchemeStore& store)
{
    SchemeStore* s = &store;
    FilterModel* m = &tab.model();
    QObject::connect(&tab, &FilterTab::zoneManagerRequested, &tab, [s] { guarded([&] { LB_Analysis_ComAreaSetClick(*s); }); });
    QObject::connect(&tab, &FilterTab::matrixManagerRequested, &tab, [s] { guarded([&] { LB_Analysis_HLTSetClick(*s); }); });
    QObject::connect(&tab, &FilterTab::betterSumEditorRequested, &tab,
                     [s, m] { guarded([&] { SB_Filter_betterComAreaClick(*s, *m); }); });
    QObject::connect(&tab, &FilterTab::gapPickerRequested, &tab, [s, m](int gap) {
        guarded([&] {
            const char* const edits[6] = {"", ed_filter_dis1, ed_filter_dis2, ed_filter_dis3, ed_filter_dis4, ed_filter_dis5};
            if (gap < 1 || gap > 5)
                return;
            const QString edit = edits[gap];
            OpenGapPicker(s->host().mainWindow(), gap, m->text(edit), [m, edit](const QString& list) { m->setText(edit, list); });
        });
    });
    FilterTab* t = &tab;
    store.schemeNotes = [t](bool noComArea, bool noHLT) { t->setSchemeNotes(noComArea, noHLT); };
    tab.setSchemeNotes(store.ComAreaFilters.size() <= 1, store.HLTFilters.size() <= 1);
}

void LoadUserSchemes(SchemeStore& store)
{
    guarded([&] { store.LoadExpressions(); });
    guarded([&] {
        for (const QString& warning : store.LoadHLTSchemes())
            showMessage(warning, QStringLiteral("提示"), MsgIcon::Warning);
    });
    guarded([&] { store.LoadComAreaSchemes(); });
}
