#pragma once
// The download of one web page (the daily import's draw-history page), made by the program's
// module "net" (draws/net/, libcorvane_net.so) with Qt Network: the module, Qt Network and what
// it pulls in (Kerberos, the proxy library) are loaded at the first download, never at start.
// Plain data and a pure virtual class only: no Qt Network type crosses this header.
#include <QByteArray>
#include <QUrl>
#include <QtGlobal>
#include <functional>

// How a download ended.
struct PageDownloadEnd {
    bool failed = false;      // the transfer ended in an error (no connection, refused, an HTTP error status)
    bool answered = false;    // the server answered with an HTTP status, an error page included
    QByteArray contentType;   // its Content-Type header
    QByteArray tail;          // the last of the page, not handed to `received` before
};

// What a download reports, on the thread that started it, from its event loop. After cancel()
// nothing more is reported.
struct PageDownloadEvents {
    std::function<void(qint64 length)> announced;        // the headers came: Content-Length, -1 when none
    std::function<void(const QByteArray& part)> received;   // the next part of the page
    std::function<void(const PageDownloadEnd& end)> ended;  // once, at the end
};

class PageDownloader {
public:
    virtual ~PageDownloader() = default;
    // Starts to fetch url (GET), through the system's proxy settings, following at most five
    // redirects, none from https to http. One download at a time: a new one cancels the last.
    virtual void start(const QUrl& url, PageDownloadEvents events) = 0;
    // Drops the running download, if any.
    virtual void cancel() = 0;
};

// The module and its one entry point, which makes a downloader the caller owns.
inline constexpr char kNetModule[] = "net";
inline constexpr char kNewPageDownloader[] = "corvane_new_page_downloader";
using NewPageDownloaderFn = PageDownloader* (*)();
