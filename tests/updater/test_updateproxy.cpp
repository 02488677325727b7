/*
 * Checks how a proxy list is read and how one is made from the environment. The first test runs a
 * table of lists through the four-argument ParseProxy. The second calls ProxyListText with fixed
 * values, then changes the process's own proxy variables and puts them back at the end.
 */
#include "updater/UpdateProxy.h"

#include <gtest/gtest.h>

TEST(UpdateProxy, ParseProxyPicksTheProtocolsEntry)
{
    const struct {
        const char* list;
        const char* protocol;
        const char* server;
        int port;
    } cases[] = {
        {"http=proxy:8080;https=proxy:8443", "http", "proxy", 8080},
        {"http=proxy:8080;https=proxy:8443", "https", "proxy", 8443},
        {"proxy:3128", "http", "proxy", 3128},
        {"http=proxy", "http", "", 0},            // no port: no proxy
        {"http=proxy:abc", "http", "proxy", 0},   // a port that is not a number
        {"https=secure:8443", "http", "", 0},     // no entry for this protocol
        {"", "http", "", 0},                      // direct connection
    };
    for (const auto& c : cases) {
        // Starting values that no row expects show that both outputs are written even without a
        // match: asking for http in "https=secure:8443" must turn "old" and -1 into "" and 0.
        QString server = QStringLiteral("old");
        int port = -1;
        ParseProxy(QString::fromLatin1(c.protocol), QString::fromLatin1(c.list), server, port);
        EXPECT_EQ(server, QString::fromLatin1(c.server)) << c.list << " / " << c.protocol;
        EXPECT_EQ(port, c.port) << c.list << " / " << c.protocol;
    }
}

TEST(UpdateProxy, TheListIsBuiltFromTheEnvironmentValues)
{
    EXPECT_EQ(ProxyListText(QStringLiteral("http://proxy:8080/"), QStringLiteral("http://user:pw@proxy:8443")),
              QStringLiteral("http=proxy:8080;https=proxy:8443"));
    EXPECT_EQ(ProxyListText(QStringLiteral("proxy:3128"), QString()), QStringLiteral("http=proxy:3128"));
    EXPECT_EQ(ProxyListText(QString(), QString()), QString());

    const QByteArray saved = qgetenv("http_proxy"), savedUpper = qgetenv("HTTP_PROXY"), savedS = qgetenv("https_proxy"),
                     savedSUpper = qgetenv("HTTPS_PROXY");
    qputenv("http_proxy", "http://p.example:3128");
    qunsetenv("HTTP_PROXY");
    qunsetenv("https_proxy");
    qunsetenv("HTTPS_PROXY");
    QString server;
    int port = 0;
    ParseProxy(QStringLiteral("http"), server, port);
    EXPECT_EQ(server, QStringLiteral("p.example"));
    EXPECT_EQ(port, 3128);
    qunsetenv("http_proxy");
    EXPECT_EQ(GetSystemProxy(), QString());
    // A null value means the variable was unset, which differs from set but empty, so it is unset
    // again. The EXPECT checks carry on after a failure, so the restoring below is still reached.
    auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("http_proxy", saved);
    restore("HTTP_PROXY", savedUpper);
    restore("https_proxy", savedS);
    restore("HTTPS_PROXY", savedSUpper);
}
