// The standard dialogs speak Chinese with the rest of the interface: the file dialog that 载入...
// opens writes a file's date and size in the Chinese locale, as the program's translations set it,
// every size in Chinese units, and shows the whole date in its list.
#include "main_window_fixture.h"
#include "platform/Translations.h"
#include "tests/support/file_dialog_answer.h"

#include <QDateTime>
#include <QLocale>
#include <QTranslator>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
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
    // Files of a kibibyte and more, beside it.
    const std::pair<const char*, qint64> larger[] = {{"b.txt", 105472}, {"c.txt", 1024}, {"d.txt", 5 * 1024 * 1024 + 300000}};
    for (const auto& [name, bytes] : larger) {
        QFile f(s.folder.path() + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(bytes));
    }

    // Qt keeps the list's column widths of the last file dialog in the user's settings: the dialog
    // here starts from none.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    setDialogBackend(nullptr);   // the real dialogs
    QString size, date;
    QStringList largerSizes;
    bool dateInSight = false;
    int dateRoom = 0, dateWidth = 0;
    whenFileDialogShows([&](QFileDialog* dlg) {
        auto* view = dlg->findChild<QTreeView*>(QStringLiteral("treeView"));   // the detail view
        ASSERT_NE(view, nullptr);
        auto row = [&](int column, const QString& name = QStringLiteral("a.txt")) {
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(root); ++r)
                if (view->model()->index(r, 0, root).data().toString() == name)
                    return view->model()->index(r, column, root).data().toString();
            return QString();
        };
        (void)QTest::qWaitFor([&] { return !row(1).isEmpty() && !row(3).isEmpty() && !row(1, QStringLiteral("d.txt")).isEmpty(); },
                              5000);
        size = row(1);
        date = row(3);
        for (const auto& [name, bytes] : larger)
            largerSizes << row(1, QString::fromLatin1(name));
        // The date's cell is in sight, and wide enough for the whole text beside its margins.
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            if (view->model()->index(r, 0, root).data().toString() == QStringLiteral("a.txt")) {
                const QRect cell = view->visualRect(view->model()->index(r, 3, root));
                const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
                dateInSight = view->viewport()->rect().contains(cell);
                dateRoom = cell.width() - 2 * margin;
                dateWidth = view->fontMetrics().horizontalAdvance(date);
            }
        dlg->reject();
    });
    QAction* load = menuItem(*s.w, QStringLiteral("投注管理(&L)"), QStringLiteral("载入..."));
    ASSERT_NE(load, nullptr);
    load->trigger();
    setDialogBackend(nullptr);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));

    EXPECT_EQ(date.toStdString(), "2026/12/18 06:15");
    EXPECT_EQ(size.toStdString(), "897 字节");
    EXPECT_EQ(largerSizes, (QStringList{QStringLiteral("103.00 千字节"), QStringLiteral("1.00 千字节"), QStringLiteral("5.29 兆字节")}));
    EXPECT_TRUE(dateInSight);
    EXPECT_GE(dateRoom, dateWidth);

    QLocale::setDefault(before);
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
