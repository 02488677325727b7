/*
 * Loads the program's main settings from an INI file, saves them again, and keeps a version text
 * in a file of its own. Reading tolerates bad values: an index out of range or a blank edit falls
 * back to its default, while one unreadable colour resets most of the distribution settings
 * together. ReadMainSettings and WriteMainSettings have to agree on section and key names, since
 * nothing else ties them together.
 */
#include "draws/Settings.h"

#include "platform/IniFile.h"

#include "corvane_config.h"

#include <QFileInfo>
#include <optional>

namespace {

// A value outside 0 to count - 1 is replaced by the default and not moved to the nearest end: with
// count 8, a stored 9 gives def, not 7.
int readIndex(const IniDocument& ini, const char* section, const char* key, int def, int count)
{
    const int v = ini.readInteger(QString::fromLatin1(section), QString::fromLatin1(key), def);
    return (v >= 0 && v < count) ? v : def;
}

// Thrown by readColour and caught inside ReadMainSettings, so callers never see it.
struct ColourFailure {};

// A missing key gives the default; a key present with a text that is not a colour (an
// empty text included) fails the block.
quint32 readColour(const IniDocument& ini, const QString& key, quint32 def)
{
    const std::optional<quint32> c = ini.readColour(QStringLiteral("FB"), key, def);
    if (!c)
        throw ColourFailure{};
    return *c;
}

// Text of blanks only counts as missing. Other text is returned as stored, with its outer blanks.
QString readEdit(const IniDocument& ini, const char* section, const char* key, const char* def)
{
    const QString v = ini.readString(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(def));
    return v.trimmed().isEmpty() ? QString::fromLatin1(def) : v;
}

} // namespace

MainSettings ReadMainSettings(const QString& path)
{
    // Without a file, the caller gets the defaults set by MainSettings itself.
    MainSettings s;
    if (!QFileInfo::exists(path))
        return s;
    const IniDocument ini = IniFile(path).load();
    // An untouched instance that supplies the default colours, both for missing keys and for the
    // reset below.
    const MainSettings design;
    try {
        s.fbRed = readIndex(ini, "FB", "Red", 1, kRedBandItems);
        s.fbBlue = readIndex(ini, "FB", "Blue", 0, kBlueBandItems);
        s.redOrder = readIndex(ini, "FB", "ST", 0, kRedOrderItems);
        // Not range-checked here, so it can be negative or past the last scheme. Code that uses it
        // must test it against the list, as the red tab does before selecting an item.
        s.RedSchemeIndex = ini.readInteger(QStringLiteral("FB"), QStringLiteral("SA"), 0);
        s.linePointCount = readIndex(ini, "CT", "PC", 0, kPointCountItems);
        s.selfSort = ini.readString(QStringLiteral("FB"), QStringLiteral("SS"), QString());
        s.RedColor1 = readColour(ini, QStringLiteral("RedColor1"), design.RedColor1);
        s.RedColor2 = readColour(ini, QStringLiteral("RedColor2"), design.RedColor2);
        s.BlueColor1 = readColour(ini, QStringLiteral("blueColor1"), design.BlueColor1);
        s.BlueColor2 = readColour(ini, QStringLiteral("blueColor2"), design.BlueColor2);
    } catch (const ColourFailure&) {
        // One bad colour undoes values that were read correctly: a broken blueColor2 also discards
        // RedColor1 and the custom list. RedSchemeIndex and linePointCount are not reset, and they
        // keep the file's values because they are read before the first colour.
        s.fbRed = 1;
        s.fbBlue = 0;
        s.RedColor1 = design.RedColor1;
        s.RedColor2 = design.RedColor2;
        s.BlueColor1 = design.BlueColor1;
        s.BlueColor2 = design.BlueColor2;
        s.redOrder = 0;
        s.selfSort.clear();
    }
    // From here on the values lie outside the try block, so they are read from the file even after
    // a colour failure.
    s.hot1 = readEdit(ini, "HC", "H1", "6");
    s.hot2 = readEdit(ini, "HC", "H2", "2");
    s.hot3 = readEdit(ini, "HC", "H3", "6");
    s.frqIssues = readEdit(ini, "FT", "V", "10");
    // Indexes 0 to 8 map to keys U1 to U9. WriteMainSettings does not write these keys.
    for (int i = 0; i < 9; ++i)
        s.Urls[i] = ini.readString(QStringLiteral("URLs"), QStringLiteral("U%1").arg(i + 1), QString());
    s.ExitBoxShow = ini.readString(QStringLiteral("ExitBox"), QStringLiteral("Show"), QStringLiteral("0"));
    s.BallPadLayout = readIndex(ini, "Rtype", "atype", 0, kPadLayouts);
    return s;
}

void WriteMainSettings(const QString& path, const MainSettings& s)
{
    IniFile ini(path);
    // All values are written inside one update call, on one document.
    ini.update([&](IniDocument& e) {
        const QString fb = QStringLiteral("FB");
        e.writeInteger(fb, QStringLiteral("Red"), s.fbRed);
        e.writeInteger(fb, QStringLiteral("Blue"), s.fbBlue);
        e.writeInteger(fb, QStringLiteral("ST"), s.redOrder);
        // The custom list is trimmed on saving, whereas the edit texts below are written as they
        // stand.
        e.writeString(fb, QStringLiteral("SS"), s.selfSort.trimmed());
        e.writeInteger(fb, QStringLiteral("SA"), s.RedSchemeIndex);
        // Colours are stored as text, which readColour must be able to parse at the next start.
        e.writeString(fb, QStringLiteral("RedColor1"), colourToText(s.RedColor1));
        e.writeString(fb, QStringLiteral("RedColor2"), colourToText(s.RedColor2));
        e.writeString(fb, QStringLiteral("blueColor1"), colourToText(s.BlueColor1));
        e.writeString(fb, QStringLiteral("blueColor2"), colourToText(s.BlueColor2));
        e.writeString(QStringLiteral("HC"), QStringLiteral("H1"), s.hot1);
        e.writeString(QStringLiteral("HC"), QStringLiteral("H2"), s.hot2);
        e.writeString(QStringLiteral("HC"), QStringLiteral("H3"), s.hot3);
        e.writeString(QStringLiteral("FT"), QStringLiteral("V"), s.frqIssues);
        e.writeInteger(QStringLiteral("CT"), QStringLiteral("PC"), s.linePointCount);
        e.writeString(QStringLiteral("ExitBox"), QStringLiteral("Show"), s.ExitBoxShow);
        e.writeInteger(QStringLiteral("Rtype"), QStringLiteral("atype"), s.BallPadLayout);
    });
}

QString GetVersionText()
{
    // CORVANE_VERSION has to be a string literal, because QStringLiteral works at compile time.
    return QStringLiteral(CORVANE_VERSION);
}

void WriteVersionFile(const QString& path)
{
    const IniFile file(path);
    const QString section = QString::fromUtf8("程序信息"), key = QString::fromUtf8("版本");
    if (file.valueExists(section, key) && file.readString(section, key, QString()) == GetVersionText())
        return;   // it says so already (every start but the first after an install or an update)
    // Reached when the key is missing or holds a different version text.
    file.writeString(section, key, GetVersionText());
}
