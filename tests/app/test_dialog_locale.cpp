// The standard dialogs speak Chinese with the rest of the interface: the file dialog that 载入...
// opens writes a file's date and size in the Chinese locale, as the program's translations set it.
#include "main_window_fixture.h"
#include "platform/Translations.h"
#include "tests/support/file_dialog_answer.h"

#include <QDateTime>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>

TEST(DialogLocale, TheFileDialogWritesDatesAndSizesInChinese)
{
    const QLocale before;
    QTranslator* translator = installQtTranslations();   // as the program's entry does
    OpenMainWindow s;
    QFile file(s.folder.path() + QStringLiteral("a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(897, 'x'));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 18), QTime(6, 15)), QFileDevice::FileModificationTime));
    file.close();

    setDialogBackend(nullptr);   // the real dialogs
    QString size, date;
    whenFileDialogShows([&](QFileDialog* dlg) {
        auto* view = dlg->findChild<QTreeView*>(QStringLiteral("treeView"));   // the detail view
        ASSERT_NE(view, nullptr);
        auto row = [&](int column) {
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(root); ++r)
                if (view->model()->index(r, 0, root).data().toString() == QStringLiteral("a.txt"))
                    return view->model()->index(r, column, root).data().toString();
            return QString();
        };
        (void)QTest::qWaitFor([&] { return !row(1).isEmpty() && !row(3).isEmpty(); }, 5000);
        size = row(1);
        date = row(3);
        dlg->reject();
    });
    QAction* load = menuItem(*s.w, QStringLiteral("投注管理(&L)"), QStringLiteral("载入..."));
    ASSERT_NE(load, nullptr);
    load->trigger();
    setDialogBackend(nullptr);

    EXPECT_EQ(date.toStdString(), "2026/12/18 06:15");
    EXPECT_EQ(size.toStdString(), "897 字节");

    QLocale::setDefault(before);
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
