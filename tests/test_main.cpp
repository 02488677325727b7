// Test entry: a QApplication on the offscreen platform, then every GoogleTest case. The program's
// modules are taken from the build's program folder.
#include "platform/ProgramModule.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SetProgramModuleFolder(QStringLiteral(CORVANE_PROGRAM_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
