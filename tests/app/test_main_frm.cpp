// The main window on the screens it is used on: at 1024x768 maximised, the program's own
// recommended screen, at 1366x768 and at its size on larger screens, every condition of every page of the filter panel stands
// inside its page without a sideways scroll bar, and no caption is wider than its control.
#include "main_window_fixture.h"
#include "app/MainFrm.h"
#include "filter/FilterTab.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// A text control shows all of its text: one that wraps (heightForWidth) is at least as wide as
// its widest unbreakable part and as tall as its lines need; any other at least as wide as its
// text needs.
std::string cutText(const QWidget* w)
{
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    else
        return {};
    if (text.isEmpty())
        return {};
    const QSize need = w->hasHeightForWidth() ? QSize(w->minimumSizeHint().width(), w->heightForWidth(w->width()))
                                              : w->sizeHint();
    if (w->width() < need.width() || w->height() < need.height())
        return QStringLiteral("%1 \"%2\" is %3x%4, needs %5x%6")
            .arg(w->objectName(), text)
            .arg(w->width())
            .arg(w->height())
            .arg(need.width())
            .arg(need.height())
            .toStdString();
    return {};
}

} // namespace

TEST(MainFrm, FilterPagesFitTheScreenWithoutSidewaysScrolling)
{
    ProgramFolder folder;
    folder.make(twoDraws());
    ScriptedDialogsGuard dlg;
    // The window's client area, maximised under a title bar, and the size it takes on a larger screen.
    for (const QSize client : {QSize(1024, 740), QSize(1366, 740), QSize(1280, 733)}) {
        SCOPED_TRACE(client.width());
        TMainFrm w(folder.path());
        w.resize(client);
        w.show();
        QApplication::processEvents();
        auto* filter = w.findChild<FilterTab*>();
        ASSERT_NE(filter, nullptr);
        ASSERT_LE(filter->mapTo(&w, QPoint(filter->width(), 0)).x(), client.width());
        auto* pages = filter->findChild<QTabWidget*>(QStringLiteral("PageCtrl_Filter"));
        ASSERT_NE(pages, nullptr);
        for (QAbstractButton* b : filter->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(filter) && !pages->isAncestorOf(b)) {
                const std::string cut = cutText(b);
                EXPECT_TRUE(cut.empty()) << cut;
            }
        for (int i = 0; i < pages->count(); ++i) {
            SCOPED_TRACE(pages->tabText(i).toStdString());
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            QWidget* panel = pages->widget(i)->findChild<QScrollArea*>()->widget();   // the page's panel
            auto* scroll = qobject_cast<QScrollArea*>(panel->parentWidget()->parentWidget());
            ASSERT_NE(scroll, nullptr);
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
            QWidget* viewport = scroll->viewport();
            int controls = 0;
            for (QWidget* c : panel->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(panel) || c->property("filterControl").isNull())
                    continue;
                ++controls;
                const QPoint at = c->mapTo(viewport, QPoint(0, 0));
                EXPECT_GE(at.x(), 0) << c->objectName().toStdString();
                EXPECT_LE(at.x() + c->width(), viewport->width())
                    << c->objectName().toStdString() << " ends at " << at.x() + c->width() << " of " << viewport->width();
            }
            EXPECT_GT(controls, 10);
            for (QWidget* c : panel->findChildren<QWidget*>()) {
                if (!c->isVisibleTo(panel))
                    continue;
                const std::string cut = cutText(c);
                EXPECT_TRUE(cut.empty()) << cut;
            }
        }
    }
}

// A status naming a scheme read from a file shows the name as it is written, never as markup.
TEST(MainFrm, StatusTextIsShownAsPlainText)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    const QString text = QStringLiteral("『<img src=\"/dev/zero\">』分析中……");
    w.setStatus(text);
    EXPECT_EQ(w.statusText(), text);
    const QLabel* shown = nullptr;
    for (const QLabel* l : w.statusBar()->findChildren<QLabel*>())
        if (l->text() == text)
            shown = l;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);
}
