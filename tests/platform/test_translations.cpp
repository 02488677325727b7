// Qt's own texts in Chinese: the file dialog, the standard buttons and the edit menus.
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// True as soon as one UTF-16 unit lies in U+4E00 to U+9FFF, so mixed text such as "txt 文件" passes,
// while an empty text or Latin letters alone do not.
bool hasChinese(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

}   // namespace

TEST(Translations, QtsOwnDialogTextsAreChinese)
{
    QTranslator* translator = installQtTranslations();
    ASSERT_NE(translator, nullptr) << "qtbase_zh_CN.qm is missing (package qt6-translations-l10n)";
    {
        // Built after the translator is installed, and destroyed at the end of the block before it
        // is removed.
        QFileDialog dlg(nullptr, QStringLiteral("打开"));
        // A native dialog would have none of the Qt child widgets looked up by name below.
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        QStringList texts;
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            auto* label = dlg.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(label, nullptr) << name;
            texts << label->text();
        }
        auto* box = dlg.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        for (const QString& text : texts)
            EXPECT_TRUE(hasChinese(text)) << text.toStdString();
    }
    // The kinds of the files the dialog lists.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QString::fromUtf8("文件夹"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "%1 File").arg(QStringLiteral("txt")), QString::fromUtf8("txt 文件"));
    // The caller owns the translator; it is taken out so that later tests in the process do not
    // get its texts.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
