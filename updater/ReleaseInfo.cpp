/*
 * Turns the bytes and texts around an update check into decisions, without widgets or network. A
 * fetched page passes through PageTextLines, which decodes it and reduces markup to visible text,
 * and the resulting lines go to ParseRelease, which reads version and file entries from them as an
 * INI document. Versions from the installed file and from the page both go through
 * NormalizeVersion, so IsNewerVersion meets either dotted numbers or the one unknown marker. The
 * name, folder and address checks are separate predicates that ParseRelease does not call, so its
 * result still holds names and folders exactly as the page gave them.
 */
#include "updater/ReleaseInfo.h"

#include "platform/IniFile.h"
#include "platform/OfflineHtml.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace {

const QString kInfoSection = QString::fromUtf8("程序信息");
const QString kVersionKey = QString::fromUtf8("版本");
const QString kListSection = QString::fromUtf8("更新列表");
const QString kFolderSection = QString::fromUtf8("所在目录");
const QString kLocalSection = QString::fromUtf8("本地文件");
const QString kHashSection = QString::fromUtf8("校验值");

// One number of a version with its leading zeros removed ("007" -> "7", "0" -> "0"), so
// numbers of any length compare without overflow: longer is larger, then by digits.
QString stripZeros(const QString& number)
{
    // Stopping one character before the end keeps a lone zero: "000" becomes "0", not an empty
    // text.
    int i = 0;
    while (i + 1 < number.size() && number[i] == QLatin1Char('0'))
        ++i;
    return number.mid(i);
}

int compareNumbers(const QString& a, const QString& b)
{
    const QString x = stripZeros(a), y = stripZeros(b);
    // With leading zeros gone, "10" beats "9" by length alone; a plain text comparison would put
    // "9" first.
    if (x.size() != y.size())
        return x.size() < y.size() ? -1 : 1;
    return QString::compare(x, y);
}

}   // namespace

QString DecodePage(const QByteArray& body, const QByteArray& contentType)
{
    const QByteArray type = contentType.toLower();
    const int at = type.indexOf("charset=");
    if (at >= 0) {
        QByteArray charset = type.mid(at + 8).trimmed();
        const int end = charset.indexOf(';');
        if (end >= 0)
            charset = charset.left(end).trimmed();
        charset.replace('"', QByteArray());
        if (charset == "utf-8" || charset == "utf8")
            return QString::fromUtf8(body);
        if (charset == "gbk" || charset == "gb2312" || charset == "gb18030")
            return fromGbk(body);
    }
    // Reached without a charset, and also when the header names one not handled above. UTF-8 is
    // tried first because its errors can be detected, which makes GBK the fallback.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return fromGbk(body);
}

QString UnknownVersion()
{
    return QString::fromUtf8("[未知]");
}

QString NormalizeVersion(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    // Trimming comes before the match, so " 3.0.10 " is accepted, while "3.0." or "v3" yields the
    // unknown marker.
    const QString version = text.trimmed();
    return pattern.match(version).hasMatch() ? version : UnknownVersion();
}

int CompareVersions(const QString& a, const QString& b)
{
    const QStringList x = a.split(QLatin1Char('.')), y = b.split(QLatin1Char('.'));
    const qsizetype n = std::max(x.size(), y.size());
    // For "3.0" against "3.0.1" the first two pairs tie, then the padded "0" meets "1" and the
    // result is negative.
    for (qsizetype i = 0; i < n; ++i) {
        const QString p = i < x.size() ? x[i] : QStringLiteral("0");
        const QString q = i < y.size() ? y[i] : QStringLiteral("0");
        if (const int c = compareNumbers(p, q))
            return c;
    }
    return 0;
}

bool IsNewerVersion(const QString& remote, const QString& local)
{
    // The marker must not reach CompareVersions: as a single four-character part it would outrank
    // a first number such as "3" by length and pass for a newer release.
    if (remote == UnknownVersion() || local == UnknownVersion())
        return false;
    return CompareVersions(remote, local) > 0;
}

QString ReadLocalVersion(const QString& updateIniPath)
{
    if (!QFileInfo::exists(updateIniPath))
        return UnknownVersion();
    return NormalizeVersion(IniFile(updateIniPath).readString(kInfoSection, kVersionKey, UnknownVersion()));
}

QStringList VersionFileLines(const QString& version)
{
    return {QString::fromUtf8("[程序信息]"), QString::fromUtf8("版本=") + version};
}

QStringList PageTextLines(const QByteArray& body, const QByteArray& contentType)
{
    QString text = DecodePage(body, contentType);
    // A page served as plain text keeps its lines; anything else that looks like markup is
    // reduced to what a browser would show.
    const bool html = !contentType.toLower().trimmed().startsWith("text/plain") && Qt::mightBeRichText(text);
    if (html)
        text = HtmlVisibleText(text);
    return splitLines(text);
}

ReleaseInfo ParseRelease(const QStringList& lines)
{
    const IniDocument ini(lines);
    static const QRegularExpression hex64(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    ReleaseInfo info;
    info.version = NormalizeVersion(ini.readString(kInfoSection, kVersionKey, UnknownVersion()));
    // The same key is looked up in four sections, so File2 describes one file throughout. A gap
    // ends the list: with File1 and File3 given, only File1 is read.
    for (int n = 1;; ++n) {
        const QString key = QStringLiteral("File%1").arg(n);
        ReleaseFile file;
        file.name = ini.readString(kListSection, key, QString());
        if (file.name.isEmpty())
            break;
        file.folder = ini.readString(kFolderSection, key, QString());
        file.localName = ini.readString(kLocalSection, key, QString());
        if (file.localName.isEmpty())
            file.localName = file.name;
        const QString hash = ini.readString(kHashSection, key, QString());
        // An absent hash and a malformed one both leave sha256 empty; sha256Bad tells them apart.
        if (!hash.isEmpty()) {
            if (hex64.match(hash).hasMatch())
                file.sha256 = hash.toLower();
            else
                file.sha256Bad = true;
        }
        info.files.append(file);
    }
    return info;
}

bool IsSafeName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
        // The category test adds the control characters from 0x80 to 0x9F, which the two numeric
        // tests miss.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool SplitSafeFolder(const QString& folder, QStringList& parts)
{
    parts.clear();
    QString text = folder;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (text.isEmpty())
        return true;
    // Only one separator is dropped: "data\skins/" gives "data" and "skins", but "data//" keeps an
    // empty last part, which IsSafeName refuses.
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    parts = text.split(QLatin1Char('/'));   // a leading "/" gives an empty first part
    for (const QString& part : parts) {
        if (!IsSafeName(part))
            return false;
    }
    return true;
}

bool IsAllowedAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    const QString host = url.host().toLower();
    // The host must match whole, so "localhost.example" over http is refused; the port is not
    // examined.
    return scheme == QLatin1String("http") && (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"));
}

QString JoinAddress(const QString& base, const QString& tail)
{
    const QString b = base.trimmed();
    return b.endsWith(QLatin1Char('/')) ? b + tail : b + QLatin1Char('/') + tail;
}

QString FileAddress(const QString& updateFolder, const QString& name)
{
    // Encoding turns "a b#1.zip" into "a%20b%231.zip", so "#" cannot start a fragment. The encoded
    // bytes are ASCII, so fromLatin1 loses nothing.
    return JoinAddress(updateFolder, QString::fromLatin1(QUrl::toPercentEncoding(name)));
}
