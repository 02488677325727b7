// The windows of the links subsystem as a user meets them from the main window: the value boxes of
// 号码关联, 智能统计 and 号码组自动分析.
#include "main_window_fixture.h"

#include "links/AutoAnalysisFrm.h"
#include "links/NextTermFrm.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QTextEdit>

namespace {

QLineEdit* linkValueBox(TMainFrm& w, const char* name)
{
    clickTab(mainPages(w), QStringLiteral("号码关联"));
    auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(box, nullptr) << name;
    if (box) {
        EXPECT_TRUE(box->isVisible() && box->isEnabled()) << name;
        QTest::mouseClick(box, Qt::LeftButton);
    }
    return box;
}

QString editingKeyText(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Delete: return QString(QChar(0x7f));
    case Qt::Key_Backspace: return QString(QChar(0x08));
    default: return QString();
    }
}

} // namespace

// The value boxes of the two conditions take digits only as typed characters; the editing keys
// (Delete, Backspace, Home, End, the arrows) work as in any edit.
TEST(LinkValueBoxes, TakeDigitsAndEveryEditingKey)
{
    OpenMainWindow s;
    struct Case {
        const char* what;
        std::vector<std::pair<Qt::Key, char>> keys;   // char 0: the key alone
        const char* text;
    };
    const std::vector<Case> cases = {
        {"Delete at the start", {{Qt::Key_1, '1'}, {Qt::Key_2, '2'}, {Qt::Key_3, '3'}, {Qt::Key_Home, 0}, {Qt::Key_Delete, 0}}, "23"},
        {"Delete after a Left", {{Qt::Key_1, '1'}, {Qt::Key_2, '2'}, {Qt::Key_3, '3'}, {Qt::Key_Left, 0}, {Qt::Key_Delete, 0}}, "12"},
        {"Backspace at the end", {{Qt::Key_1, '1'}, {Qt::Key_2, '2'}, {Qt::Key_End, 0}, {Qt::Key_Backspace, 0}}, "1"},
        {"letters and signs dropped", {{Qt::Key_A, 'a'}, {Qt::Key_4, '4'}, {Qt::Key_Minus, '-'}, {Qt::Key_Space, ' '}, {Qt::Key_5, '5'}}, "45"},
    };
    for (const char* name : {"ed_link", "ed_link2"})
        for (const Case& c : cases) {
            QLineEdit* box = linkValueBox(*s.w, name);
            ASSERT_NE(box, nullptr);
            box->clear();
            for (const auto& [key, ch] : c.keys) {
                if (ch)
                    QTest::keyClick(box, ch);
                else   // the text the X server gives the key: DEL for Delete, BS for Backspace
                    QTest::sendKeyEvent(QTest::Click, box, key, editingKeyText(key), Qt::NoModifier);
            }
            EXPECT_EQ(box->text(), QString::fromLatin1(c.text)) << name << ": " << c.what;
        }
}

// 智能统计 of a red and of the blue over the whole history: every line of its statistics, 尾数[9]
// included, is in sight without scrolling, also where the font's lines are taller than here (as
// where Arial comes from a family with a wider line spacing): a recount by 全部 fits the window
// to its text again.
TEST(NextTermStatistics, TheWholeTextIsInSight)
{
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    for (const char* item : {"Menu_NextTermRed1", "Menu_NextTermBlue"}) {
        QAction* a = s.w->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        const auto before = s.w->findChildren<TNextTermFrm*>();
        a->trigger();
        TNextTermFrm* frm = nullptr;
        for (TNextTermFrm* f : s.w->findChildren<TNextTermFrm*>())
            if (!before.contains(f))
                frm = f;
        ASSERT_NE(frm, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
        auto* detail = frm->findChild<QTextEdit*>(QStringLiteral("LB_Detail"));
        ASSERT_NE(detail, nullptr);
        for (int linePixels : {0, 14}) {
            if (linePixels > 0) {
                QFont taller = detail->font();
                taller.setPixelSize(linePixels);
                detail->setFont(taller);
                clickLink(frm->findChild<QLabel*>(QStringLiteral("Label49")));   // 全部
            }
            QCoreApplication::processEvents();
            const std::string what = std::string(item) + " at " + std::to_string(linePixels);
            EXPECT_TRUE(detail->toPlainText().contains(QStringLiteral("尾数[9]"))) << what;
            EXPECT_EQ(detail->verticalScrollBar()->maximum(), 0) << what;
            EXPECT_EQ(detail->horizontalScrollBar()->maximum(), 0) << what;
        }
        frm->close();
    }
}

// 号码组自动分析's window and result grid: client area 519 x 420; 平均出号 30 wide; only 导出 and
// the three run lengths centred, so a long group shows its first numbers.
TEST(StreakAnalysisWindow, SizeColumnsAndAlignments)
{
    OpenMainWindow s;
    QAction* n59 = s.w->findChild<QAction*>(QStringLiteral("N59"));
    ASSERT_NE(n59, nullptr);
    n59->trigger();
    auto* frm = s.w->findChild<TautoAnalysisFrm*>();
    ASSERT_NE(frm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
    EXPECT_EQ(frm->size(), QSize(519, 420));
    auto* view = frm->findChild<GridView*>(QStringLiteral("ExtStringGrid1"));
    ASSERT_NE(view, nullptr);
    const GridModel& g = *view->model();
    const int widths[11] = {30, 149, 32, 32, 26, 30, 32, 31, 32, 31, 57};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(g.columnWidth(c), widths[c]) << c;
        const bool centred = c == 0 || (c >= 2 && c <= 4);
        EXPECT_EQ(g.columnAlignment(c) & Qt::AlignHorizontal_Mask, centred ? Qt::AlignHCenter : Qt::AlignLeft) << c;
    }
    frm->close();
}

// 号码关联's grid shows its last row after every search: when the sheet is first shown, and when a
// search gives as many rows as the one before while the user had scrolled elsewhere.
TEST(LinkGrid, ShowsTheLastRowAfterEverySearch)
{
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    clickTab(mainPages(*s.w), QStringLiteral("号码关联"));
    auto* view = s.w->findChild<GridView*>(QStringLiteral("ESG_Link"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QCoreApplication::processEvents();
    const int last = view->model()->rowCount() - 1;
    ASSERT_GT(last, 100);
    auto lastRowInSight = [&] {
        return view->viewport()->rect().contains(view->cellRect(last, 0).center());
    };
    EXPECT_EQ(view->currentRow(), last);
    EXPECT_TRUE(lastRowInSight());
    // Scrolled to the top, then the same search again (红球不对位 with every box ALL lists every draw).
    view->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    ASSERT_FALSE(lastRowInSight());
    clickBox(s.w->findChild<QCheckBox*>(QStringLiteral("ck_NoPosition")));
    QCoreApplication::processEvents();
    ASSERT_EQ(view->model()->rowCount() - 1, last);
    EXPECT_EQ(view->currentRow(), last);
    EXPECT_TRUE(lastRowInSight());
}
