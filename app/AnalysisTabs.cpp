/*
 * Builds the issue-range bar on sheet 5 of a TMainFrm and the menu items that switch its pages.
 * ComposeAnalysisTabs stores the bar and its layouts in main.Tabs and the two combos in main
 * itself, where later wiring picks them up. A pick in a combo, or a range label by way of
 * Label40Click, ends in main.CB_Analysis_StartChange. That callback is looked up when it is
 * needed, so it may be assigned after composing, but before the user can reach the bar.
 */
#include "app/AnalysisTabs.h"

#include "app/MainFrm.h"
#include "draws/TabWidgets.h"
#include "platform/AppError.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QVBoxLayout* fillTab(QWidget* tab, QWidget* content)
{
    auto* lay = new QVBoxLayout(tab);
    lay->setContentsMargins(0, 0, 0, 0);
    if (content)
        lay->addWidget(content);
    return lay;
}

void buildAnalysisBar(TMainFrm& main, AnalysisTabSet& set)
{
    QWidget* tab = main.TabS_Main[5];
    // With no content, fillTab only installs the empty layout; the bar is added once it is
    // complete.
    set.analysisLayout = fillTab(tab, nullptr);
    set.analysisBar = new QWidget(tab);
    set.analysisBar->setObjectName(QStringLiteral("PN_AnalysisRange"));
    set.analysisBarLayout = new QHBoxLayout(set.analysisBar);
    set.analysisBarLayout->setContentsMargins(4, 2, 4, 2);
    main.CB_Analysis_Start = NewRangeCombo(set.analysisBar);
    main.CB_Analysis_end = NewRangeCombo(set.analysisBar);
    set.analysisBarLayout->addWidget(new QLabel(QStringLiteral("起始"), set.analysisBar));
    set.analysisBarLayout->addWidget(main.CB_Analysis_Start);
    set.analysisBarLayout->addWidget(new QLabel(QStringLiteral("结束"), set.analysisBar));
    set.analysisBarLayout->addWidget(main.CB_Analysis_end);
    set.analysisBarLayout->addSpacing(6);
    AddRangeLabels(set.analysisBar, set.analysisBarLayout,
                   {"Label38", "Label37", "Label34", "Label35", "Label36", "Label39", "Label40"},
                   [&main](int tag) { Label40Click(main, tag); });
    set.analysisBarLayout->addStretch(1);
    set.analysisLayout->addWidget(set.analysisBar);
    // The stretch holds the bar at the top while the sheet has nothing else. ComposeNumberAnalysis
    // later removes it and puts the tab in its place.
    set.analysisLayout->addStretch(1);
    for (QComboBox* cb : {main.CB_Analysis_Start, main.CB_Analysis_end})
        QObject::connect(cb, &QComboBox::activated, set.analysisBar,
                         [&main](int) { guarded([&main] { main.CB_Analysis_StartChange(); }); });
}

// Items of 分析菜单 that only show a tab sheet.
void addPageSwitches(TMainFrm& main)
{
    struct Switch {
        const char* name;
        const char* caption;
        int page;
    };
    static const Switch switches[] = {
        {"Menu_AnalysisDistribute", "开奖号码分布", 1},
        {"Menu_AnalysisRateChart", "号码概率图表", 2},
        {"Menu_AnalysisLine", "开奖号码趋势", 3},
        {"Menu_AnalysisDetail", "号码详细分析", 4},
        {"Menu_AnalysisFollow", "号码伴随关系", 5},
        {"Menu_AnalysisGL", "号码上下关联", 6},
        {"Menu_AnalysisBlue", "捕蓝特区", 7},
    };
    // Without the menu no switch items are made, and the range bar still works.
    if (!main.Menu_Analysis)
        return;
    for (const Switch& s : switches) {
        QAction* a = main.Menu_Analysis->addAction(QString::fromUtf8(s.caption));
        a->setObjectName(QString::fromLatin1(s.name));
        // The page number is copied into the handler, which runs long after this loop has ended.
        // It is the zero-based index in PageCtr_Main, so 1 shows the second page.
        const int page = s.page;
        QObject::connect(a, &QAction::triggered, &main, [&main, page] {
            guarded([&main, page] { main.PageCtr_Main->setCurrentIndex(page); });
        });
    }
}

} // namespace

void ComposeAnalysisTabs(TMainFrm& main)
{
    buildAnalysisBar(main, main.Tabs);
    addPageSwitches(main);
}

const AnalysisTabSet& AnalysisTabsOf(const TMainFrm& main)
{
    // A reference to the live set inside main, not a copy: it is valid as long as the window is
    // and shows later changes.
    return main.Tabs;
}

void Label40Click(TMainFrm& main, int tag)
{
    RangeLabelClick(main.Draws, main.CB_Analysis_Start, main.CB_Analysis_end, tag, [&main] { main.CB_Analysis_StartChange(); },
                    true);
}
