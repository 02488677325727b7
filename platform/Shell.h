#pragma once
// Shell open, process start, working-set trim and the single-instance guard.
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QSocketNotifier;

// True for an address the shell may open: an absolute http or https address with a host,
// or a mailto address. Everything else (file:, javascript:, relative paths, ...) is refused.
bool isOpenableUrl(const QString& url);

// Opens the address in the user's browser or mail program. Refuses (returns false, opens
// nothing) every address isOpenableUrl refuses; false also when the desktop cannot open it.
bool shellOpenUrl(const QString& url);

// Opens one of the maker's pages (an address the build set) in the user's browser. With none set,
// the box `unset` (caption "提示") says so and nothing opens. False when nothing was opened. The
// main program's items and the updater's picture alike.
bool OpenMakerPage(const QString& url, const QString& unset);

// Starts the program on its own, without arguments, in workDir, in a session of its own, so it
// outlives us. False when it cannot start. While we run, the event loop reaps it as soon as it ends
// (it never stays behind as a defunct process). `pid`, when given, receives its process id.
bool startDetached(const QString& program, const QString& workDir, qint64* pid = nullptr);

// Hands memory the process no longer uses back to the system.
void trimWorkingSet();

// True when path is a folder (a link to one only when followLink) owned by `owner` that
// neither its group nor others may read, write or enter.
bool isPrivateFolder(const QString& path, uint owner, bool followLink);

// One instance per user: the first instance listens on a local (AF_UNIX stream) socket whose
// name is derived from the main window's caption and the user; a later start finds it, asks it to
// come to the front and ends. The protocol is one line per request: "activate\n" (no answer) and
// "ping\n" (answered with "pong\n"). Plain POSIX sockets watched by the event loop: the start
// loads no network library.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& caption, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket for a caption: a full path in the user's own runtime folder, its file name
    // made of safe characters only. The folder is XDG_RUNTIME_DIR when that is private (see
    // isPrivateFolder), else "corvane-<uid>" in the temporary folder (TMPDIR when set),
    // created with mode 0700 when missing and used only while private. Empty when neither
    // folder is private: the program then runs without the guard. The lock that orders two
    // starts lies beside the socket. A socket file owned by another user is never trusted
    // nor removed.
    static QString serverName(const QString& caption);

    // Becomes the primary instance (listening) unless another instance runs (see isRunning: one
    // that takes the connection, or whose queue of connections stays full for a second). A
    // socket file left behind by an instance that ended abnormally is removed and taken over.
    bool tryBecomePrimary();
    bool isPrimary() const;

    // Asks the primary instance to come to the front. False when none could be reached.
    bool sendActivate();

    // Whether an instance with this caption is running: one takes the connection, whether it
    // answers or not (a stopped, busy or hung instance still runs), or its socket is too busy to
    // take one within timeoutMs. False only when nobody listens on the socket (none, or one
    // left by an instance that has ended) or it is another user's.
    static bool isRunning(const QString& caption, int timeoutMs = 2000);

signals:
    void activateRequested();

private:
    struct Peer;

    void acceptPeers();
    void readPeer(Peer* peer);
    void dropPeer(Peer* peer);
    void closeListener();

    QString name_;
    int listenFd_ = -1;
    quint64 socketDevice_ = 0;   // the socket file made by listening, removed only while it is ours
    quint64 socketInode_ = 0;
    QSocketNotifier* acceptNotifier_ = nullptr;
    std::vector<std::unique_ptr<Peer>> peers_;   // connections taken, until they close
};
