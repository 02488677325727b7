#include "app/AnalysisTabs.h"

#include "app/MainFrm.h"
#include "draws/BlueBallTab.h"
#include "draws/CompanionTab.h"
#include "draws/ProbabilityTab.h"
#include "draws/RedDistributionTab.h"
#include "draws/TabWidgets.h"
#include "platform/AppError.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// FormKeyDown, kept as a child of the main window.
class FollowKeys : public QObject {
public:
    explicit FollowKeys(TMainFrm& main) : QObject(&main), main_(main) {}

protected:
    // FormKeyDown: when the window itself has the keyboard focus, Ctrl+C / Ctrl+S act on ESG_Follow.
    // A key a control passed on to its parents reaches the window too; the control the window
    // keeps as its focus decides, not the application's focus, which is null for a moment after a
    // dialog closed on a real display (the window is not active again yet).
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &main_ && e->type() == QEvent::KeyPress && main_.Tabs.follow) {
            QWidget* focus = main_.focusWidget();
            if (focus == nullptr || focus == &main_ || !focus->isVisible()) {
                auto* k = static_cast<QKeyEvent*>(e);
                main_.Tabs.follow->ESG_FollowKeyDown(k->key(), k->modifiers());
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
    AnalysisTabSet& set = main.Tabs;

    set.red = new RedDistributionTab(static_cast<DrawsHost&>(main), main.TabS_Main[2]);
    fillTab(main.TabS_Main[2], set.red);
    set.rate = new ProbabilityTab(static_cast<DrawsHost&>(main), main.TabS_Main[3]);
    fillTab(main.TabS_Main[3], set.rate);
    buildAnalysisBar(main, set);
    set.follow = new CompanionTab(static_cast<DrawsHost&>(main), main.TabS_Main[6]);
    fillTab(main.TabS_Main[6], set.follow);
    set.blue = new BlueBallTab(static_cast<DrawsHost&>(main), main.TabS_Main[8]);
    fillTab(main.TabS_Main[8], set.blue);
    set.rateFill = new FillWhenShown(set.rate, [rate = set.rate] { rate->CB_glStarTermChange(); });
    set.followFill = new FillWhenShown(set.follow, [follow = set.follow] { follow->CB_FollowStartChange(); });
    main.CB_glStarTerm = set.rate->CB_glStarTerm;
    main.CB_glEndTerm = set.rate->CB_glEndTerm;
    main.CB_FollowStart = set.follow->CB_FollowStart;
    main.CB_FollowEnd = set.follow->CB_FollowEnd;
    main.CB_BlueStart = set.blue->CB_BlueStart;
    main.CB_BlueEnd = set.blue->CB_BlueEnd;
    QObject::connect(set.blue, &BlueBallTab::rangeChanged, &main, [&main] { main.CB_BlueStartChange(); });

    main.installEventFilter(new FollowKeys(main));
    addPageSwitches(main);
}

const AnalysisTabSet& AnalysisTabsOf(const TMainFrm& main)
{
    return main.Tabs;
}

void Label40Click(TMainFrm& main, int tag)
{
    RangeLabelClick(main.Draws, main.CB_Analysis_Start, main.CB_Analysis_end, tag, [&main] { main.CB_Analysis_StartChange(); },
                    true);
}
