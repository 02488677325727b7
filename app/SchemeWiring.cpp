// The user's schemes and expressions in the main window.
#include "app/SchemeWiring.h"

#include "app/DrawsAdapter.h"
#include "app/MainFrm.h"
#include "draws/RedDistributionTab.h"
#include "filter/FilterTab.h"
#include "filter/NumberListMenu.h"
#include "filter/QuickInput.h"
#include "filter/ShowHLTFrm.h"
#include "bets/PadsPanel.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include "filter/SchemeActions.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

namespace {

// Carries the store's change notices into the main window. It holds only a reference, so the
// window must outlive it, and each callback reads the store as it stands at that moment.
class MainSchemeHost : public SchemeHost {
public:
    explicit MainSchemeHost(TMainFrm& main) : main_(main) {}
    QWidget* mainWindow() override { return &main_; }
    void setMainWindowEnabled(bool on) override { main_.setEnabled(on); }
    // Hands over the full name list each time, so a rename or deletion needs no separate notice.
    // Slot 0 of ComAreaFilters is skipped: with a size of 4, entries 1 to 3 become names 0 to 2,
    // so a position in the list is one less than the scheme's index.
    void zoneSchemesChanged() override
    {
        const SchemeStore& s = *main_.Schemes;
        QStringList names;
        for (size_t n = 1; n < s.ComAreaFilters.size(); ++n) names << s.ComAreaFilters[n].Name;
        main_.draws().zoneSchemesChanged(names);
    }
    // The window keeps its own copies of both lists. They are refreshed before
    // LinkExpressionsChanged, which would otherwise run while the window still held the old ones.
    void expressionsChanged() override
    {
        main_.ExpressionNames = main_.Schemes->ExpressionNames;
        main_.Expressions = main_.Schemes->Expressions;
        main_.LinkExpressionsChanged();
    }

private:
    TMainFrm& main_;
};

}   // namespace

// Must run before LoadSchemesAtStart and SchemesOf, which dereference what is created here, and
// after the filter page, the pads and the system menu exist.
void ComposeSchemes(TMainFrm& main)
{
    main.Schemes = new SchemeStore(main.AppDir, main.AppDir + QStringLiteral("DrenloSet.ini"));
    main.SchemesHost = new MainSchemeHost(main);
    SchemeStore& store = *main.Schemes;
    store.setHost(main.SchemesHost);
    store.attachFilterTab(main.FilterState);
    ConnectSchemeActions(*main.FilterPage, store);
    TMainFrm* m = &main;
    main.FilterPage->endsByYL = [m](int cls) { return EndsByYL(m->Draws, cls); };
    // PM_1: the lists read the draw tables and the settings at each click; the group submenus are
    // built once the schemes are loaded (LoadSchemesAtStart).
    main.NumberLists = new NumberListSource;
    NumberListSource& src = *main.NumberLists;
    src.tables = [m]() -> const DrawTables& { return m->Draws; };
    src.hot1 = [m] { return m->Settings.hot1; };
    src.hot2 = [m] { return m->Settings.hot2; };
    src.hot3 = [m] { return m->Settings.hot3; };
    src.frequencyIssues = [m] { return m->Settings.frqIssues; };
    src.status = [m](const QString& t) { m->SetStatusText(t); };
    main.FilterPage->numberListMenu = [m](const QString& name, QLineEdit* edit) {
        FilterModel* model = &m->FilterState;
        return MakeNumberListMenu(
            *m->NumberLists, edit, [edit] { edit->copy(); },
            [edit, model, name] {
                // Pasting comes first because the model is given the field's whole resulting text,
                // not just the clipboard's part.
                edit->paste();
                model->setText(name, edit->text());
            },
            [model, name](const QString& list) { model->setText(name, list); }, true);
    };
    if (QPlainTextEdit* memo = main.Pads->Memo_SelectRed) {
        // Without this policy Qt shows the memo's standard menu and does not emit the signal
        // connected below.
        memo->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(memo, &QWidget::customContextMenuRequested, memo, [m, memo](const QPoint& at) {
            QMenu* menu = MakeNumberListMenu(
                *m->NumberLists, memo, [memo] { memo->copy(); }, [memo] { memo->paste(); },
                [memo](const QString& list) { memo->setPlainText(list); }, false);
            menu->exec(memo->mapToGlobal(at));
            menu->deleteLater();
        });
    }
    // Each call builds a new window whose callbacks read the main window's current data, so draws
    // or bets changed later are seen at the next query.
    store.openDistribution = [m](int scheme, bool betListMode) -> QWidget* {
        ShowHLTHost h;
        h.issues = [m] { return m->Issues; };
        h.drawReds = [m](int i) {
            std::array<int, 6> r{};
            // An index outside the table yields six zeros. Otherwise columns 1 to 6 of the row
            // move to 0 to 5, column 1 landing in r[0].
            if (i >= 0 && i < int(m->Draws.Balls.size()))
                for (int k = 0; k < 6; ++k) r[size_t(k)] = m->Draws.Balls[size_t(i)][size_t(k + 1)];
            return r;
        };
        h.betCount = [m] { return int(m->CastBets.size()); };
        h.betReds = [m](int i) {
            std::array<int, 6> r{};
            const Bet b = m->CastBets.at(size_t(i));
            // A bet's reds already start at 0, so there is no shift here as there is for a draw.
            for (int k = 0; k < 6; ++k) r[size_t(k)] = b.reds[size_t(k)];
            return r;
        };
        h.padRed = [m](int n) { return m->draws().redPicked(n); };
        h.setPadReds = [m](const std::array<bool, 34>& reds) {
            // The array has 34 slots so that a number is its own index; slot 0 is ignored. The
            // selection info is updated once, after all 33 are set.
            for (int n = 1; n <= 33; ++n) m->Pads->SetRed(n, reds[size_t(n)]);
            m->Pads->UpdateSelectionInfo();
        };
        h.setMainWindowEnabled = [m](bool on) { m->setEnabled(on); };
        auto* w = new TShowHLTFrm(std::move(h), m->Schemes->HLTFilters, scheme, betListMode, m);
        w->showMaximized();
        return w;
    };
    // 增强功能(&M): the three managers, above 退出软件.
    QMenu* menu = main.Menu_System;
    // Taken before anything is inserted. Every new item goes in front of this same action, so the
    // three keep their table order, with the separator last. In an empty menu it is null: the
    // items are appended and no separator is added.
    QAction* before = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    struct Item {
        const char* caption;
        QWidget* (*open)(SchemeStore&);
    };
    const Item items[] = {{"自定义区间管理", &LB_Analysis_ComAreaSetClick},
                          {"行列图(矩阵)管理", &LB_Analysis_HLTSetClick},
                          {"自定义表达式管理", &LB_Analysis_ExpressionSetClick}};
    for (const Item& it : items) {
        auto* a = new QAction(QString::fromUtf8(it.caption), menu);
        // Copied out of the table because the table is gone when the action is triggered.
        auto open = it.open;
        SchemeStore* s = &store;
        QObject::connect(a, &QAction::triggered, menu, [s, open] { guarded([&] { open(*s); }); });
        menu->insertAction(before, a);
    }
    if (before) menu->insertSeparator(before);
}

void LoadSchemesAtStart(TMainFrm& main)
{
    // Loading comes first, since the group menus are built from the zone and matrix schemes it
    // fills in.
    LoadUserSchemes(*main.Schemes);
    main.NumberLists->groups = BuildGroupMenus(main.Schemes->ComAreaFilters, main.Schemes->HLTFilters);
}

SchemeStore& SchemesOf(TMainFrm& main) { return *main.Schemes; }
