/*
 * Registers the recorder for each listed scheme and unregisters it on destruction; in between,
 * QDesktopServices calls open by name, which appends the address.
 */
#include "tests/support/url_recorder.h"

namespace {
const char* const kSchemes[] = {"http", "https", "mailto", "file", "javascript", "ftp"};
}

UrlRecorder::UrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlRecorder::open(const QUrl& url)
{
    opened << url.toString();
}
