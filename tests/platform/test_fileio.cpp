#include "platform/AppError.h"
#include "platform/FileIO.h"
#include "platform/ReadAtFile.h"
#include "platform/ScopeGuard.h"
#include "tests/support/changing_files.h"
#include "tests/support/folder_syncs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <csignal>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "FullDisk.h"

namespace {

QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

}   // namespace

TEST(SaveFile, ReplacesTheFileOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Killed.txt");
    writeFileBytes(path, "old\r\n");
    EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n"));

    {
        SaveFile file(path);
        file.write("01-02-03-04-05-06+07\r\n");
    }   // never committed: nothing changes
    EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n"));
    EXPECT_EQ(filesIn(dir), QStringList{"Killed.txt"});

    SaveFile file(path);
    file.write("01-02-", 6);
    file.write(QByteArray("03\r\n"));
    file.commit();
    EXPECT_EQ(readFileBytes(path), QByteArray("01-02-03\r\n"));
    EXPECT_EQ(filesIn(dir), QStringList{"Killed.txt"});

    EXPECT_THROW(readFileBytes(dir.filePath("missing.txt")), AppError);
    EXPECT_THROW(writeFileBytes(dir.filePath("no/folder/x.txt"), "x"), AppError);
}

TEST(SaveFile, FullDiskKeepsTheOldFileAndThrowsBeforeTheRename)
{
    // One byte too many, many blocks, and bytes refused only in the last write.
    const struct {
        const char* name;
        int blocks;
        int blockSize;
    } cases[] = {{"one byte over", 1, 1001}, {"many blocks", 50, 700}, {"last block", 2, 600}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Killed.txt");
        writeFileBytes(path, "old\r\n");
        {
            FullDisk full(1000);
            ASSERT_TRUE(full.ok());
            try {
                SaveFile file(path);
                for (int i = 0; i < c.blocks; ++i)
                    file.write(QByteArray(c.blockSize, 'x'));
                file.commit();
                ADD_FAILURE() << c.name << ": no error";
            } catch (const AppError& e) {
                EXPECT_TRUE(e.message().contains(path)) << c.name;
            }
        }
        EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n")) << c.name;
        EXPECT_EQ(filesIn(dir), QStringList{"Killed.txt"}) << c.name;
    }
}

TEST(SaveFile, ReallyFullFileSystemKeepsTheOldFileAndThrows)
{
    // Bytes that fit a write buffer (refused only when it is flushed) and bytes that do not,
    // with and without the sync before the rename.
    const struct {
        const char* name;
        int bytes;
        bool sync;
    } cases[] = {{"22 bytes", 22, true}, {"300 lines", 300 * 22, true}, {"2 MB", 2 << 20, true},
                 {"22 bytes, no sync", 22, false}, {"2 MB, no sync", 2 << 20, false}};
    for (const auto& c : cases) {
        FullFileSystem fs(4096);
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        const QString path = fs.filePath("list.txt");
        writeFileBytes(path, "old\r\n");
        ASSERT_TRUE(fs.fill()) << c.name;
        try {
            SaveFile file(path, c.sync ? SaveFile::Sync::Yes : SaveFile::Sync::No);
            file.write(QByteArray(c.bytes, '7'));
            file.commit();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(path)) << c.name;
        }
        EXPECT_THROW(writeFileBytes(path, QByteArray(c.bytes, '7')), AppError) << c.name;
        EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n")) << c.name;
        EXPECT_EQ(fs.files(), QStringList{"list.txt"}) << c.name;
        // With room again the same writer succeeds.
        fs.unfill();
        SaveFile file(path, c.sync ? SaveFile::Sync::Yes : SaveFile::Sync::No);
        file.write(QByteArray(c.bytes, '7'));
        file.commit();
        EXPECT_EQ(readFileBytes(path), QByteArray(c.bytes, '7')) << c.name;
        EXPECT_EQ(fs.files(), QStringList{"list.txt"}) << c.name;
    }
}

TEST(SaveFile, KeepsTheModeOfTheFileItReplacesAndWritesThroughALink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Matrix.txt");
    writeFileBytes(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    writeFileBytes(path, "new");
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser);
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    writeFileBytes(link, "through");
    EXPECT_EQ(readFileBytes(path), QByteArray("through"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(SaveFile, ANewFileCanBeGivenItsPermissionsAReplacedOneKeepsItsOwn)
{
    // The mode bits only (the "User" flags say what this process may do, which differs for root).
    using P = QFileDevice;
    const P::Permissions mode = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup | P::ExeGroup
                                | P::ReadOther | P::WriteOther | P::ExeOther;
    const P::Permissions user = P::ReadOwner | P::WriteOwner;                                              // rw-------
    const P::Permissions run = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup
                               | P::ReadOther | P::ExeOther;                                               // rwxr-xr-x
    const P::Permissions readOnly = P::ReadOwner | P::ReadGroup | P::ReadOther;                            // r--r--r--
    QTemporaryDir dir;
    const struct {
        const char* name;
        bool exists;             // a file with user permissions is there before
        P::Permissions given;
        P::Permissions expected;
    } cases[] = {
        {"new, run bits", false, run, run},
        {"new, read only", false, readOnly, readOnly},
        {"replaced", true, run, user},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        if (c.exists) {
            writeFileBytes(path, "old");
            ASSERT_TRUE(QFile::setPermissions(path, user));
        }
        SaveFile file(path);
        file.setNewFilePermissions(c.given);
        file.write("new");
        file.commit();
        EXPECT_EQ(readFileBytes(path), QByteArray("new")) << c.name;
        EXPECT_EQ(QFile::permissions(path) & mode, c.expected) << c.name;
    }
}

TEST(SaveFile, NamesTheFileItReplacesWithLinksFollowed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Matrix.txt");
    writeFileBytes(path, "old");
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(SaveFile(link).target(), path);
    EXPECT_EQ(SaveFile(dir.filePath("new.txt")).target(), dir.filePath("new.txt"));
    EXPECT_EQ(filesIn(dir).size(), 2);   // nothing left behind
}

namespace {

// A save that a process began and never finished: a child process makes a SaveFile of the
// target, writes into it and is killed (kill -9) before commit(), as a crash or a power cut
// ends a save. Returns false when the child could not be started.
bool killedSave(const QString& target, const QByteArray& bytes)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::close(ready[0]);
        SaveFile file(target);
        file.write(bytes);
        [[maybe_unused]] const ssize_t n = ::write(ready[1], "x", 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char c = 0;
    const bool wrote = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return wrote;
}

QStringList temporariesOf(const QTemporaryDir& dir, const QString& name)
{
    return QDir(dir.path()).entryList({name + QStringLiteral(".cvtmp-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

}   // namespace

TEST(SaveFile, ASaveKilledMidWayLeavesOneFileBesideItsTargetAtMost)
{
    // Each save killed before its end leaves its temporary file; the next save of the same
    // target takes it away first, so there is never more than one.
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    writeFileBytes(path, "old\r\n");
    const auto beside = [&] {
        return QDir(dir.path()).entryList({QStringLiteral("list.txt?*")}, QDir::Files | QDir::Hidden | QDir::System).size();
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(killedSave(path, QByteArray(100000, '7')));
        EXPECT_EQ(beside(), 1) << "after killed save " << i + 1;
    }
    writeFileBytes(path, "new\r\n");
    EXPECT_EQ(beside(), 0);
    EXPECT_EQ(readFileBytes(path), QByteArray("new\r\n"));
}

TEST(SaveFile, ASaveRemovesOnlyTheLeftOversOfItsOwnTarget)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    writeFileBytes(path, "old\r\n");
    ASSERT_TRUE(killedSave(path, "left over"));
    const QStringList leftOver = temporariesOf(dir, "list.txt");
    ASSERT_EQ(leftOver.size(), 1);
    // Files the writer did not make, or made for another target, that look alike.
    const QStringList others = {"list.txt.bak", "list.txt.1", "list.txt.cvtmp-ABCDEF", "list.txt.cvtmp-abc12",
                                "list.txt.cvtmp-abc1234", "other.txt.cvtmp-abc123", "xlist.txt.cvtmp-abc123",
                                "list.txt.cvtmp-abc123.txt"};
    for (const QString& name : others)
        writeFileBytes(dir.filePath(name), name.toUtf8());
    ASSERT_TRUE(QDir(dir.path()).mkdir("list.txt.cvtmp-dir123"));                                       // a folder
    ASSERT_TRUE(QFile::link(dir.filePath("list.txt.bak"), dir.filePath("list.txt.cvtmp-lnk123")));     // a link
    writeFileBytes(dir.filePath("list.txt.cvtmp-usr123"), "another user's");
    ASSERT_EQ(::chown(QFile::encodeName(dir.filePath("list.txt.cvtmp-usr123")).constData(), 65534, 65534), 0);

    writeFileBytes(path, "new\r\n");
    EXPECT_EQ(readFileBytes(path), QByteArray("new\r\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(leftOver[0])));
    EXPECT_TRUE(QFileInfo(dir.filePath("list.txt.cvtmp-lnk123")).isSymLink());
    for (const QString& name : others)
        EXPECT_EQ(readFileBytes(dir.filePath(name)), name.toUtf8()) << name.toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("list.txt.cvtmp-dir123")).isDir());
    EXPECT_EQ(readFileBytes(dir.filePath("list.txt.cvtmp-usr123")), QByteArray("another user's"));
}

TEST(SaveFile, ATemporaryFileThatALiveSaveHoldsIsNeverRemoved)
{
    // A save of the same target in progress on another thread (as a BackgroundJob commits the
    // bet list) and one in another process: a save that starts and ends meanwhile leaves both
    // alone, and both end as they should.
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    writeFileBytes(path, "old\r\n");

    auto held = std::make_unique<SaveFile>(path);
    held->write("from the live save\r\n");

    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    const QString other = dir.filePath("list.txt");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(go[1]);
        ::close(done[0]);
        int status = 1;
        try {
            SaveFile file(other);
            file.write("from the other process\r\n");
            [[maybe_unused]] ssize_t n = ::write(done[1], "r", 1);   // ready
            char c = 0;
            n = ::read(go[0], &c, 1);
            file.commit();
            status = 0;
        } catch (...) {
        }
        ::_exit(status);
    }
    ::close(go[0]);
    ::close(done[1]);
    bool reaped = false;
    const ScopeGuard reap([&] {   // however the test ends, the other process goes
        ::close(go[1]);
        ::close(done[0]);
        if (!reaped) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
    });
    char c = 0;
    ASSERT_EQ(::read(done[0], &c, 1), 1);
    ASSERT_EQ(temporariesOf(dir, "list.txt").size(), 2);

    writeFileBytes(path, "in between\r\n");
    EXPECT_EQ(temporariesOf(dir, "list.txt").size(), 2);
    EXPECT_EQ(readFileBytes(path), QByteArray("in between\r\n"));

    bool committed = false;
    std::thread commit([&] {
        try {
            held->commit();
            committed = true;
        } catch (const AppError&) {
        }
    });
    commit.join();
    EXPECT_TRUE(committed);
    EXPECT_EQ(readFileBytes(path), QByteArray("from the live save\r\n"));
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    int status = -1;
    ::waitpid(child, &status, 0);
    reaped = true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFileBytes(path), QByteArray("from the other process\r\n"));
    EXPECT_TRUE(temporariesOf(dir, "list.txt").isEmpty());
}

TEST(SaveFile, AFailedWriteNamesTheFileAndTheSystemsReason)
{
    const struct {
        const char* what;
        int error;   // what the system says
    } cases[] = {{"no such folder", ENOENT}, {"a folder at the target", EISDIR}, {"read-only file system", EROFS},
                 {"no room left", ENOSPC}};
    QStringList skipped;
    for (const auto& c : cases) {
        QTemporaryDir dir;
        FullFileSystem fs(1024);
        QString path = dir.filePath("list.txt");
        if (c.error == ENOENT)
            path = dir.filePath("missing/list.txt");
        if (c.error == EISDIR) {
            ASSERT_TRUE(QDir(dir.path()).mkdir("list.txt"));
        }
        if (c.error == EROFS || c.error == ENOSPC) {
            if (!fs.ok()) {
                skipped << QString::fromLatin1(c.what);
                continue;
            }
            path = fs.filePath("list.txt");
            writeFileBytes(path, "old\r\n");
            ASSERT_TRUE(c.error == EROFS ? fs.makeReadOnly() : fs.fill()) << c.what;
        }
        const QString reason = qt_error_string(c.error);
        try {
            writeFileBytes(path, QByteArray(4096, '7'));
            ADD_FAILURE() << c.what << ": no error";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.reason(), reason) << c.what;
            EXPECT_EQ(e.message(), QStringLiteral("无法写入文件：") + path + QStringLiteral("（") + reason + QStringLiteral("）"))
                << c.what;
        }
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << "not tried (" << skipped.join(", ").toStdString() << "): " << FullFileSystem(16).skipReason();
}

// A save shown as done outlasts a power cut: after the rename the folder is synced, before
// commit() returns, so the new name is on disk too. A scratch save (Sync::No) syncs nothing.
TEST(SaveFile, SyncsTheFolderAfterTheRenameBeforeCommitReturns)
{
    for (const SaveFile::Sync sync : {SaveFile::Sync::Yes, SaveFile::Sync::No}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.txt");
        writeFileBytes(path, "old\r\n");
        std::vector<FolderSync> folderSyncs;
        {
            const FolderSyncWatch watch(path);
            SaveFile file(path, sync);
            file.write(QByteArray("new\r\n"));
            file.commit();
            folderSyncs = watch.syncs();
        }
        struct stat folder {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &folder), 0);
        if (sync == SaveFile::Sync::No) {
            EXPECT_TRUE(folderSyncs.empty());
            continue;
        }
        ASSERT_EQ(folderSyncs.size(), 1u);
        EXPECT_EQ(folderSyncs[0].dev, folder.st_dev);
        EXPECT_EQ(folderSyncs[0].ino, folder.st_ino);
        EXPECT_EQ(folderSyncs[0].fileThen, QByteArray("new\r\n"));   // after the rename
    }
}

// Every failed read names the system's reason; what is no regular file is refused before it is
// opened (a pipe nobody writes to never makes the reader wait, one with a writer gives nothing);
// a file whose size says nothing of its length (/proc) reads as changed.
TEST(ReadFile, NamesWhyAFileCannotBeReadAndReadsOnlyRegularFiles)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath("secret.txt");
    writeFileBytes(secret, "01-02-03-04-05-06+07\r\n");
    ASSERT_TRUE(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString pipePath = dir.filePath("pipe.txt");
    struct Case {
        const char* what;
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {"a folder", dir.path(), qt_error_string(EISDIR)},
        {"a missing file", dir.filePath("missing.txt"), qt_error_string(ENOENT)},
        {"a file the user may not read", secret, qt_error_string(EACCES)},
        {"a pipe nobody writes to", pipePath, QStringLiteral("是管道，不是普通文件")},
        {"a pipe with a writer", pipePath, QStringLiteral("是管道，不是普通文件")},
        {"a device", QStringLiteral("/dev/null"), QStringLiteral("是设备，不是普通文件")},
        {"/proc/self/status", QStringLiteral("/proc/self/status"), QStringLiteral("文件在读取过程中被改动")},
    };
    for (const Case& c : cases) {
        const std::string what = c.what;
        std::optional<Pipe> pipe;
        if (what == "a pipe nobody writes to")
            pipe.emplace(pipePath, std::nullopt);
        if (what == "a pipe with a writer")
            pipe.emplace(pipePath, QByteArray("01-02-03-04-05-06+07\r\n"));
        // A user who may not read the file (the test may run with every right).
        const int fsuid = what == "a file the user may not read" ? ::setfsuid(65534) : -1;
        try {
            const QByteArray bytes = readFileBytes(c.path);
            ADD_FAILURE() << what << ": read " << bytes.size() << " bytes";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("无法读取文件：") + c.path + QStringLiteral("（") + c.reason + QStringLiteral("）"))
                << what;
        }
        if (fsuid >= 0)
            ::setfsuid(uid_t(fsuid));
        if (pipe) {
            EXPECT_FALSE(pipe->opened()) << what;
        }
    }
}

// What is read is the file as it was opened: a file cut short or grown while it is read, or
// written over (its modification time changes), says so instead of giving a mix.
TEST(ReadFile, AFileChangedWhileReadSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    const QByteArray mine(100000, '1'), other(100000, '2');
    for (const char* how : {"cut", "written over", "grown"}) {
        writeFileBytes(path, mine);
        const std::string kind = how;
        ChangeWhileRead change(path, 50000,
                               kind == "cut"            ? ChangeWhileRead::cutAt(50000)
                               : kind == "written over" ? ChangeWhileRead::overwrite(0, other)
                                                        : ChangeWhileRead::overwrite(100000, "3"));
        const auto read = change.beforeRead();
        const ReadAtFile file(path);
        try {
            QByteArray bytes(qsizetype(file.size()), Qt::Uninitialized);
            for (uint64_t at = 0; at < file.size(); at += 10000) {
                read(at);
                file.readAt(bytes.data() + at, 10000, at);
            }
            file.checkUnchanged();
            ADD_FAILURE() << how << ": read whole";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("无法读取文件：") + path + QStringLiteral("（文件在读取过程中被改动）")) << how;
        }
        EXPECT_TRUE(change.done()) << how;
    }
}
