/*
 * Asks the loader for entry points of real probe modules and checks the addresses it hands out,
 * the reasons it gives for a refusal and the folder it looks in. That folder is one setting shared
 * by the tests, so a test that changes it puts the earlier value back when it ends, by ProbeFolder
 * or by a ScopeGuard.
 */
#include "platform/ProgramModule.h"
#include "platform/ScopeGuard.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// Points the loader at the probe modules' folder for one test, then back.
struct ProbeFolder {
    // Read before the constructor's body runs, so it holds the folder from before the change.
    QString before = ProgramModuleFolder();
    ProbeFolder() { SetProgramModuleFolder(QStringLiteral(PROBE_MODULE_DIR)); }
    ~ProbeFolder() { SetProgramModuleFolder(before); }
};

} // namespace

TEST(ProgramModule, FindsAnEntryPointOfAModuleInItsFolderAndKeepsTheModuleLoaded)
{
    ProbeFolder folder;
    QString error;
    auto answer = ProgramModuleFunction<int (*)()>("probe", "corvane_probe_answer", &error);
    ASSERT_NE(answer, nullptr) << error.toStdString();
    EXPECT_EQ(answer(), 42);
    EXPECT_TRUE(error.isEmpty());
    // The error argument may be left out, and a repeated request gives the same address.
    EXPECT_EQ(ProgramModuleFunction<int (*)()>("probe", "corvane_probe_answer"), answer);
}

TEST(ProgramModule, SaysWhyAModuleOrAnEntryPointCannotBeHad)
{
    ProbeFolder folder;
    struct Case {
        const char* module;
        const char* symbol;
        QString said;   // a part of the reason
    };
    // A missing module's reason names the file looked for: "absent" becomes libcorvane_absent.so.
    const Case cases[] = {
        {"probe", "corvane_probe_hidden", QStringLiteral("corvane_probe_hidden")},   // hidden in the module
        {"probe", "no_such_entry", QStringLiteral("no_such_entry")},
        {"absent", "corvane_probe_answer", QStringLiteral("libcorvane_absent.so")},
        // Only a plain word names a module: nothing outside the folder can be reached.
        {"../probe_modules/probe", "corvane_probe_answer", QStringLiteral("模块名无效")},
        {"probe.so", "corvane_probe_answer", QStringLiteral("模块名无效")},
        {"", "corvane_probe_answer", QStringLiteral("模块名无效")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.module) + " " + c.symbol);
        QString error;
        EXPECT_EQ(ProgramModuleSymbol(c.module, c.symbol, &error), nullptr);
        EXPECT_TRUE(error.contains(c.said)) << error.toStdString();
    }
}

TEST(ProgramModule, LooksInTheExecutablesFolderUnlessAFolderIsSet)
{
    const QString before = ProgramModuleFolder();
    ScopeGuard restore([&] { SetProgramModuleFolder(before); });
    // A null string unsets the folder, which brings the default back.
    SetProgramModuleFolder(QString());
    EXPECT_EQ(ProgramModuleFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(ProgramModulePath("charts"), QCoreApplication::applicationDirPath() + QStringLiteral("/libcorvane_charts.so"));
}
