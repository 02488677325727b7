// At a larger application font (14 points) the texts of the windows stand whole: a window or panel
// of the design's size grows where its text needs more, as the player meets them from the real main
// window. (The sweep holds every window to this on two screens; these are the places that cut their
// texts at 14 points.)
#include "main_window_fixture.h"

#include "bets/MasterFrms.h"
#include "charts/DetailIntegerFrm.h"
#include "links/AutoSelectFrm.h"
#include "platform/GridView.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListView>
#include <QButtonGroup>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace {

// The application font at `points` while it stands.
class FontSize {
public:
    explicit FontSize(int points) : usual_(QApplication::font())
    {
        QFont f = usual_;
        f.setPointSize(points);
        QApplication::setFont(f);
    }
    ~FontSize() { QApplication::setFont(usual_); }

private:
    QFont usual_;
};

// The width a label, check box or radio button needs to show its text whole.
int needed(QWidget* c)
{
    if (qobject_cast<QAbstractButton*>(c))
        return c->sizeHint().width();
    return c->minimumSizeHint().width();
}

void expectWhole(QWidget* c, const QString& what)
{
    ASSERT_NE(c, nullptr) << what.toStdString();
    reveal(c);
    QCoreApplication::processEvents();
    EXPECT_TRUE(c->isVisible()) << what.toStdString();
    EXPECT_GE(c->width(), needed(c)) << what.toStdString();
}

}   // namespace

TEST(LargerFont, TheMainWindowsTextsStandWhole)
{
    const FontSize big(14);
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    // 投注类型: each kind of bet by its whole caption (缩水(6保4) apart from 缩水(6保5)).
    int kinds = 0;
    for (QRadioButton* r : w.pads().findChildren<QRadioButton*>()) {
        expectWhole(r, r->text());
        ++kinds;
    }
    EXPECT_EQ(kinds, 6);
    // The tabs' captions, each on its tab.
    for (const char* name : {"ck_link_Expression", "Label28", "PN_BlueFB_Color1", "PN_BlueFB_Color2", "LB_HMGL_10", "Label31",
                             "Label32", "Label33", "Label39", "Label40", "CK_Yvalue", "ck_Analysis_frq", "ck_Analysis_ComArea",
                             "ck_analysis_div"})
        expectWhole(namedControl<QWidget>(&w, QString::fromLatin1(name)), QString::fromLatin1(name));
    // The issue list shows whole issues.
    auto* issues = w.findChild<QListView*>(QStringLiteral("TermList"));
    ASSERT_NE(issues, nullptr);
    clickTab(mainPages(w), mainPages(w)->tabText(0));
    EXPECT_LE(issues->sizeHintForColumn(0), issues->viewport()->width());
}

TEST(LargerFont, AutoSelectGrowsForItsCaptionsAndItsRowsOfBalls)
{
    const FontSize big(14);
    OpenMainWindow s;
    click(namedControl<QPushButton>(s.w.get(), "Btn_autoSelectNo"));
    const auto autos = s.w->findChildren<TautoFrm*>();
    ASSERT_EQ(autos.size(), 1);
    TautoFrm* frm = autos[0];
    EXPECT_GE(frm->width(), 627);
    EXPECT_GE(frm->height(), 396);
    for (const char* name : {"LB_1", "LB_2", "CK_Red", "CK_Blue"})
        expectWhole(frm->findChild<QWidget*>(QString::fromLatin1(name)), QString::fromLatin1(name));
    auto* status = frm->findChild<QLabel*>(QStringLiteral("StaB_1"));
    ASSERT_NE(status, nullptr);
    EXPECT_GE(status->height(), status->sizeHint().height());
    // The third row of reds stands above the blue box's title, inside its own box.
    auto* reds = frm->findChild<QGroupBox*>(QStringLiteral("GB_Red"));
    auto* blues = frm->findChild<QGroupBox*>(QStringLiteral("GB_Blue"));
    ASSERT_TRUE(reds && blues);
    for (QGroupBox* box : {reds, blues})
        for (QLabel* ball : box->findChildren<QLabel*>()) {
            if (!ball->isVisibleTo(box))
                continue;
            EXPECT_TRUE(box->contentsRect().contains(ball->geometry())) << box->objectName().toStdString() << " ball at " << ball->y();
        }
    frm->close();
}

TEST(LargerFont, DetailWindowShowsItsNextValuesAndItemsWhole)
{
    const FontSize big(14);
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    // 详细分析 of a red's omissions, by a double click on 红球分布.
    clickTab(mainPages(w), QStringLiteral("红球分布"));
    auto* grid = namedControl<GridView>(&w, "RedGrid");
    ASSERT_NE(grid, nullptr);
    const QPoint at = grid->cellRect(std::max(1, grid->cellAt(grid->viewport()->rect().center()).y()), 5).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    const auto details = w.findChildren<TDetailIntegerFrm*>();
    ASSERT_EQ(details.size(), 1);
    TDetailIntegerFrm* d = details[0];
    EXPECT_GE(d->width(), 738);
    clickTab(namedControl<QTabWidget>(d, "PageControl1"), QStringLiteral("上下关系分析"));
    for (const char* name : {"LB_NextAll", "LB_NextO", "LB_NextE", "LB_NextP", "LB_NextNP", "LB_NextMin", "LB_NextMax", "LB_NextB", "LB_NextS"}) {
        auto* value = namedControl<QLabel>(d, QString::fromLatin1(name));
        ASSERT_NE(value, nullptr) << name;
        expectWhole(value, QString::fromLatin1(name));
        for (QLabel* caption : value->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (caption->isVisible() && caption->objectName().isEmpty())
                expectWhole(caption, caption->text());
    }
    // The items of 下期走势曲线, each as high as its text.
    clickTab(namedControl<QTabWidget>(d, "PageControl2"), QStringLiteral("下期走势曲线"));
    auto* items = namedControl<QGroupBox>(d, "RG_2");
    ASSERT_NE(items, nullptr);
    int shown = 0;
    for (QRadioButton* r : items->findChildren<QRadioButton*>()) {
        EXPECT_GE(r->height(), r->sizeHint().height()) << r->text().toStdString();
        EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString();
        ++shown;
    }
    EXPECT_EQ(shown, 9);
    d->close();
}

TEST(LargerFont, DesignPickerShowsItsDesignsWhole)
{
    const FontSize big(14);
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    pickRedsOneToEightBlueOne(w);
    auto* kinds = namedControl<QButtonGroup>(&w, "RG_CastType");
    ASSERT_NE(kinds, nullptr);
    kinds->button(4)->click();   // 矩阵缩水
    int widest = -1, room = -1;
    QTimer watch;   // the picker waits in its own loop until it is closed
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* picker = qobject_cast<TmasterFrm*>(top); picker && picker->isVisible()) {
                auto* list = picker->findChild<QListWidget*>(QStringLiteral("LST_Master"));
                widest = list->sizeHintForColumn(0);
                room = list->viewport()->width();
                picker->reject();
            }
    });
    watch.start();
    click(namedControl<QPushButton>(&w, "Btn_Cast"));
    watch.stop();
    ASSERT_GT(widest, 0);
    EXPECT_LE(widest, room);
}

TEST(LargerFont, PartialRestoreShowsItsBetsWholeInThreeColumns)
{
    const FontSize big(14);
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    // One run of 过滤 (红球和值 21 … 25), so that 撤销过滤操作 has a stage to go back to.
    clickBox(namedControl<QCheckBox>(&w, "ck_Sum"));
    type(namedControl<QLineEdit>(&w, "ED_minSum"), QStringLiteral("21"));
    type(namedControl<QLineEdit>(&w, "ED_MaxSum"), QStringLiteral("25"));
    click(namedControl<QPushButton>(&w, "Btn_Filter"));
    click(namedControl<QPushButton>(&w, "Btn_UndoFilter"));
    QWidget* rollBack = w.findChild<QWidget*>(QStringLiteral("unFilterFrm"));
    ASSERT_NE(rollBack, nullptr);
    rollBack->findChild<QListWidget*>(QStringLiteral("ListB_Unfilter"))->setCurrentRow(0);
    click(rollBack->findChild<QPushButton*>(QStringLiteral("BitBtn2")));   // 部分恢复
    QWidget* partial = rollBack->findChild<QWidget*>(QStringLiteral("unFilter2Frm"));
    ASSERT_NE(partial, nullptr);
    QTest::qWait(20);
    auto* bets = partial->findChild<QListWidget*>(QStringLiteral("CheckListBox1"));
    ASSERT_NE(bets, nullptr);
    ASSERT_GT(bets->count(), 3);
    EXPECT_LE(bets->sizeHintForColumn(0), bets->gridSize().width());   // each bet whole in its column
    EXPECT_GE(3 * bets->gridSize().width(), bets->viewport()->width());   // three columns in sight
    partial->close();
    rollBack->close();
}

TEST(LargerFont, BlueReplaceShowsEveryBlueWholeInFourColumns)
{
    const FontSize big(14);
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    namedControl<QAction>(&w, "Menu_BlueReplace")->trigger();
    auto* window = w.findChild<QWidget*>(QStringLiteral("BlueReplaceFrm"));
    ASSERT_NE(window, nullptr);
    auto* blues = window->findChild<QListWidget*>(QStringLiteral("CheckListBox1"));
    ASSERT_NE(blues, nullptr);
    ASSERT_EQ(blues->count(), 16);
    QTest::qWait(20);
    EXPECT_LE(blues->sizeHintForColumn(0), blues->gridSize().width());
    for (int i = 0; i < blues->count(); ++i) {   // all sixteen in sight, four to a row
        const QRect r = blues->visualItemRect(blues->item(i));
        EXPECT_TRUE(blues->viewport()->rect().contains(r)) << i;
        EXPECT_EQ(r.top(), blues->visualItemRect(blues->item(i / 4 * 4)).top()) << i;
    }
    window->close();
}
