// A program folder that cannot be written (a read-only mount): the program says so as it
// starts, naming the folder and the system's reason, and every failed write names its reason.
#include "main_window_fixture.h"

#include "draws/Settings.h"
#include "platform/TextFile.h"
#include "tests/platform/FullDisk.h"

#include <cerrno>

TEST(ReadOnlyProgramFolder, IsSaidAtTheStartAndTheCloseSaysWhyTheSettingsWereNotWritten)
{
    MainWindowOverFolder s;
    ReadOnlyFolder readOnly(s.folder.path());
    if (!readOnly.ok())
        GTEST_SKIP() << readOnly.skipReason();
    const QString reason = qt_error_string(EROFS);

    ASSERT_TRUE(s.create());   // the program starts all the same
    s.show();
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("程序目录无法写入：") + s.folder.path() + QStringLiteral("\r\n（") + reason
                                         + QStringLiteral("）\r\n\r\n软件的设置、方案和投注列表都无法保存到这个目录。"));
    EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("Corvane"));
    EXPECT_EQ(s.dlg->shown[0].icon, MsgIcon::Warning);
    EXPECT_GT(s.w->drawTables().drawCount(), 0);

    s.dlg->shown.clear();
    s.w->settings().ExitBoxShow = QStringLiteral("1");
    EXPECT_TRUE(s.w->close());
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text,
              QStringLiteral("无法写入文件：") + s.folder.path() + QStringLiteral("DrenloSet.ini（") + reason + QStringLiteral("）"));
    EXPECT_EQ(s.dlg->shown[0].icon, MsgIcon::Error);
}

TEST(ReadOnlyProgramFolder, IsSaidAtTheStartAlsoWhenTheVersionFileNeedsNoWrite)
{
    // Every start after the first finds this version in update.ini and writes nothing there.
    MainWindowOverFolder s;
    writeTextLines(s.folder.path() + QStringLiteral("update.ini"),
                   {QString::fromUtf8("[程序信息]"), QString::fromUtf8("版本=") + GetVersionText()});
    ReadOnlyFolder readOnly(s.folder.path());
    if (!readOnly.ok())
        GTEST_SKIP() << readOnly.skipReason();
    ASSERT_TRUE(s.create());
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("程序目录无法写入：") + s.folder.path() + QStringLiteral("\r\n（")
                                         + qt_error_string(EROFS) + QStringLiteral("）\r\n\r\n软件的设置、方案和投注列表都无法保存到这个目录。"));
    s.dlg->messageAnswers.push_back(BtnYes);
    s.w->close();
}

TEST(ReadOnlyProgramFolder, AWritableFolderStartsWithoutAWord)
{
    OpenMainWindow s;
    EXPECT_TRUE(s.dlg->shown.empty());
    EXPECT_TRUE(QFileInfo::exists(s.folder.path() + QStringLiteral("update.ini")));
}
