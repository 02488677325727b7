// The dialog layer: a box is answered with the normal pointer, and the hourglass comes back after;
// the real file dialog shows each filter's text once and still chooses files by its patterns.
#include "platform/Dialogs.h"
#include "platform/FileDialogState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "OpenWatch.h"
#include "tests/support/file_dialog_answer.h"

// Checks the dialog layer in two ways. Some tests hold a ScriptedDialogsGuard, which records the
// boxes and file dialogs asked for and hands out queued answers, so the test reads back what would
// have been shown. Others bring up real Qt widgets; since a modal call does not return until its
// dialog closes, these are read and closed from inside, by a timer or by a callback set beforehand
// with whenFileDialogShows. The last test follows FileDialogState, whose folder and open filters
// carry over from one call to the next, so the order of its steps matters.
TEST(Dialogs, BoxLiftsTheHourglassAndPutsItBack)
{
    ScriptedDialogsGuard dlg;
    // Two different shapes are stacked so that both depth and order are tested: putting back only
    // one cursor, or the two in reverse, fails the checks below.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    showMessage("done", "提示");
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_FALSE(dlg->shown[0].underBusyCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // Popping Busy must uncover Wait, and popping Wait must leave no override at all. It also
    // clears the application-wide cursor stack for the tests that follow.
    QGuiApplication::restoreOverrideCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Dialogs, RealBoxShowsItsTextAsPlainTextSoNoNameInItLoadsAFile)
{
    // A name read from a file, shown in a box: as rich text it would make the box read the
    // style sheet and pictures it names.
    QTemporaryDir dir;
    // Both files must exist: the final check looks for opens, and a missing file could not be
    // opened even by a box that tried.
    for (const char* name : {"style.css", "picture.png"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Starts after the files are written, so the test's own opens are not in the list compared at
    // the end.
    OpenWatch watch(dir.path());
    ASSERT_TRUE(watch.ok());
    // The markup points at the files by full path in two ways, a style import and an image, so
    // rich text would have two chances to load something.
    const QString name = "<style>@import url(" + dir.filePath("style.css") + ");</style><img src=\"" +
                         dir.filePath("picture.png") + "\">";
    // Starts as a value the test does not accept: if the timer never finds a visible box, the
    // format check below fails.
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QTimer answer;   // answers the real box as soon as it is up
    answer.setInterval(5);
    // Runs inside the event loop of showMessage, which blocks this function. The timer repeats, so
    // a tick that comes before the box is visible does no harm; the next one looks again.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                format = box->textFormat();
                text = box->text();
                // Ends the box's loop and lets showMessage return, so the format and text have to
                // be copied out before it.
                box->done(QMessageBox::Ok);
            }
    });
    answer.start();
    showMessage(QString::fromUtf8("方案：〖") + name + QString::fromUtf8("〗的行列数定义不正确"), "提示", MsgIcon::Warning);
    answer.stop();
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(text.contains(name));
    EXPECT_EQ(watch.opened(), QStringList());
}

namespace {

QStringList comboTexts(QFileDialog* dlg)
{
    // The combo is looked up by the object name Qt's own widget dialog gives it. If it is not
    // there the list stays empty and the caller's comparison fails.
    QStringList texts;
    if (auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    return texts;
}

// The names the dialog lists in its folder (waits until the folder is read).
QStringList listedFiles(QFileDialog* dlg, int atLeast)
{
    auto* view = dlg->findChild<QListView*>(QStringLiteral("listView"));
    if (!view)
        return {};
    // Reads the rows under the view's root index, that is the folder on show, not the top of the
    // file system model. It is called again on each poll, because the model fills in the
    // background.
    auto names = [view] {
        QStringList list;
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            list << view->model()->index(r, 0, root).data().toString();
        // Sorting is case-sensitive, so capitals come first: the expected lists have B.TXT before
        // a.txt.
        list.sort();
        return list;
    };
    (void)QTest::qWaitFor([&] { return names().size() >= atLeast; }, 5000);
    // Reaching the expected count is not enough: a file the filter should have kept out may arrive
    // later, and this pause gives it time to show up.
    QTest::qWait(50);   // a last file of the folder
    return names();
}

}   // namespace

TEST(Dialogs, EachFilterTextShowsOnceAsWrittenAndItsPatternsChooseTheFiles)
{
    QTemporaryDir dir;
    // The two text files differ in the case of their suffix, and the filters with only *.txt must
    // still list both. The other two files show that the patterns exclude something.
    for (const char* name : {"a.txt", "B.TXT", "c.dat", "d.xls"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    setDialogBackend(nullptr);   // the real dialogs
    const struct {
        QStringList filters;
        QStringList shown;
        QStringList listed;   // under the first filter
    } cases[] = {
        {{"文本文件(*.txt) (*.txt *.TXT)"}, {"文本文件(*.txt)"}, {"B.TXT", "a.txt"}},
        {{"投注列表(.txt) (*.TXT *.txt)"}, {"投注列表(.txt)"}, {"B.TXT", "a.txt"}},
        {{"文本文件(*.txt)", "Excel文件(*.xls)"}, {"文本文件(*.txt)", "Excel文件(*.xls)"}, {"B.TXT", "a.txt"}},
        {{"文本文件 (*.txt *.TXT)", "所有文件 (*)"}, {"文本文件", "所有文件"}, {"B.TXT", "a.txt"}},
        {{"批量过滤条件 (*.txt)"}, {"批量过滤条件"}, {"B.TXT", "a.txt"}},
        {{"*.dat"}, {"*.dat"}, {"c.dat"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filters.join(QLatin1Char('|')).toStdString());
        QStringList shown, listed;
        // Set before openFile, which returns only once the dialog is closed. The callback
        // therefore has to end the dialog itself, and its reject is what makes the result not
        // accepted.
        whenFileDialogShows([&](QFileDialog* dlg) {
            shown = comboTexts(dlg);
            listed = listedFiles(dlg, static_cast<int>(c.listed.size()));
            dlg->reject();
        });
        const FileDialogResult r = dialogs().openFile(QStringLiteral("打开"), c.filters, 1, dir.path());
        EXPECT_FALSE(r.accepted);
        EXPECT_EQ(shown, c.shown) << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(listed, c.listed) << listed.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST(Dialogs, TheChosenFilterComesBackByItsPlace)
{
    QTemporaryDir dir;
    // One file for each filter, so whichever is picked the folder lists exactly one name.
    for (const char* name : {"a.txt", "b.xls"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    setDialogBackend(nullptr);
    const QStringList filters{QStringLiteral("文本文件(*.txt) (*.txt *.TXT)"), QStringLiteral("Excel文件(*.xls) (*.xls *.XLS)")};
    for (int pick : {1, 2}) {
        whenFileDialogShows([&](QFileDialog* dlg) {
            // Filter places count from 1 in this interface but from 0 in Qt's list, hence the
            // minus one. The entry is taken from the dialog, so the test does not depend on how it
            // is worded there.
            dlg->selectNameFilter(dlg->nameFilters().at(pick - 1));
            EXPECT_EQ(listedFiles(dlg, 1).size(), 1);   // the folder is read, so a name typed now stays
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->clear();
            QTest::keyClicks(name, QStringLiteral("out"));
            QTest::keyClick(name, Qt::Key_Return);   // as the Save button does
        });
        // Starts on filter 1 both times. With pick 2 the result can only be right if the index
        // comes from the user's choice and not from the argument.
        const FileDialogResult r = dialogs().saveFile(QStringLiteral("另存为文件..."), filters, 1, dir.path(), QString());
        ASSERT_TRUE(r.accepted) << pick;
        EXPECT_EQ(r.filterIndex, pick);
        // The name comes back as typed: the chosen filter adds no suffix.
        EXPECT_EQ(QFileInfo(r.path).fileName(), QStringLiteral("out"));
    }
}

TEST(Dialogs, SplitNameFilterReadsTextAndPatterns)
{
    // A last bracket of patterns set off by a space is cut from the text, so "网页文件 (*.htm *.html)"
    // shows as "网页文件"; one written straight after the text stays in it and still gives the
    // patterns. Bare patterns serve as both. Without a wildcard, as in "说明(中文)", the bracket is
    // plain text and the pattern becomes "*".
    const struct {
        const char* entry;
        const char* text;
        QStringList patterns;
    } cases[] = {
        {"文本文件(*.txt) (*.txt *.TXT)", "文本文件(*.txt)", {"*.txt", "*.TXT"}},
        {"文本文件(*.txt)", "文本文件(*.txt)", {"*.txt"}},
        {"网页文件 (*.htm *.html)", "网页文件", {"*.htm", "*.html"}},
        {"*.txt *.TXT", "*.txt *.TXT", {"*.txt", "*.TXT"}},
        {"所有文件", "所有文件", {"*"}},
        {"说明(中文)", "说明(中文)", {"*"}},
    };
    for (const auto& c : cases) {
        const NameFilter f = splitNameFilter(QString::fromUtf8(c.entry));
        EXPECT_EQ(f.text, QString::fromUtf8(c.text)) << c.entry;
        EXPECT_EQ(f.patterns, c.patterns) << c.entry;
    }
}

// A box with a short text is still wide enough for its caption in a title bar ("提交成功!" with
// the caption "Corvane" showed only "..."); a long text keeps its own width.
TEST(Dialogs, MessageBoxIsWideEnoughForItsCaption)
{
    const struct {
        const char *text, *caption;
        MsgIcon icon;
        int buttons;
    } cases[] = {
        {"提交成功!", "Corvane", MsgIcon::Information, BtnOk},
        {"是否删除?", "Corvane－提示", MsgIcon::Question, BtnYes | BtnNo},
        {"写入成功", "双色球条件关联报告--《Corvane》自动生成", MsgIcon::None, BtnOk},
    };
    for (const auto& c : cases) {
        QMessageBox box;
        // Sets up a box owned by the test and shows it without exec, so nothing blocks and its
        // width can be read.
        SetUpMessageBox(box, QString::fromUtf8(c.text), QString::fromUtf8(c.caption), c.icon, c.buttons, BtnNone);
        box.show();
        QCoreApplication::processEvents();
        // The caption is measured in bold, usually the wider face, and the box must exceed that by
        // 90 pixels, which a text as short as these would not ensure by itself.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int captionWidth = QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(c.caption));
        EXPECT_GE(box.width(), captionWidth + 90) << c.caption;
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
        box.hide();
    }
    // Eighty wide characters need more room than the caption, so the caption's width must act as a
    // lower bound and not as a fixed size.
    const QString longText(80, QChar(u'长'));
    QMessageBox wide;
    SetUpMessageBox(wide, longText, "Corvane", MsgIcon::Information, BtnOk, BtnNone);
    wide.show();
    QCoreApplication::processEvents();
    EXPECT_GT(wide.width(), CaptionRoom("Corvane") + 100);
    const QList<QAbstractButton*> buttons = wide.buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "确定");
}

TEST(Dialogs, NoticeIsShownAsItsBoxAndTheHookSeesItWhileUp)
{
    ScriptedDialogsGuard dlg;
    std::vector<QString> seen;
    // The hook gets the message as it is shown; the single entry expected at the end proves it ran
    // once.
    dlg->onShown = [&](const ShownMessage& m) { seen.push_back(m.text + "|" + m.caption); };
    showNotice({QStringLiteral("找到了"), QStringLiteral("提示"), MsgIcon::Warning});
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("找到了"));
    EXPECT_EQ(dlg->shown[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Warning);
    // The notice names no buttons, and an OK button is what it gets.
    EXPECT_EQ(dlg->shown[0].buttons, BtnOk);
    EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("找到了|提示")});
}

// The main window's dialogs start in the folder of the file last confirmed in either of them
// (open or save); a cancelled one changes nothing. The open dialog keeps the filters its last
// command set; a dialog of another window neither reads nor moves the shared folder.
TEST(Dialogs, TheSharedDialogsStartWhereTheLastConfirmedFileWas)
{
    ScriptedDialogsGuard dlg;
    FileDialogState state;
    state.setFolder(QStringLiteral("/prog/"));
    const QStringList lists{QStringLiteral("投注列表(.txt) (*.TXT *.txt)")};
    const QStringList texts{QStringLiteral("文本文件(*.txt) (*.TXT *.txt)")};
    // Answers are used up in order, one per dialog. A file dialog that finds none queued counts as
    // cancelled.
    dlg->fileAnswers.push_back({true, QStringLiteral("/data/lists/a.txt"), 1});
    state.open(QStringLiteral("载入"), lists);
    EXPECT_EQ(state.folder(), QStringLiteral("/data/lists"));
    state.openAsLeft(QStringLiteral("选择"));   // cancelled
    EXPECT_EQ(state.folder(), QStringLiteral("/data/lists"));
    dlg->fileAnswers.push_back({true, QStringLiteral("/other/b"), 1});
    // Goes to the backend directly, not through state. It is confirmed, yet state must keep
    // /data/lists and take neither /elsewhere nor /other.
    dialogs().saveFile(QStringLiteral("另一个窗口"), texts, 1, QStringLiteral("/elsewhere"), {});
    EXPECT_EQ(state.folder(), QStringLiteral("/data/lists"));
    dlg->fileAnswers.push_back({true, QStringLiteral("/saved/c.txt"), 1});
    state.save(QStringLiteral("保存"), texts);
    EXPECT_EQ(state.folder(), QStringLiteral("/saved"));
    state.openAsLeft(QStringLiteral("选择"));
    ASSERT_EQ(dlg->fileDialogs.size(), 5u);
    // Each entry is the folder in force before that call, so a confirmed file shows up only in the
    // next shared dialog. The first keeps its trailing slash as set; folders taken from a file
    // have none.
    const QString starts[] = {"/prog/", "/data/lists", "/elsewhere", "/data/lists", "/saved"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(dlg->fileDialogs[i].dir, starts[i]) << i;
    EXPECT_EQ(dlg->fileDialogs[1].filters, QStringList({QStringLiteral("投注列表(.txt)")}));
    // The save in between used other filters, which must not replace those of the open dialog.
    EXPECT_EQ(dlg->fileDialogs[4].filters, QStringList({QStringLiteral("投注列表(.txt)")}));   // as 载入 left it
    // No answer is queued, so this open is cancelled; its filters are kept all the same, unlike
    // the folder.
    state.open(QStringLiteral("载入"), texts);
    state.openAsLeft(QStringLiteral("选择"));
    EXPECT_EQ(dlg->fileDialogs.back().filters, QStringList({QStringLiteral("文本文件(*.txt)")}));
}
