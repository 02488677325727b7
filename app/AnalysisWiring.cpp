#include "app/AnalysisWiring.h"

#include "analysis/AnalysisHost.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisTabs.h"
#include "app/MainFrm.h"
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
    // The scheme and expression managers and the drill-down into the detail window belong to
    // other subsystems; until they are composed these calls do nothing.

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
    main.CB_Analysis_StartChange = [&main, tab, shown, editList] {
        if (!*shown) {
            *shown = true;
            for (const EditKey& e : editList)
                e.ed->setText(main.Settings.*(e.field));
        }
        tab->CB_Analysis_StartChange(main.CB_Analysis_Start->currentIndex(), main.CB_Analysis_end->currentIndex());
    };
    if (main.FilterPage)
        QObject::connect(main.FilterPage, &FilterTab::analysisFrequencyRequested, tab,
                         [tab] { guarded([tab] { tab->ck_Analysis_frqClick(); }); });
    return tab;
}
