#pragma once
// The proxy of the updater's fetches. The system's proxy setting is read from the
// environment (http_proxy, https_proxy, or their upper-case forms) and given as a proxy list
// text "http=host:port;https=host:port"; ParseProxy picks the server and port of one
// protocol from such a text. Plain functions; nothing here throws.
#include <QString>

// The list text for these two environment values (each "host:port" or an address such as
// "http://host:port/"; user names, passwords and paths are dropped). Empty when both are.
QString ProxyListText(const QString& httpProxy, const QString& httpsProxy);

// The proxy list of the environment; empty for a direct connection.
QString GetSystemProxy();

// The server and port of one protocol ("http", "https") in a proxy list text: an entry
// "protocol=host:port" of a ";"-separated list, or the whole text when it names one proxy for
// every protocol; a list without an entry for the protocol sets none. Without a ":" no server is set; a port that is not a number is 0.
void ParseProxy(const QString& protocol, const QString& listText, QString& server, int& port);

// The same on GetSystemProxy().
void ParseProxy(const QString& protocol, QString& server, int& port);
