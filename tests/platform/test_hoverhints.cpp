#include "platform/HoverHints.h"

#include "tests/support/modal_over.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window with two buttons, a grid-like panel holding a button of its own, and a status line.
struct HintWindow {
    QWidget window;
    QPushButton* import = nullptr;
    QPushButton* exportButton = nullptr;
    QWidget* panel = nullptr;
    QPushButton* inner = nullptr;
    QWidget* plain = nullptr;
    QLabel* status = nullptr;
    HoverHints* hints = nullptr;
    QStringList moments;   // movedOnto / leftFrom, by object name

    explicit HintWindow(HoverHints::LeaveMode leave)
    {
        auto* lay = new QVBoxLayout(&window);
        auto* row = new QHBoxLayout;
        import = new QPushButton(QStringLiteral("导入"));
        exportButton = new QPushButton(QStringLiteral("导出"));
        import->setObjectName(QStringLiteral("import"));
        exportButton->setObjectName(QStringLiteral("export"));
        row->addWidget(import);
        row->addWidget(exportButton);
        lay->addLayout(row);
        panel = new QWidget;
        panel->setObjectName(QStringLiteral("panel"));
        panel->setMinimumSize(300, 120);
        auto* inPanel = new QHBoxLayout(panel);
        inner = new QPushButton(QStringLiteral("内"));
        inner->setObjectName(QStringLiteral("inner"));
        inPanel->addWidget(inner);
        inPanel->addStretch(1);
        lay->addWidget(panel);
        plain = new QWidget;
        plain->setMinimumSize(300, 40);
        lay->addWidget(plain);
        status = new QLabel;
        lay->addWidget(status);
        hints = new HoverHints(&window, [this](const QString& t) { status->setText(t); }, leave);
        hints->add(import, QStringLiteral("执行导入操作"));
        hints->add(exportButton, [this] { return exportButton->isEnabled() ? QStringLiteral("执行导出操作") : QString(); });
        hints->add(panel, QStringLiteral("面板"));
        hints->add(inner, QStringLiteral("内部按钮"));
        QObject::connect(hints, &HoverHints::movedOnto, [this](QWidget* w) { moments << "onto " + w->objectName(); });
        QObject::connect(hints, &HoverHints::leftFrom, [this](QWidget* w) { moments << "left " + w->objectName(); });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The pointer starts on the window, off every control (where an earlier test left it,
        // a move to the same point would be no move at all).
        moveTo(plain, QPoint(1, 1));
        moveTo(plain, QPoint(2, 2));
    }
    void moveTo(QWidget* w, QPoint at = {})
    {
        QTest::mouseMove(w, at.isNull() ? w->rect().center() : at);
        QCoreApplication::processEvents();
    }
    // The user presses the button the pointer rests on; its handler shows a box, then its result.
    void pressWithBox(QPushButton* b, const QString& result)
    {
        QObject::connect(b, &QPushButton::clicked, &window, [this, result] {
            ShowAndCloseModalOver(&window);
            status->setText(result);
        }, Qt::SingleShotConnection);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        QCoreApplication::processEvents();   // the Enter that the closed box leaves behind
    }
};

}   // namespace

TEST(HoverHints, AHintShowsWhenThePointerMovesOntoAControl)
{
    HintWindow w(HoverHints::KeepOnLeave);
    EXPECT_EQ(w.status->text(), QString());
    const struct {
        QWidget* over;
        QPoint at;
        const char* status;
    } steps[] = {
        {w.import, {}, "执行导入操作"},
        {w.exportButton, {}, "执行导出操作"},
        {w.panel, QPoint(250, 60), "面板"},
        {w.inner, {}, "内部按钮"},           // a control inside another
        {w.panel, QPoint(250, 60), "面板"},   // back onto the outer one: no Enter for it, a hint all the same
        {w.plain, {}, "面板"},                // no hint there: the last stays
    };
    for (const auto& s : steps) {
        w.moveTo(s.over, s.at);
        EXPECT_EQ(w.status->text(), QString::fromUtf8(s.status)) << s.over->objectName().toStdString();
    }
    // Moving about inside a control shows its hint once.
    w.moveTo(w.import);
    w.status->setText(QStringLiteral("结果"));
    w.moveTo(w.import, QPoint(3, 3));
    EXPECT_EQ(w.status->text(), QStringLiteral("结果"));
    // A control whose hint is null shows nothing.
    w.exportButton->setEnabled(false);
    w.moveTo(w.exportButton);
    EXPECT_EQ(w.status->text(), QStringLiteral("结果"));
}

TEST(HoverHints, ABoxClosingOverTheHoveredControlLeavesTheResultStatus)
{
    for (const HoverHints::LeaveMode leave : {HoverHints::KeepOnLeave, HoverHints::ClearOnLeave}) {
        SCOPED_TRACE(leave == HoverHints::KeepOnLeave ? "keep on leave" : "clear on leave");
        HintWindow w(leave);
        w.moveTo(w.import);
        ASSERT_EQ(w.status->text(), QStringLiteral("执行导入操作"));
        w.pressWithBox(w.import, QStringLiteral("导入过程因错误停止，请检查开奖数据文件!"));
        EXPECT_EQ(w.status->text(), QStringLiteral("导入过程因错误停止，请检查开奖数据文件!"));
        // The pointer moving on inside the button changes nothing; nor does leaving it.
        w.moveTo(w.import, QPoint(4, 4));
        EXPECT_EQ(w.status->text(), QStringLiteral("导入过程因错误停止，请检查开奖数据文件!"));
        w.moveTo(w.plain);
        EXPECT_EQ(w.status->text(), QStringLiteral("导入过程因错误停止，请检查开奖数据文件!"));
        // Moving onto a control again shows its hint.
        w.moveTo(w.import);
        EXPECT_EQ(w.status->text(), QStringLiteral("执行导入操作"));
    }
}

TEST(HoverHints, LeavingAControlClearsItsHintOnlyWhereAskedAndSaysSo)
{
    const struct {
        HoverHints::LeaveMode leave;
        const char* after;
    } cases[] = {{HoverHints::KeepOnLeave, "执行导入操作"}, {HoverHints::ClearOnLeave, ""}};
    for (const auto& c : cases) {
        HintWindow w(c.leave);
        w.moveTo(w.import);
        w.moveTo(w.plain);
        EXPECT_EQ(w.status->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(w.moments, (QStringList{"onto import", "left import"}));
    }
}

// A menu's items: highlighting an item that has a hint shows it; another item, or the menu
// closing, empties the status with ClearOnLeave and leaves it with KeepOnLeave; an item without a
// hint shows nothing of its own.
TEST(HoverHints, AMenusItemsShowTheirHintsWhileHighlighted)
{
    const struct {
        HoverHints::LeaveMode leave;
        const char* afterOther;
    } cases[] = {{HoverHints::KeepOnLeave, "复制提示"}, {HoverHints::ClearOnLeave, ""}};
    for (const auto& c : cases) {
        QWidget window;
        QLabel status(&window);
        QMenu menu(&window);
        QAction* hinted = menu.addAction(QStringLiteral("复制"));
        QAction* plain = menu.addAction(QStringLiteral("全选"));
        HoverHints hints(&window, [&](const QString& t) { status.setText(t); }, c.leave);
        hints.addMenu(&menu, [&](QAction* a) { return a == hinted ? QStringLiteral("复制提示") : QString(); });
        window.show();
        status.setText(QStringLiteral("结果"));
        menu.popup(window.mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(plain);   // no hint: the result stays
        EXPECT_EQ(status.text(), QStringLiteral("结果"));
        menu.setActiveAction(hinted);
        EXPECT_EQ(status.text(), QStringLiteral("复制提示"));
        menu.setActiveAction(plain);
        EXPECT_EQ(status.text(), QString::fromUtf8(c.afterOther));
        menu.setActiveAction(hinted);
        menu.close();
        EXPECT_EQ(status.text(), QString::fromUtf8(c.afterOther));
    }
}
