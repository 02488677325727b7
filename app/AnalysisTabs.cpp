#include "app/AnalysisTabs.h"

#include "draws/BlueBallTab.h"
#include "draws/CompanionTab.h"
#include "app/MainFrm.h"
#include "draws/ProbabilityTab.h"
#include "draws/RedDistributionTab.h"
#include "draws/TabWidgets.h"
#include "platform/AppError.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The composed tabs, kept as a child of the main window.
class AnalysisTabsHolder : public QObject {
public:
    explicit AnalysisTabsHolder(TMainFrm& main) : QObject(&main), main_(main)
    {
        setObjectName(QStringLiteral("AnalysisTabsHolder"));
    }
    AnalysisTabSet set;

protected:
    // FormKeyDown: when the window itself has the keyboard focus, Ctrl+C / Ctrl+S act on ESG_Follow.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &main_ && e->type() == QEvent::KeyPress && set.follow) {
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || focus == &main_) {
                auto* k = static_cast<QKeyEvent*>(e);
                set.follow->ESG_FollowKeyDown(k->key(), k->modifiers());
            }
        }
        return false;
    }

private:
    TMainFrm& main_;
};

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
    set.analysisLayout = fillTab(tab, nullptr);
    set.analysisBar = new QWidget(tab);
    set.analysisBar->setObjectName(QStringLiteral("PN_AnalysisRange"));
    set.analysisBarLayout = new QHBoxLayout(set.analysisBar);
    set.analysisBarLayout->setContentsMargins(4, 2, 4, 2);
    main.CB_Analysis_Start->setParent(set.analysisBar);
    main.CB_Analysis_end->setParent(set.analysisBar);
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
    if (!main.Menu_Analysis)
        return;
    for (const Switch& s : switches) {
        QAction* a = main.Menu_Analysis->addAction(QString::fromUtf8(s.caption));
        a->setObjectName(QString::fromLatin1(s.name));
        const int page = s.page;
        QObject::connect(a, &QAction::triggered, &main, [&main, page] {
            guarded([&main, page] { main.PageCtr_Main->setCurrentIndex(page); });
        });
    }
}

} // namespace

void ComposeAnalysisTabs(TMainFrm& main)
{
    auto* holder = new AnalysisTabsHolder(main);
    AnalysisTabSet& set = holder->set;

    set.red = new RedDistributionTab(main, main.TabS_Main[2]);
    fillTab(main.TabS_Main[2], set.red);
    set.rate = new ProbabilityTab(main, main.TabS_Main[3]);
    fillTab(main.TabS_Main[3], set.rate);
    buildAnalysisBar(main, set);
    set.follow = new CompanionTab(main, main.TabS_Main[6]);
    fillTab(main.TabS_Main[6], set.follow);
    set.blue = new BlueBallTab(main, main.TabS_Main[8]);
    fillTab(main.TabS_Main[8], set.blue);

    RedDistributionTab* red = set.red;
    ProbabilityTab* rate = set.rate;
    CompanionTab* follow = set.follow;
    BlueBallTab* blue = set.blue;
    main.FillRedGrid = [red] { red->FillRedGrid(); };
    main.FillBlueGrid = [blue] { blue->FillBlueGrid(); };
    main.MarkRedBall = [red](int s, int n, int row) { red->MarkRedBall(s, n, row); };
    main.MarkBlueBall = [blue](int s, int b, int row) { blue->MarkBlueBall(s, b, row); };
    main.RedGridRowCount = [red] { return red->RedGridModel.rowCount(); };
    main.BlueGridRowCount = [blue] { return blue->BlueGridModel.rowCount(); };
    main.CB_glStarTermChange = [rate] { rate->CB_glStarTermChange(); };
    main.CB_FollowStartChange = [follow] { follow->CB_FollowStartChange(); };

    main.installEventFilter(holder);
    addPageSwitches(main);
}

AnalysisTabSet AnalysisTabsOf(TMainFrm& main)
{
    auto* holder = main.findChild<AnalysisTabsHolder*>(QStringLiteral("AnalysisTabsHolder"), Qt::FindDirectChildrenOnly);
    return holder ? holder->set : AnalysisTabSet{};
}

void Label40Click(TMainFrm& main, int tag)
{
    RangeLabelClick(main.Draws, main.CB_Analysis_Start, main.CB_Analysis_end, tag, [&main] { main.CB_Analysis_StartChange(); },
                    true);
}
