/*
 * Turns the environment's proxy settings into one list text and reads a single protocol's server
 * and port back out. The three-argument ParseProxy rebuilds that text through GetSystemProxy on
 * each call and passes it to the four-argument one. No state is kept between calls.
 */
#include "updater/UpdateProxy.h"

#include <QProcessEnvironment>

namespace {

// "http://user:pw@host:3128/" -> "host:3128".
QString hostPort(QString value)
{
    value = value.trimmed();
    // The scheme goes first, or the slash search below would cut the text to "http:".
    const int scheme = value.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        value = value.mid(scheme + 3);
    const int slash = value.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        value = value.left(slash);
    // The last @ counts, so "u:p@w@host:3128" still gives "host:3128".
    const int at = value.lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        value = value.mid(at + 1);
    return value;
}

QString environmentValue(const QProcessEnvironment& env, const QString& name)
{
    const QString lower = env.value(name);
    // A variable set to nothing counts as unset.
    return lower.isEmpty() ? env.value(name.toUpper()) : lower;
}

}   // namespace

QString ProxyListText(const QString& httpProxy, const QString& httpsProxy)
{
    QStringList entries;
    const QString http = hostPort(httpProxy), https = hostPort(httpsProxy);
    if (!http.isEmpty())
        entries << QStringLiteral("http=") + http;
    if (!https.isEmpty())
        entries << QStringLiteral("https=") + https;
    return entries.join(QLatin1Char(';'));
}

QString GetSystemProxy()
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    return ProxyListText(environmentValue(env, QStringLiteral("http_proxy")),
                         environmentValue(env, QStringLiteral("https_proxy")));
}

void ParseProxy(const QString& protocol, const QString& listText, QString& server, int& port)
{
    // Cleared before listText is read, so server must not be the same string.
    server.clear();
    port = 0;
    QString text = listText;
    if (text.isEmpty())
        return;
    // The "=" keeps "http" from matching an "https=" entry.
    const QString entry = protocol + QLatin1Char('=');
    const int at = text.indexOf(entry, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        text = text.mid(at + entry.size());
        const int end = text.indexOf(QLatin1Char(';'));
        if (end >= 0)
            text = text.left(end);
    } else if (text.contains(QLatin1Char('='))) {
        return;   // a list of entries for other protocols only
    }
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return;
    bool ok = false;
    const int number = text.mid(colon + 1).trimmed().toInt(&ok);
    // Port 70000 becomes 0, yet server is still filled in below.
    port = ok && number > 0 && number <= 65535 ? number : 0;
    server = text.left(colon).trimmed();
}

void ParseProxy(const QString& protocol, QString& server, int& port)
{
    ParseProxy(protocol, GetSystemProxy(), server, port);
}
