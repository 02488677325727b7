// Openers of the scheme windows and the start-up loaders.
#include "filter/SchemeActions.h"

#include "draws/Metrics.h"
#include "filter/BetterSumEditFrm.h"
#include "filter/ComAreaFrm.h"
#include "filter/ExpressionFrm.h"
#include "filter/FilterControls.h"
#include "filter/FilterHost.h"
#include "filter/FilterTab.h"
#include "filter/GroupEditors.h"
#include "filter/HLTFrm.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/WindowPlace.h"

using namespace FilterControls;

namespace {

template <typename W>
QWidget* openWindow(SchemeStore& store, FilterHost& host)
{
    auto* w = new W(store, host, host.mainWindow());
    CentreOnOwner(w, host.mainWindow());
    w->show();
    return w;
}

}   // namespace

QWidget* LB_Analysis_ComAreaSetClick(SchemeStore& store, FilterHost& host) { return openWindow<TComAreaFrm>(store, host); }
QWidget* LB_Analysis_HLTSetClick(SchemeStore& store, FilterHost& host) { return openWindow<THLTFrm>(store, host); }
QWidget* LB_Analysis_ExpressionSetClick(SchemeStore& store, FilterHost& host)
{
    return openWindow<TexpressionFrm>(store, host);
}

QWidget* SB_Filter_betterComAreaClick(FilterHost& host, FilterModel& model)
{
    const std::vector<int32_t> group = StrToNumbers(model.text(ED_Filter_betterComArea1), 1, 33).Numbers;
    if (group.empty()) {
        showMessage(QStringLiteral("请先在上面的号码组合框里输入一组号码！"), QStringLiteral("Corvane"), MsgIcon::Warning);
        return nullptr;
    }
    auto* w = new TbetterComAreaSumEditFrm(
        group, [&model](const QString& list) { model.setText(ED_Filter_betterComArea2, list); },
        host.mainWindow());
    w->setWindowModality(Qt::WindowModal);   // the main window takes no input while it is open
    CentreOnOwner(w, host.mainWindow());
    w->show();
    return w;
}

void ConnectSchemeActions(FilterTab& tab, FilterHost& host)
{
    FilterHost* h = &host;
    FilterModel* m = &tab.model();
    QObject::connect(&tab, &FilterTab::betterSumEditorRequested, &tab,
                     [h, m] { guarded([&] { SB_Filter_betterComAreaClick(*h, *m); }); });
    QObject::connect(&tab, &FilterTab::gapPickerRequested, &tab, [h, m](int gap) {
        guarded([&] {
            const char* const edits[6] = {"", ed_filter_dis1, ed_filter_dis2, ed_filter_dis3, ed_filter_dis4, ed_filter_dis5};
            if (gap < 1 || gap > 5)
                return;
            const QString edit = edits[gap];
            OpenGapPicker(h->mainWindow(), gap, m->text(edit), [m, edit](const QString& list) { m->setText(edit, list); });
        });
    });
}

void LoadUserSchemes(SchemeStore& store)
{
    // A scheme a reader refused (a matrix sized outside 2…17, a zone scheme without zones) is
    // named in a warning box once, at start; its manager lists it. So is what a reader did not
    // read (the sections from one without a Name on): the managers' rewrites keep it.
    auto warn = [](const QStringList& warnings) {
        for (const QString& warning : warnings)
            showMessage(warning, QStringLiteral("提示"), MsgIcon::Warning);
    };
    guarded([&] { warn(store.LoadExpressions()); });
    guarded([&] { warn(store.LoadHLTSchemes()); });
    guarded([&] { warn(store.LoadComAreaSchemes()); });
}
