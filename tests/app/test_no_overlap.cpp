// Seen at 100 %: 号码概率's bar values never run together, and 智能选号's balls stand inside their
// group boxes, below the boxes' top lines.
#include "links/AutoSelectFrm.h"
#include "main_window_fixture.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QTextDocument>
#include <algorithm>

namespace {

// The value marks of the bars, as their text stands in the scene (without the item's margins).
std::vector<QRectF> valueMarks(QChartView* view)
{
    std::vector<QRectF> marks;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        bool number = false;
        if (!text || !text->isVisible() || (text->toPlainText().toInt(&number), !number))
            continue;
        const qreal m = text->document()->documentMargin();
        marks.push_back(text->mapRectToScene(text->boundingRect().adjusted(m, m, -m, -m)));
    }
    return marks;
}

}   // namespace

TEST(NoOverlap, RateChartValuesStandApartAtEverySize)
{
    MainWindowInUse s;   // the shipped history: values of three digits over 33 bars
    ASSERT_TRUE(s.start());
    clickTab(mainPages(*s.w), QStringLiteral("号码概率"));
    auto* view = s.w->findChild<QChartView*>(QStringLiteral("CT_zxRate"));
    ASSERT_NE(view, nullptr);
    for (const QSize size : {QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        s.w->resize(size);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        std::vector<QRectF> marks = valueMarks(view);
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        ASSERT_GE(marks.size(), 33u) << at;
        for (size_t a = 0; a < marks.size(); ++a)
            for (size_t b = a + 1; b < marks.size(); ++b)
                EXPECT_FALSE(marks[a].adjusted(-1, 0, 1, 0).intersects(marks[b])) << at << ": marks " << a << " and " << b;
    }
}

TEST(NoOverlap, AutoSelectBallsStandBelowTheirGroupBoxesTopLines)
{
    // At the usual font and at a larger one (a larger title pushes the boxes' top lines down).
    const QFont usual = QApplication::font();
    for (const int points : {usual.pointSize(), 14}) {
        QFont f = usual;
        f.setPointSize(points);
        QApplication::setFont(f);
        OpenMainWindow s;
        s.w->filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_autoSelectNo"))->click();
        const auto autos = s.w->findChildren<TautoFrm*>();
        ASSERT_EQ(autos.size(), 1);
        int shown = 0;
        for (const char* box : {"GB_Red", "GB_Blue"}) {
            auto* group = autos[0]->findChild<QGroupBox*>(QLatin1String(box));
            ASSERT_NE(group, nullptr);
            for (QLabel* ball : group->findChildren<QLabel*>())
                if (ball->isVisibleTo(group)) {
                    EXPECT_TRUE(group->contentsRect().contains(ball->geometry()))
                        << points << "pt " << box << ": ball at " << ball->y() << ", inside from " << group->contentsRect().top();
                    ++shown;
                }
        }
        EXPECT_GT(shown, 6);
        autos[0]->close();
    }
    QApplication::setFont(usual);
}
