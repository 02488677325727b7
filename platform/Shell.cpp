#include "platform/Shell.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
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

bool OpenMakerPage(const QString& url, const QString& unset)
{
    if (url.trimmed().isEmpty()) {
        showMessage(unset, QStringLiteral("提示"), MsgIcon::Information);
        return false;
    }
    return shellOpenUrl(url);
}

namespace {

// The child is ours: it is reaped when it ends, so it never lingers as a defunct process while we
// run (a double fork would leave that to whatever adopts it, which may never reap it). The event
// loop hears its end: a process descriptor becomes readable when the process ends; where the
// system has none, the loop asks twice a second. Should we end first, it is adopted as any orphan.
void reapWhenEnded(pid_t child)
{
    const auto reaped = [child] {
        int status = 0;
        pid_t r;
        do
            r = ::waitpid(child, &status, WNOHANG);
        while (r < 0 && errno == EINTR);
        return r != 0;   // ended and reaped, or no longer ours
    };
    QObject* app = QCoreApplication::instance();
    if (!app || reaped())
        return;
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    if (fd >= 0) {
        auto* ended = new QSocketNotifier(fd, QSocketNotifier::Read, app);
        QObject::connect(ended, &QSocketNotifier::activated, ended, [ended, fd, reaped] {
            reaped();
            ended->setEnabled(false);
            ::close(fd);
            ended->deleteLater();
        });
        return;
    }
    auto* poll = new QTimer(app);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, reaped] {
        if (reaped())
            poll->deleteLater();
    });
    poll->start(500);
}

}   // namespace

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
    reapWhenEnded(child);
    if (n > 0)
        return false;   // it could not start (and has ended)
    if (pid)
        *pid = child;
    return true;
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
constexpr qsizetype kMaxRequestBytes = 256;
// Connections the kernel queues for the primary before it takes them (as Qt's local server did).
constexpr int kListenBacklog = 50;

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

// The address of the socket file. False for a path too long for one, with the bound Qt's local
// sockets use (room for two more bytes), so that every version of both programs agrees on which
// socket names work: an older one neither listens on nor reaches such a name.
bool socketAddress(const QString& path, sockaddr_un& addr)
{
    const QByteArray native = QFile::encodeName(path);
    addr = sockaddr_un{};
    addr.sun_family = AF_UNIX;
    if (native.isEmpty() || static_cast<size_t>(native.size()) + 2 > sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, native.constData(), static_cast<size_t>(native.size()));
    return true;
}

// What a connection to the socket of an instance found.
enum class Reach {
    Connected,       // an instance took it (whether it will answer or not)
    NobodyListens,   // no socket file, or one nobody listens on (its instance has ended)
    Busy,            // its queue of connections stayed full until the time-out
    Unreachable,     // any other refusal (the file is not ours to connect to, ...)
};

// Connects to the socket at path, trying again while its queue is full until timeoutMs has
// passed. *fd receives the connected socket (non-blocking) when Connected.
Reach connectTo(const QString& path, int timeoutMs, int* fd)
{
    *fd = -1;
    sockaddr_un addr;
    if (!socketAddress(path, addr))
        return Reach::NobodyListens;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0)
            return Reach::Unreachable;
        if (::connect(s, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
            *fd = s;
            return Reach::Connected;
        }
        const int error = errno;
        ::close(s);
        switch (error) {
        case ENOENT:
        case ECONNREFUSED:
        case EINVAL:
            return Reach::NobodyListens;
        case EAGAIN:   // the queue is full: the instance is busy; try again
        case EINTR:
            break;
        default:
            return Reach::Unreachable;
        }
        if (deadline.hasExpired())
            return Reach::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::clamp<qint64>(deadline.remainingTime(), 0, 10)));
    }
}

// Another instance runs on the socket: it takes the connection, or its queue stays full (an
// instance that is busy is not to be replaced by a second one).
bool anotherInstanceRuns(const QString& name)
{
    if (ownedByAnotherUser(name))
        return false;
    int fd = -1;
    const Reach reach = connectTo(name, kConnectTimeoutMs, &fd);
    if (fd >= 0)
        ::close(fd);
    return reach == Reach::Connected || reach == Reach::Busy;
}

// Writes the whole of text to the non-blocking socket, waiting at most timeoutMs for room.
void sendAll(int fd, const QByteArray& text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.constData() + sent, static_cast<size_t>(text.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno != EAGAIN || deadline.hasExpired())
            return;
        pollfd pfd{fd, POLLOUT, 0};
        ::poll(&pfd, 1, static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 0, timeoutMs)));
    }
}

// A listening socket at path (non-blocking), or -1 with the reason in *error.
int listenOn(const QString& path, int* error)
{
    sockaddr_un addr;
    if (!socketAddress(path, addr)) {
        *error = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = errno;
        return -1;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        *error = errno;
        ::close(fd);
        return -1;
    }
    if (::listen(fd, kListenBacklog) != 0) {
        *error = errno;
        ::close(fd);
        ::unlink(addr.sun_path);
        return -1;
    }
    return fd;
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

// A connection the primary instance has taken: its requests are read as they come.
struct SingleInstance::Peer {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QByteArray pending;   // what has come of the next request line
};

SingleInstance::SingleInstance(const QString& caption, QObject* parent)
    : QObject(parent), name_(serverName(caption))
{
}

SingleInstance::~SingleInstance()
{
    while (!peers_.empty())
        dropPeer(peers_.back().get());
    closeListener();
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
    return listenFd_ >= 0;
}

bool SingleInstance::tryBecomePrimary()
{
    if (isPrimary())
        return true;
    if (name_.isEmpty())
        return true;   // no private folder for the guard: run unguarded rather than not at all

    // Two starts at the same moment: the lock lets one of them check and listen at a time.
    const StartLock lock(name_ + QLatin1String(".start"), 3000);

    if (anotherInstanceRuns(name_))
        return false;

    // The socket is made in the private folder (socketFolder), which alone keeps other users
    // from connecting.
    int error = 0;
    int fd = listenOn(name_, &error);
    if (fd < 0 && error == EADDRINUSE && !ownedByAnotherUser(name_)) {
        // A socket file remains but nobody answers on it: an instance that ended abnormally.
        ::unlink(QFile::encodeName(name_).constData());
        fd = listenOn(name_, &error);
    }
    if (fd < 0)
        return true;   // no other instance answers, but the guard cannot be set up: run unguarded
    struct stat st {};
    if (::lstat(QFile::encodeName(name_).constData(), &st) == 0) {
        socketDevice_ = static_cast<quint64>(st.st_dev);
        socketInode_ = static_cast<quint64>(st.st_ino);
    }
    listenFd_ = fd;
    acceptNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(acceptNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
    return true;
}

void SingleInstance::closeListener()
{
    if (listenFd_ < 0)
        return;
    delete acceptNotifier_;
    acceptNotifier_ = nullptr;
    ::close(listenFd_);
    listenFd_ = -1;
    // The socket file goes with the instance, unless another has since put its own in its place.
    const QByteArray native = QFile::encodeName(name_);
    struct stat st {};
    if (::lstat(native.constData(), &st) == 0 && static_cast<quint64>(st.st_dev) == socketDevice_ &&
        static_cast<quint64>(st.st_ino) == socketInode_)
        ::unlink(native.constData());
}

void SingleInstance::acceptPeers()
{
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK && acceptNotifier_) {
                // Out of descriptors or the like: the connection stays queued; look again in a
                // second rather than at once and forever.
                acceptNotifier_->setEnabled(false);
                QTimer::singleShot(1000, acceptNotifier_, [n = acceptNotifier_] { n->setEnabled(true); });
            }
            return;
        }
        auto peer = std::make_unique<Peer>();
        peer->fd = fd;
        peer->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        Peer* p = peer.get();
        connect(peer->notifier, &QSocketNotifier::activated, this, [this, p] { readPeer(p); });
        peers_.push_back(std::move(peer));
    }
}

void SingleInstance::readPeer(Peer* peer)
{
    // Everything that has come is read and its requests taken out before any is acted on, so a
    // handler that runs the event loop finds this connection in order (or already gone).
    bool closed = false;    // the peer has closed (or the connection failed)
    bool refused = false;   // it sent what is not one of our requests
    std::vector<bool> requests;   // in order: true for "activate", false for "ping"
    char chunk[512];
    for (int round = 0; round < 64 && !closed && !refused; ++round) {
        const ssize_t n = ::read(peer->fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        peer->pending.append(chunk, n);
        qsizetype lineEnd;
        while ((lineEnd = peer->pending.indexOf('\n')) >= 0) {
            const QByteArray line = peer->pending.left(lineEnd).trimmed();
            peer->pending.remove(0, lineEnd + 1);
            if (line == "activate")
                requests.push_back(true);
            else if (line == "ping")
                requests.push_back(false);
        }
        refused = peer->pending.size() > kMaxRequestBytes;
    }
    if (!closed) {
        for (const bool activate : requests) {
            if (!activate)
                sendAll(peer->fd, "pong\n", 0);   // never waits: a peer that reads no answer loses it
        }
    }
    if (closed || refused)
        dropPeer(peer);
    for (const bool activate : requests) {
        if (activate)
            emit activateRequested();
    }
}

void SingleInstance::dropPeer(Peer* peer)
{
    const auto it = std::find_if(peers_.begin(), peers_.end(), [peer](const auto& p) { return p.get() == peer; });
    if (it == peers_.end())
        return;
    peer->notifier->setEnabled(false);
    peer->notifier->deleteLater();   // it may be the one whose signal runs now
    ::close(peer->fd);
    peers_.erase(it);
}

bool SingleInstance::sendActivate()
{
    if (name_.isEmpty() || ownedByAnotherUser(name_))
        return false;
    int fd = -1;
    if (connectTo(name_, kConnectTimeoutMs, &fd) != Reach::Connected)
        return false;
    sendAll(fd, "activate\n", kConnectTimeoutMs);
    ::close(fd);
    return true;
}

bool SingleInstance::isRunning(const QString& caption, int timeoutMs)
{
    const QString name = serverName(caption);
    if (name.isEmpty() || ownedByAnotherUser(name))
        return false;
    // The kernel takes the connection into the listening socket's queue whether the instance
    // runs its event loop or not; an instance that is stopped or hung counts as running, since
    // it still holds its files, and so does one whose queue stays full. Only a socket nobody
    // listens on (or none at all) means ended.
    int fd = -1;
    const Reach reach = connectTo(name, timeoutMs, &fd);
    if (fd >= 0)
        ::close(fd);
    return reach != Reach::NobodyListens;
}
