#include "platform/Shell.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// ---------------------------------------------------------------------------------------
// Shell open and process start

bool isOpenableUrl(const QString& url)
{
    const QString text = url.trimmed();
    if (text.isEmpty())
        return false;
    const QUrl u(text, QUrl::TolerantMode);
    if (!u.isValid() || u.isRelative())
        return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !u.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !u.path().isEmpty();
    return false;
}

bool shellOpenUrl(const QString& url)
{
    if (!isOpenableUrl(url))
        return false;
    return QDesktopServices::openUrl(QUrl(url.trimmed(), QUrl::TolerantMode));
}

bool startDetached(const QString& program, const QString& workDir, qint64* pid)
{
    if (program.isEmpty())
        return false;
    // Everything the child needs is made before fork(): after it, in a program with threads, the
    // child may only call what is safe in a signal handler until exec.
    const QByteArray path = QFile::encodeName(program);
    const QByteArray dir = QFile::encodeName(workDir);
    char* const argv[] = {const_cast<char*>(path.constData()), nullptr};
    int report[2];   // the child writes its errno here when it cannot start; exec closes it
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();   // its own session: it outlives us and takes no signal meant for our group
        int error = 0;
        if (!dir.isEmpty() && ::chdir(dir.constData()) != 0)
            error = errno;
        else {
            ::execv(path.constData(), argv);
            error = errno;
        }
        [[maybe_unused]] const ssize_t n = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    ssize_t n;
    do
        n = ::read(report[0], &error, sizeof error);
    while (n < 0 && errno == EINTR);
    ::close(report[0]);
    // The child is ours: it is reaped when it ends, so it never lingers as a defunct process
    // while we run (a double fork would leave that to whatever adopts it). Should we end first,
    // it is adopted as any orphan.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    if (n > 0)
        return false;   // it could not start (and has ended)
    if (pid)
        *pid = child;
    return true;
}

// ---------------------------------------------------------------------------------------
// Clock

namespace {

QMutex& clockMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<QDateTime()>& clockOverride()
{
    static std::function<QDateTime()> clock;
    return clock;
}

}   // namespace

QDateTime nowClock()
{
    std::function<QDateTime()> clock;
    {
        QMutexLocker lock(&clockMutex());
        clock = clockOverride();
    }
    return clock ? clock() : QDateTime::currentDateTime();
}

void setClockForTests(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&clockMutex());
    clockOverride() = std::move(clock);
}

// ---------------------------------------------------------------------------------------
// Working set

void trimWorkingSet()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// ---------------------------------------------------------------------------------------
// Single instance

bool isPrivateFolder(const QString& path, uint owner, bool followLink)
{
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    const int rc = followLink ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st);
    return rc == 0 && S_ISDIR(st.st_mode) && st.st_uid == owner && (st.st_mode & 077) == 0;
}

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr qint64 kMaxRequestBytes = 256;

// The folder of the socket and its lock: the user's runtime folder (XDG_RUNTIME_DIR) when
// it is private, else "corvane-<uid>" in the temporary folder (TMPDIR when set), made here
// with mode 0700. A folder that is not private (another user's, a link, open to others) is
// never used: whoever can write into it could keep the program from starting or answer in
// its place. Empty when neither folder is private.
QString socketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime, ::getuid(), true))
        return QDir::cleanPath(runtime);
    const QString fallback = QDir::cleanPath(QDir::tempPath()) +
                             QStringLiteral("/corvane-%1").arg(static_cast<qulonglong>(::getuid()));
    const QByteArray native = QFile::encodeName(fallback);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    return isPrivateFolder(fallback, ::getuid(), false) ? fallback : QString();
}

// Only a socket file of this user is ever trusted (another user could place one in a
// shared temporary folder to keep the program from starting).
bool ownedByAnotherUser(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.ownerId() != ::getuid();
}

// Connects the socket to the server of that name, unless its socket file is another user's.
bool connectToOurs(QLocalSocket& socket, const QString& name)
{
    if (ownedByAnotherUser(name))
        return false;
    socket.connectToServer(name);
    return socket.waitForConnected(kConnectTimeoutMs);
}

bool someoneListens(const QString& name)
{
    QLocalSocket socket;
    if (!connectToOurs(socket, name))
        return false;
    socket.disconnectFromServer();
    return true;
}

// Two starts at the same moment take turns to check and listen: an advisory lock on a file
// beside the socket (its name and ".start"), held while the object lives and let go by the
// system when the process ends, so a crash leaves nothing stale. Nothing is written to the file,
// so taking the lock never waits for the disk. The file stays: removing it would let a third
// start lock a new file while a second one still waits on the old. (Versions before this one
// locked "<socket>.lock" with a lock file of Qt's; the names differ so that neither waits on the
// other's file.) When the lock cannot be had within the time-out the start goes on, as without
// a lock.
class StartLock {
public:
    StartLock(const QString& path, int timeoutMs)
    {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0)
            return;
        for (int waited = 0; ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && waited < timeoutMs; waited += 10) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~StartLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;

private:
    int fd_ = -1;
};

}   // namespace

SingleInstance::SingleInstance(const QString& caption, QObject* parent)
    : QObject(parent), name_(serverName(caption))
{
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
}

QString SingleInstance::serverName(const QString& caption)
{
    QByteArray key = caption.toUtf8();
    key += '\n';
    key += QByteArray::number(static_cast<qulonglong>(::getuid()));
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(24);
    const QString folder = socketFolder();
    if (folder.isEmpty())
        return QString();
    return folder + QStringLiteral("/single-%1-%2")
                                .arg(static_cast<qulonglong>(::getuid()))
                                .arg(QString::fromLatin1(hash));
}

bool SingleInstance::isPrimary() const
{
    return server_ && server_->isListening();
}

bool SingleInstance::tryBecomePrimary()
{
    if (isPrimary())
        return true;
    if (name_.isEmpty())
        return true;   // no private folder for the guard: run unguarded rather than not at all

    // Two starts at the same moment: the lock lets one of them check and listen at a time.
    const StartLock lock(name_ + QLatin1String(".start"), 3000);

    if (someoneListens(name_))
        return false;

    // The socket is made in the private folder (socketFolder), which alone keeps other users
    // from connecting: no access option, which Qt serves by making, renaming and removing a
    // folder of its own at every start.
    auto* server = new QLocalServer(this);
    bool listening = server->listen(name_);
    if (!listening && server->serverError() == QAbstractSocket::AddressInUseError && !ownedByAnotherUser(name_)) {
        // A socket file remains but nobody answers on it: an instance that ended abnormally.
        QLocalServer::removeServer(name_);
        listening = server->listen(name_);
    }
    if (!listening) {
        // No other instance answers, but the guard cannot be set up: run unguarded.
        delete server;
        return true;
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    while (server_ && server_->hasPendingConnections()) {
        QLocalSocket* socket = server_->nextPendingConnection();
        if (!socket)
            break;
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { handleSocket(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            handleSocket(socket);
            socket->deleteLater();
        });
        handleSocket(socket);
    }
}

void SingleInstance::handleSocket(QLocalSocket* socket)
{
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kMaxRequestBytes).trimmed();
        if (line == "activate") {
            emit activateRequested();
        } else if (line == "ping") {
            if (socket->state() == QLocalSocket::ConnectedState) {
                socket->write("pong\n");
                socket->flush();
            }
        }
    }
    if (socket->bytesAvailable() > kMaxRequestBytes)
        socket->abort();   // not one of our requests
}

bool SingleInstance::sendActivate()
{
    if (name_.isEmpty())
        return false;
    QLocalSocket socket;
    if (!connectToOurs(socket, name_))
        return false;
    socket.write("activate\n");
    socket.flush();
    if (socket.bytesToWrite() > 0)
        socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}

bool SingleInstance::isRunning(const QString& caption, int timeoutMs)
{
    const QString name = serverName(caption);
    if (name.isEmpty() || ownedByAnotherUser(name))
        return false;
    // The kernel takes the connection into the listening socket's queue whether the instance
    // runs its event loop or not; an instance that is stopped or hung counts as running, since
    // it still holds its files. Only a socket nobody listens on (or none at all) means ended.
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(timeoutMs)) {
        socket.abort();
        return true;
    }
    const QLocalSocket::LocalSocketError error = socket.error();
    return error != QLocalSocket::ServerNotFoundError && error != QLocalSocket::ConnectionRefusedError;
}
