// The bet-list panel and the cast command, driven through a stand-in main window.
#include "fake_bet_list_host.h"
#include "bets/BetPickers.h"
#include "bets/CastListPanel.h"
#include "platform/Dialogs.h"
#include "tests/support/named_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct StatusEntry {
    QString text;
    int busyDepth = 0;
    bool eventsRanBeforeNext = false;   // pending events were handled before the next text came
};

struct FakeHost : FakeBetListHost {
    std::vector<StatusEntry> log;       // every status text, in order
    std::function<void()> onStatus;     // runs as each status text is set

    void setStatus(const QString& t) override
    {
        status = t;
        log.push_back({t, busy.depth(), false});
        const size_t i = log.size() - 1;
        QTimer::singleShot(0, &window, [this, i] { log[i].eventsRanBeforeNext = log.size() == i + 1; });
        if (onStatus)
            onStatus();
    }
};

std::vector<Bet> distinct(size_t n)
{
    std::vector<Bet> v;
    for (size_t i = 0; i < n; ++i)
        v.push_back(Bet::make({1, 2, 3, int(4 + i / 28 % 28), int(5 + i % 28), 33}, 1));
    return v;
}

void select(FakeHost& h, std::vector<int> reds, std::vector<int> blues)
{
    h.pads.clear();
    for (int r : reds)
        h.pads.red[size_t(r)] = true;
    for (int b : blues)
        h.pads.blue[size_t(b)] = true;
}

} // namespace

TEST(CastListPanelTest, PagingControls)
{
    FakeHost h;
    TCastListPanel p(h);
    auto* list = namedControl<QListWidget>(&p, "CastList");
    auto* paging = namedControl<QWidget>(&p, "PN_ListCtrl");
    auto* pages = namedControl<QComboBox>(&p, "CB_ListPageCtrl");
    auto* status = namedControl<QLabel>(&p, "StatusBar2");
    h.items.assign(distinct(100));
    p.ShowCastList();
    EXPECT_TRUE(paging->isHidden());
    EXPECT_EQ(list->count(), 100);
    EXPECT_EQ(status->text(), QStringLiteral("共100注"));
    EXPECT_TRUE(h.filterOn);

    h.items.assign(distinct(101));
    p.ShowCastList();
    EXPECT_FALSE(paging->isHidden());
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->itemText(1), QStringLiteral("2"));
    EXPECT_EQ(status->text(), QStringLiteral("共101注，第1页/共2页"));
    p.SBT_PreClick();   // on the first page: nothing
    EXPECT_EQ(pages->currentIndex(), 0);
    p.SBT_endClick();
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(status->text(), QStringLiteral("共101注，第2页/共2页"));
    list->item(0)->setSelected(true);
    p.SBT_NextClick();   // on the last page: nothing, the selection stays
    EXPECT_TRUE(list->item(0)->isSelected());
    p.SBT_HomeClick();
    EXPECT_EQ(list->count(), 100);
}

// The page buttons show their captions 首页, 上一页, 下一页, 末页 (no arrows), whole in the list's
// narrow column (170 pixels, as the main window gives it) beside a page box wide enough for a
// 6-digit page number, and a click on each turns the page as its handler says.
TEST(CastListPanelTest, PageButtonsShowTheirCaptionsAndTurnThePages)
{
    FakeHost h;
    QWidget column;
    column.setFixedWidth(170);
    auto* lay = new QVBoxLayout(&column);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* p = new TCastListPanel(h, &column);
    lay->addWidget(p);
    h.items.assign(distinct(350));
    p->ShowCastList();
    column.resize(170, 600);
    column.show();
    QApplication::processEvents();
    auto* pages = namedControl<QComboBox>(p, "CB_ListPageCtrl");
    const struct {
        const char* name;
        const char* caption;
        int pageAfterClick;   // from page 2
    } buttons[] = {{"SBT_Home", "首页", 1}, {"SBT_Pre", "上一页", 1}, {"SBT_Next", "下一页", 3}, {"SBT_end", "末页", 4}};
    for (const auto& b : buttons) {
        auto* button = namedControl<QToolButton>(p, b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(button->arrowType(), Qt::NoArrow) << b.name;
        EXPECT_TRUE(button->isVisible()) << b.name;
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()) + 4) << b.name;
        const QRect inColumn(button->mapTo(&column, QPoint(0, 0)), button->size());
        EXPECT_TRUE(column.rect().contains(inColumn)) << b.name;
        pages->setCurrentIndex(1);
        p->CB_ListPageCtrlChange();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(pages->currentIndex() + 1, b.pageAfterClick) << b.name;
    }
    EXPECT_GE(pages->width(), pages->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 24);
}

// The page drop-down makes its texts on demand and measures none of them: its size does not
// depend on the number of pages, and it drops down as a list of 20 rows.
TEST(CastListPanelTest, PageDropDownMeasuresNoItem)
{
    FakeHost few, many;
    TCastListPanel a(few), b(many);
    few.items.assign(distinct(101));
    many.items.assign(distinct(20001));
    a.ShowCastList();
    b.ShowCastList();
    auto* fewPages = namedControl<QComboBox>(&a, "CB_ListPageCtrl");
    auto* manyPages = namedControl<QComboBox>(&b, "CB_ListPageCtrl");
    ASSERT_EQ(manyPages->count(), 201);
    EXPECT_EQ(manyPages->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(manyPages->itemText(200), QStringLiteral("201"));
    EXPECT_EQ(fewPages->sizeHint(), manyPages->sizeHint());
    EXPECT_EQ(fewPages->minimumSizeHint(), manyPages->minimumSizeHint());
    EXPECT_GE(manyPages->sizeHint().width(),
              manyPages->fontMetrics().horizontalAdvance(QStringLiteral("177212")));
    EXPECT_EQ(manyPages->maxVisibleItems(), 20);
    EXPECT_EQ(manyPages->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, manyPages), 0);

    // Choosing a page in the drop-down shows it.
    manyPages->setCurrentIndex(200);
    b.CB_ListPageCtrlChange();
    EXPECT_EQ(namedControl<QListWidget>(&b, "CastList")->count(), 1);
    EXPECT_EQ(namedControl<QLabel>(&b, "StatusBar2")->text(), QStringLiteral("共20001注，第201页/共201页"));
}

// StatusBar2 keeps its whole text in the narrow list column: two lines, broken after "，", when
// one line does not fit; one line otherwise.
TEST(CastListPanelTest, StatusTextFitsTheListColumn)
{
    FakeHost h;
    TCastListPanel p(h);
    auto* s = namedControl<QLabel>(&p, "StatusBar2");
    const QString longText = CastPaging::statusText(17721088, 177211, 177211);
    s->setText(longText);
    EXPECT_EQ(s->text(), QStringLiteral("共17721088注，第177211页/共177211页"));
    const int line = s->fontMetrics().lineSpacing();
    const int wide = s->sizeHint().width();
    const int narrow = s->minimumSizeHint().width();
    EXPECT_LT(narrow, wide);
    EXPECT_GE(narrow, s->fontMetrics().horizontalAdvance(QStringLiteral("第177211页/共177211页")));
    EXPECT_EQ(s->heightForWidth(narrow) - s->heightForWidth(wide), line);
    s->setText(QStringLiteral("共100注"));
    EXPECT_EQ(s->heightForWidth(narrow), s->heightForWidth(wide));
}

TEST(CastListPanelTest, DeleteAndClear)
{
    FakeHost h;
    TCastListPanel p(h);
    auto* list = namedControl<QListWidget>(&p, "CastList");
    const Bet a = Bet::make({1, 2, 3, 4, 5, 6}, 1), b = Bet::make({1, 2, 3, 4, 5, 7}, 1);
    h.items.assign({a, b, a});
    h.history.StartCastHistory(h.items);
    h.history.PushCastStage(h.items);
    h.history.PushCastStage(h.items);
    p.ShowCastList();
    list->item(2)->setSelected(true);   // the second "a": the first occurrence goes
    p.Btn_listDelClick();
    EXPECT_EQ(h.items.toVector(), (std::vector<Bet>{b, a}));
    EXPECT_EQ(list->count(), 2);

    p.PopM_ListSelectAllClick();
    p.Btn_listDelClick();
    EXPECT_TRUE(h.items.empty());
    EXPECT_FALSE(h.filterOn);
    EXPECT_FALSE(namedControl<QPushButton>(&p, "Btn_Shrin")->isEnabled());
    EXPECT_FALSE(namedControl<QAction>(&p, "PopM_ListCopy")->isEnabled());

    h.items.assign({a, b});
    p.ShowCastList();
    p.Btn_listClearClick();
    EXPECT_TRUE(h.items.empty());
    EXPECT_EQ(h.history.stageCount(), 3u);   // the history stays
    EXPECT_EQ(namedControl<QLabel>(&p, "StatusBar2")->text(), QStringLiteral("共0注"));
}

TEST(CastListPanelTest, CastTypesThroughTheCommand)
{
    QTemporaryDir dir;
    FakeHost h;
    h.dir = dir.path() + QStringLiteral("/");
    TCastListPanel p(h);
    ScriptedDialogsGuard guard;

    // Type 0: one stage, undo disabled, commands enabled.
    select(h, {1, 2, 3, 4, 5, 6, 7}, {5, 12});
    h.undoOn = true;
    p.Btn_CastClick();
    EXPECT_EQ(h.items.size(), 14u);
    EXPECT_EQ(h.status, QStringLiteral("完全组号投注共14注，需28元。"));
    EXPECT_EQ(h.history.stageCount(), 1u);
    EXPECT_EQ(h.history.ConditionHistory[0], QStringLiteral("[允许错误]"));
    EXPECT_FALSE(h.undoOn);
    EXPECT_TRUE(h.copyOn);

    // Type 2 with 30 reds asks; 否 leaves the list, its view, the history and the commands as they were.
    h.history.PushCastStage(h.items);
    h.undoOn = true;
    const std::vector<Bet> before = h.items.toVector();
    h.type = 2;
    std::vector<int> thirty(30);
    for (int i = 0; i < 30; ++i)
        thirty[size_t(i)] = i + 1;
    select(h, thirty, {1});
    guard->messageAnswers.push_back(BtnNo);
    p.Btn_CastClick();
    ASSERT_EQ(guard->shown.size(), 1u);
    EXPECT_EQ(guard->shown[0].caption, QStringLiteral("警告"));
    EXPECT_EQ(h.items.toVector(), before);
    EXPECT_EQ(namedControl<QListWidget>(&p, "CastList")->count(), 14);
    EXPECT_EQ(h.history.stageCount(), 2u);
    EXPECT_TRUE(h.undoOn);
    EXPECT_TRUE(h.copyOn);
    EXPECT_EQ(h.busy.depth(), 0);

    // Type 4 without DB/master.mdb: the download question; 是 opens the page; one stage.
    h.type = 4;
    select(h, {1, 2, 3, 4, 5, 6, 7}, {1});
    guard->messageAnswers.push_back(BtnYes);
    p.Btn_CastClick();
    ASSERT_EQ(guard->shown.size(), 2u);
    EXPECT_EQ(guard->shown[1].text, MasterDbMissingQuestion(h.dir + QStringLiteral("DB/master.mdb")));
    EXPECT_EQ(h.downloads, 1);
    EXPECT_EQ(h.status, QStringLiteral("转入“Tessmar彩票”网站下载页面..."));
    EXPECT_TRUE(h.items.empty());
    EXPECT_EQ(h.history.stageCount(), 1u);

    // Type 1: the banker picker; two bankers checked.
    h.type = 1;
    select(h, {1, 2, 3, 4, 5, 6, 7, 8}, {1});
    // While the picker is waited for, the list is busy (no other list command, no closing).
    int busyInPicker = 0;
    QTimer::singleShot(0, [&] {
        busyInPicker = h.busy.depth();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TdragFrm*>(w)) {
                const auto boxes = namedControl<CheckColumns>(d, "RxCkL_drag")->findChildren<QCheckBox*>();
                boxes[0]->setChecked(true);
                boxes[7]->setChecked(true);
                d->close();
            }
    });
    p.Btn_CastClick();
    EXPECT_EQ(h.items.size(), 15u);   // C(6,4)
    EXPECT_EQ(h.status, QStringLiteral("胆拖投注列表已经生成，共15注，需30元。"));
    EXPECT_EQ(busyInPicker, 1);
    EXPECT_EQ(h.busy.depth(), 0);

    // Type 5: the injection window; Min 2 with one number checked leaves no bets.
    h.type = 5;
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TaffusionFrm*>(w)) {
                d->N2Click();
                namedControl<CheckColumns>(d, "checklist")->findChildren<QCheckBox*>()[0]->setChecked(true);
                namedControl<QComboBox>(d, "CB_Min")->setCurrentIndex(2);
                d->close();
            }
    });
    p.Btn_CastClick();
    EXPECT_TRUE(h.items.empty());
    EXPECT_EQ(h.status, QStringLiteral("冷号注水投注列表已经生成，共0注，需0元。"));
    EXPECT_EQ(h.history.stageCount(), 1u);
}

// Each status text announcing a long step of the cast is painted before the step runs: pending
// events are handled right after the text is set, while the list is busy and every list command
// refuses to run.
TEST(CastListPanelTest, CastStatusTextsArePaintedBeforeTheirStep)
{
    FakeHost h;
    TCastListPanel p(h);
    auto* list = namedControl<QListWidget>(&p, "CastList");
    auto* paging = namedControl<QWidget>(&p, "PN_ListCtrl");
    auto* selectAll = namedControl<QAction>(&p, "PopM_ListSelectAll");
    h.items.assign(distinct(150));
    p.ShowCastList();
    ASSERT_TRUE(paging->isEnabled());

    std::vector<bool> pagingEnabled;
    std::vector<int> selectedAfterSelectAll;
    h.onStatus = [&] {
        pagingEnabled.push_back(paging->isEnabled());
        selectAll->trigger();
        selectedAfterSelectAll.push_back(int(list->selectedItems().size()));
    };

    // Type 0.
    select(h, {1, 2, 3, 4, 5, 6, 7}, {5, 12});
    p.Btn_CastClick();
    QApplication::processEvents();
    ASSERT_EQ(h.log.size(), 3u);
    EXPECT_EQ(h.log[0].text, QStringLiteral("正在号码组合..."));
    EXPECT_EQ(h.log[1].text, QStringLiteral("生成投注列表..."));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(h.log[i].eventsRanBeforeNext) << i;
        EXPECT_EQ(h.log[i].busyDepth, 1) << i;
        EXPECT_FALSE(pagingEnabled[i]) << i;
        EXPECT_EQ(selectedAfterSelectAll[i], 0) << i;
    }
    EXPECT_TRUE(paging->isEnabled());

    // Type 5: the injection texts, Min 0, Max 2, two numbers checked.
    h.log.clear();
    h.onStatus = {};
    h.type = 5;
    select(h, {1, 2, 3, 4, 5, 6, 7}, {1});
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TaffusionFrm*>(w)) {
                d->N2Click();
                const auto boxes = namedControl<CheckColumns>(d, "checklist")->findChildren<QCheckBox*>();
                boxes[0]->setChecked(true);
                boxes[1]->setChecked(true);
                d->close();
            }
    });
    p.Btn_CastClick();
    QApplication::processEvents();
    QStringList texts;
    for (const StatusEntry& e : h.log)
        texts << e.text;
    const QStringList expected = {QStringLiteral("正在对冷号进行组合..."), QStringLiteral("正在生成投注列表..."),
                                  QStringLiteral("往投注列表注入1个冷号..."), QStringLiteral("往投注列表注入2个冷号..."),
                                  QStringLiteral("新投注列表已经生成...添加蓝球")};
    ASSERT_EQ(texts.mid(0, expected.size()), expected);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(h.log[size_t(i)].eventsRanBeforeNext) << i;
        EXPECT_EQ(h.log[size_t(i)].busyDepth, 1) << i;
    }
    EXPECT_EQ(h.busy.depth(), 0);
}
