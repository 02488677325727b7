#include "app/AnalysisWiring.h"

#include "analysis/AnalysisHost.h"
#include "analysis/DetailDrillDown.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisTabs.h"
#include "app/FilterAdapter.h"
#include "app/MainFrm.h"
#include "draws/TabWidgets.h"
#include "filter/FilterTab.h"
#include "platform/AppError.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The main window as the tab's host; a child of the main window.
class MainAnalysisHost : public QObject, public AnalysisHost {
public:
    explicit MainAnalysisHost(TMainFrm& main) : QObject(&main), main_(main) {}
    void setStatus(const QString& text) override { main_.SetStatusText(text); }
    QWidget* mainWindow() override { return &main_; }
    QString appDir() override { return main_.AppDir; }
    void ESG_DetailDblClick(const GridModel& grid, int col, int row) override
    {
        OpenDetailColumn(grid, col, row, main_.Draws, main_.AppDir + QStringLiteral("DrenloSet.ini"), &main_,
                         [this](const QString& t) { main_.SetStatusText(t); });
    }
    // The scheme and expression managers belong to another subsystem; until they are composed
    // these calls do nothing.

private:
    TMainFrm& main_;
};

}  // namespace

NumberAnalysisTab* ComposeNumberAnalysis(TMainFrm& main)
{
    auto* host = new MainAnalysisHost(main);
    const AnalysisTabSet& set = AnalysisTabsOf(main);
    QWidget* sheet = main.TabS_Main[5];
    auto* tab = new NumberAnalysisTab(main.Draws, *host, sheet);
    if (set.analysisLayout) {
        // The range bar's layout ends with a stretch: the tab takes its place.
        QVBoxLayout* lay = set.analysisLayout;
        for (int i = lay->count() - 1; i >= 0; --i)
            if (lay->itemAt(i)->spacerItem())
                delete lay->takeAt(i);
        lay->addWidget(tab, 1);
    }

    // The edits' texts live once, in the window's settings; they are shown when the draws are
    // first loaded (after the settings file was read) and kept there as the user edits them.
    struct EditKey {
        QLineEdit* ed;
        QString MainSettings::*field;
    };
    const EditKey edits[] = {{tab->ED_analysis_hot1, &MainSettings::hot1},
                             {tab->ED_analysis_hot2, &MainSettings::hot2},
                             {tab->ED_analysis_hot3, &MainSettings::hot3},
                             {tab->ed_analysis_frq, &MainSettings::frqIssues}};
    for (const EditKey& e : edits) {
        auto field = e.field;
        QObject::connect(e.ed, &QLineEdit::textEdited, tab, [&main, field](const QString& t) { main.Settings.*field = t; });
    }
    auto shown = std::make_shared<bool>(false);
    std::vector<EditKey> editList(std::begin(edits), std::end(edits));
    // The grid is built when the tab is in sight: a range change or reload while it is not waits
    // until the tab is next shown (start-up builds nothing the user does not see).
    auto* filler = new FillWhenShown(tab, [&main, tab] {
        tab->CB_Analysis_StartChange(main.CB_Analysis_Start->currentIndex(), main.CB_Analysis_end->currentIndex());
    });
    main.CB_Analysis_StartChange = [&main, shown, editList, filler] {
        if (!*shown) {
            *shown = true;
            for (const EditKey& e : editList)
                e.ed->setText(main.Settings.*(e.field));
        }
        filler->refresh();
    };
    QObject::connect(main.filter().tab(), &FilterTab::analysisFrequencyRequested, tab, [tab, filler] {
        if (!filler->stale())   // a grid still to be built computes its ticked groups then
            guarded([tab] { tab->ck_Analysis_frqClick(); });
    });
    return tab;
}
