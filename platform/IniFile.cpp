/*
 * Reads and edits INI text line by line in GBK, and converts colours to and from the text stored
 * there. IniDocument keeps two lists in step: lines_ holds the decoded text, raw_ the bytes each
 * line was read from; a null raw_ entry marks a line the program wrote, which toBytes encodes
 * anew, while the others go back byte for byte. IniIndex copies a document's sections under a hash
 * of their names for repeated lookups. IniFile parses the file again for each read, and each write
 * passes through update, which loads, changes and rewrites the whole file. A read takes an
 * unreadable file as empty, an update lets the error out.
 */
#include "platform/IniFile.h"

#include "platform/AppError.h"
#include "platform/FileIO.h"
#include "platform/TextFile.h"

#include <QFileInfo>

#include <array>

// ---------------------------------------------------------------------------------------
// Colours

namespace {

// One row of the name table. colourFromText searches it by name and colourToText by value, both
// from the top.
struct NamedColour {
    const char* name;
    quint32 value;
};

// Marks an index as a system colour; toQColor takes the low byte back out as the position in
// kSystemRgb.
constexpr quint32 sys(quint32 index) { return colours::clSystemColor | index; }

// In the toolkit's own order; a value that has two names is written with the first.
constexpr std::array<NamedColour, 52> kColourNames{{
    {"clBlack", colours::clBlack},
    {"clMaroon", colours::clMaroon},
    {"clGreen", colours::clGreen},
    {"clOlive", colours::clOlive},
    {"clNavy", colours::clNavy},
    {"clPurple", colours::clPurple},
    {"clTeal", colours::clTeal},
    {"clGray", colours::clGray},
    {"clSilver", colours::clSilver},
    {"clRed", colours::clRed},
    {"clLime", colours::clLime},
    {"clYellow", colours::clYellow},
    {"clBlue", colours::clBlue},
    {"clFuchsia", colours::clFuchsia},
    {"clAqua", colours::clAqua},
    {"clWhite", colours::clWhite},
    {"clMoneyGreen", colours::clMoneyGreen},
    {"clSkyBlue", colours::clSkyBlue},
    {"clCream", colours::clCream},
    {"clMedGray", colours::clMedGray},
    {"clActiveBorder", sys(10)},
    {"clActiveCaption", sys(2)},
    {"clAppWorkSpace", sys(12)},
    {"clBackground", sys(1)},
    {"clBtnFace", sys(15)},
    {"clBtnHighlight", sys(20)},
    {"clBtnShadow", sys(16)},
    {"clBtnText", sys(18)},
    {"clCaptionText", sys(9)},
    {"clDefault", colours::clDefault},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clGrayText", sys(17)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clHotLight", sys(26)},
    {"clInactiveBorder", sys(11)},
    {"clInactiveCaption", sys(3)},
    {"clInactiveCaptionText", sys(19)},
    {"clInfoBk", sys(24)},
    {"clInfoText", sys(23)},
    {"clMenu", sys(4)},
    {"clMenuBar", sys(30)},
    {"clMenuHighlight", sys(29)},
    {"clMenuText", sys(7)},
    {"clNone", colours::clNone},
    {"clScrollBar", sys(0)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clWindowText", sys(8)},
}};

// The classic desktop scheme's system colours (RGB), by system colour index 0..30.
constexpr std::array<quint32, 31> kSystemRgb{{
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x0078D7, 0xF0F0F0,
}};

// The blank and all control characters count, tabs and line ends among them; wider Unicode spaces
// do not.
bool isBlank(QChar c)
{
    return c.unicode() <= 0x20;
}

// Text of blanks alone gives an empty string: b reaches e, and the second loop has nothing left to
// do.
QString trimBlanks(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

}   // namespace

// Takes an optional sign, then decimal digits or hex digits after "$" or "0x". The whole text must
// fit: "12a", a lone sign and a bare "$" give no value, so callers can fall back to their default.
std::optional<int> parseIniInteger(const QString& text)
{
    const QString t = trimBlanks(text);
    qsizetype i = 0;
    const qsizetype n = t.size();
    bool negative = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && t[i] == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && t[i] == QLatin1Char('0') && (t[i + 1] == QLatin1Char('x') || t[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // Nothing after the sign or the hex prefix, or an empty text.
    if (i >= n)
        return std::nullopt;
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = t[i].unicode();
        int digit;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
        // Tested at each digit, so value stays far inside 64 bits however long the text is. The
        // decimal limit is one above the largest int, because "-2147483648" has to pass here.
        if (value > (hex ? qint64(0xFFFFFFFF) : qint64(2147483648LL)))
            return std::nullopt;
    }
    // Hex is read as a 32-bit pattern: "$FFFFFFFF" gives -1 and "$80000000" the least int. A minus
    // sign negates within 32 bits, so "-$10" gives -16.
    if (hex) {
        quint32 u = static_cast<quint32>(value);
        if (negative)
            u = 0u - u;
        return static_cast<int>(u);
    }
    if (negative)
        return static_cast<int>(-value);
    // Without a minus sign 2147483648 does not fit an int; the loop let it through for the
    // negative case.
    if (value > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(value);
}

// A name is tried first, in any letter case, then a number. On failure tcolor keeps the value it
// had.
bool colourFromText(const QString& text, quint32& tcolor)
{
    const QString t = trimBlanks(text);
    for (const NamedColour& c : kColourNames) {
        if (t.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) {
            tcolor = c.value;
            return true;
        }
    }
    const std::optional<int> v = parseIniInteger(t);
    if (!v)
        return false;
    // The int's bits are taken over unchanged, so a negative number such as -1 becomes 0xFFFFFFFF.
    tcolor = static_cast<quint32>(*v);
    return true;
}

// A value without a name becomes "$" and eight upper-case hex digits, for instance "$00ABCDEF",
// which colourFromText reads back to the same value.
QString colourToText(quint32 tcolor)
{
    for (const NamedColour& c : kColourNames)
        if (c.value == tcolor)
            return QLatin1String(c.name);
    return QStringLiteral("$%1").arg(tcolor, 8, 16, QLatin1Char('0')).toUpper();
}

// Plain colours hold red in the lowest byte and blue in the third: 0x0000FF is pure red. clNone
// becomes transparent and clDefault an invalid QColor, which a caller can test with isValid().
QColor toQColor(quint32 tcolor)
{
    if (tcolor == colours::clNone)
        return QColor(Qt::transparent);
    if (tcolor == colours::clDefault)
        return QColor();
    // kSystemRgb has its bytes the other way round, red highest, hence the different shifts. Index
    // 13 holds 0x0078D7: red 0, green 0x78, blue 0xD7. An index past the table gives black.
    if ((tcolor & 0xFF000000u) == colours::clSystemColor) {
        const quint32 index = tcolor & 0xFFu;
        const quint32 rgb = index < kSystemRgb.size() ? kSystemRgb[index] : 0u;
        return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                      static_cast<int>(rgb & 0xFF));
    }
    return QColor(static_cast<int>(tcolor & 0xFF), static_cast<int>((tcolor >> 8) & 0xFF),
                  static_cast<int>((tcolor >> 16) & 0xFF));
}

// Alpha is dropped and the top byte stays 0, so this does not undo toQColor for a system colour,
// clNone or clDefault: a system colour comes back as the plain colour it was shown in.
quint32 fromQColor(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return (static_cast<quint32>(c.blue()) << 16) | (static_cast<quint32>(c.green()) << 8) |
           static_cast<quint32>(c.red());
}

// ---------------------------------------------------------------------------------------
// Parsing one line

namespace {

// A section header: "[name]" (text after ']' is ignored; a missing ']' takes the rest).
bool sectionOfLine(const QString& line, QString* name)
{
    const QString t = trimBlanks(line);
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        close = t.size();
    // With "[ A ] x" close is 4, so the three characters after '[' are taken and trimmed to "A".
    // With "[AB" close is the length 3, which gives "AB".
    if (name)
        *name = trimBlanks(t.mid(1, close - 1));
    return true;
}

// Takes off one outer pair of quotes: a lone quote stays as it is, and two quotes with nothing
// between them give an empty value.
QString unquote(const QString& value)
{
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        return value.mid(1, value.size() - 2);
    return value;
}

// A key line: "name=value" outside comments; name and value trimmed, the value unquoted.
bool keyOfLine(const QString& line, QString* key, QString* value)
{
    // A ';' makes a comment only at the start of the trimmed line; further on it belongs to the
    // name or value.
    const QString t = trimBlanks(line);
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    // The first '=' divides the line, so "a=b=c" is key "a" with value "b=c". A line without '='
    // or without a name before it is no key.
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    const QString k = trimBlanks(t.left(eq));
    if (k.isEmpty())
        return false;
    if (key)
        *key = k;
    // Trimming comes before unquoting, so blanks inside the quotes are kept.
    if (value)
        *value = unquote(trimBlanks(t.mid(eq + 1)));
    return true;
}

// The one rule for comparing section and key names in IniDocument. The hash of IniName has to
// agree with it, or IniIndex would miss names that this finds.
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Refuses names that would not read back as written: ']' would end a section name early, '=' would
// cut a key, a leading ';' or '[' would turn the key line into something else, and a line end
// would split it. The trimmed form is tested because writeString stores that form.
void checkNames(const QString& section, const QString& key)
{
    const QString s = trimBlanks(section);
    const QString k = trimBlanks(key);
    if (s.isEmpty() || s.contains(QLatin1Char(']')) || s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')))
        throw AppError(QStringLiteral("无效的配置节名：%1").arg(section));
    if (k.isEmpty() || k.contains(QLatin1Char('=')) || k.contains(QLatin1Char('\r')) || k.contains(QLatin1Char('\n')) ||
        k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')))
        throw AppError(QStringLiteral("无效的配置项名：%1").arg(key));
}

}   // namespace

// ---------------------------------------------------------------------------------------
// IniDocument

int IniDocument::findSection(const QString& section) const
{
    // The first header of that name wins; a later section of the same name is reached by name only
    // once the earlier one has gone.
    const QString wanted = trimBlanks(section);
    QString name;
    for (int i = 0; i < lines_.size(); ++i)
        if (sectionOfLine(lines_[i], &name) && sameName(name, wanted))
            return i;
    return -1;
}

// Index one past the section's last line: the next header, or the number of lines. Comments and
// blank lines before that header belong to this section.
int IniDocument::sectionEnd(int header) const
{
    int i = header + 1;
    while (i < lines_.size() && !sectionOfLine(lines_[i], nullptr))
        ++i;
    return i;
}

// Looks only in the first section of that name and stops at its first matching key. A result whose
// line is negative means not found, which is what the callers test.
IniDocument::KeyPos IniDocument::findKey(const QString& section, const QString& key) const
{
    KeyPos pos;
    const int header = findSection(section);
    if (header < 0)
        return pos;
    const QString wanted = trimBlanks(key);
    const int end = sectionEnd(header);
    QString k, v;
    // k and v are reused from line to line; they hold this line's texts only when keyOfLine
    // returned true.
    for (int i = header + 1; i < end; ++i) {
        if (keyOfLine(lines_[i], &k, &v) && sameName(k, wanted)) {
            pos.line = i;
            pos.value = v;
            return pos;
        }
    }
    return pos;
}

// A key that is there with nothing after '=' gives an empty string, not def.
QString IniDocument::readString(const QString& section, const QString& key, const QString& def) const
{
    const KeyPos pos = findKey(section, key);
    return pos.line >= 0 ? pos.value : def;
}

int IniDocument::readInteger(const QString& section, const QString& key, int def) const
{
    const KeyPos pos = findKey(section, key);
    if (pos.line < 0)
        return def;
    // A value that is no integer counts as missing: "12a" gives def.
    return parseIniInteger(pos.value).value_or(def);
}

// Any number other than 0 is true. Words are not understood, so "true" gives def.
bool IniDocument::readBool(const QString& section, const QString& key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

// Three outcomes: a missing key gives def, a readable value its colour, and a value that is no
// colour gives nullopt, so the caller can tell a bad entry from an absent one.
std::optional<quint32> IniDocument::readColour(const QString& section, const QString& key, quint32 def) const
{
    const KeyPos pos = findKey(section, key);
    if (pos.line < 0)
        return def;
    quint32 c = 0;
    if (!colourFromText(pos.value, c))
        return std::nullopt;
    return c;
}

// A header with no key under it counts as no section.
bool IniDocument::sectionExists(const QString& section) const
{
    return !readSection(section).isEmpty();
}

bool IniDocument::valueExists(const QString& section, const QString& key) const
{
    return findKey(section, key).line >= 0;
}

// Key names in file order, spelled as in the file; a key that stands twice is listed twice.
QStringList IniDocument::readSection(const QString& section) const
{
    QStringList keys;
    const int header = findSection(section);
    if (header < 0)
        return keys;
    const int end = sectionEnd(header);
    QString k;
    for (int i = header + 1; i < end; ++i)
        if (keyOfLine(lines_[i], &k, nullptr))
            keys.append(k);
    return keys;
}

QStringList IniDocument::readSectionValues(const QString& section) const
{
    QStringList pairs;
    const int header = findSection(section);
    if (header < 0)
        return pairs;
    const int end = sectionEnd(header);
    QString k, v;
    // The pair is put together again from the parsed parts, so a line with blanks around '=' and a
    // quoted value comes out without either.
    for (int i = header + 1; i < end; ++i)
        if (keyOfLine(lines_[i], &k, &v))
            pairs.append(k + QLatin1Char('=') + v);
    return pairs;
}

// Names in file order, a repeated section as often as its header stands there, sections without
// keys included.
QStringList IniDocument::readSections() const
{
    QStringList names;
    QString name;
    for (const QString& line : lines_)
        if (sectionOfLine(line, &name))
            names.append(name);
    return names;
}

// One pass over the lines, in place of a search for each section. Sections of the same name stay
// separate entries.
std::vector<IniDocument::SectionValues> IniDocument::readAllSections() const
{
    std::vector<SectionValues> out;
    QString name, k, v;
    for (const QString& line : lines_) {
        // Key lines above the first header belong to no section and are left out.
        if (sectionOfLine(line, &name))
            out.push_back({name, {}});
        else if (!out.empty() && keyOfLine(line, &k, &v))
            out.back().keys.emplace_back(k, v);
    }
    return out;
}

// Changes the key in place if it exists, else adds it to the section, else adds the section at the
// end. Bad names throw before anything is changed.
void IniDocument::writeString(const QString& section, const QString& key, const QString& value)
{
    checkNames(section, key);
    QString v = value;
    // The pair goes first, so that "a\r\nb" becomes "a b" with one blank; the two single
    // replacements would give two.
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));

    const KeyPos pos = findKey(section, key);
    if (pos.line >= 0) {
        // The key keeps the spelling it has in the file, whatever letter case the caller used.
        QString existingKey;
        keyOfLine(lines_[pos.line], &existingKey, nullptr);
        const QString changed = existingKey + QLatin1Char('=') + v;
        // An equal line keeps its raw bytes. The whole line is compared, so writing "1" over "a =
        // 1" does rewrite it, as "a=1".
        if (changed != lines_[pos.line]) {
            lines_[pos.line] = changed;
            // Null bytes tell toBytes to encode the new text; with the old bytes left here the
            // change would never reach the file.
            raw_[pos.line] = QByteArray();
        }
        return;
    }
    const QString newLine = trimBlanks(key) + QLatin1Char('=') + v;
    const int header = findSection(section);
    if (header >= 0) {
        int at = sectionEnd(header);
        // The new key goes above the blank lines that end the section. For "[A]", "x=1", "", "[B]"
        // the end is 3 and at becomes 2, which leaves the blank line before "[B]".
        while (at - 1 > header && trimBlanks(lines_[at - 1]).isEmpty())
            --at;
        lines_.insert(at, newLine);
        raw_.insert(at, QByteArray());
        return;
    }
    // One blank line sets the new section apart, unless the document is empty or already ends with
    // one.
    if (!lines_.isEmpty() && !trimBlanks(lines_.last()).isEmpty())
        appendLine(QString());
    appendLine(QLatin1Char('[') + trimBlanks(section) + QLatin1Char(']'));
    appendLine(newLine);
}

void IniDocument::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniDocument::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Written by name where the colour has one, otherwise in hex; readColour understands both.
void IniDocument::writeColour(const QString& section, const QString& key, quint32 tcolor)
{
    writeString(section, key, colourToText(tcolor));
}

// Unlike the reads, this takes in all sections of that name, with the comments and blank lines up
// to the next header. Each turn removes at least the header found, so the loop ends.
void IniDocument::eraseSection(const QString& section)
{
    for (int header = findSection(section); header >= 0; header = findSection(section)) {
        const int end = sectionEnd(header);
        lines_.remove(header, end - header);
        raw_.remove(header, end - header);
    }
}

// Removes the line that findKey finds and leaves the header, even if no key remains. A second line
// with the same key in that section stays and is the one read from then on.
void IniDocument::deleteKey(const QString& section, const QString& key)
{
    const KeyPos pos = findKey(section, key);
    if (pos.line >= 0) {
        // Both lists lose the same index; otherwise later lines would be written with another
        // line's bytes.
        lines_.removeAt(pos.line);
        raw_.removeAt(pos.line);
    }
}

void IniDocument::clear()
{
    lines_.clear();
    raw_.clear();
}

// The null entry keeps raw_ as long as lines_ and marks the line as new.
void IniDocument::appendLine(const QString& line)
{
    lines_.append(line);
    raw_.append(QByteArray());
}

IniDocument IniDocument::fromBytes(const QByteArray& bytes)
{
    // Split as splitLines does (CR LF, LF, CR). GBK's trail bytes are never CR or LF, so the
    // bytes of one line are exactly the bytes of one decoded line.
    IniDocument doc;
    GbkDecoder gbk;
    const char* const data = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype p = 0;
    while (p < n) {
        const qsizetype start = p;
        while (p < n && data[p] != '\r' && data[p] != '\n')
            ++p;
        const qsizetype contentEnd = p;
        // CR LF together, a lone CR and a lone LF each end one line: "a\r\r\nb" gives "a", an
        // empty line and "b". A line end at the very end of the data starts no further line.
        if (p < n && data[p] == '\r')
            ++p;
        if (p < n && data[p] == '\n')
            ++p;
        doc.lines_.append(gbk.decode(data + start, contentEnd - start));
        // The bytes include the line end, so toBytes can give back whichever kind the file used.
        // At least one byte was consumed, so the entry is not null and cannot be taken for a
        // changed line.
        doc.raw_.append(QByteArray(data + start, p - start));
    }
    return doc;
}

QByteArray IniDocument::toBytes() const
{
    QByteArray out;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QByteArray& raw = raw_[i];
        // isNull and not isEmpty: null is the mark for a line set by the program, which gets GBK
        // text and CR LF.
        if (raw.isNull()) {
            out += toGbk(lines_[i]);
            out += "\r\n";
            continue;
        }
        out += raw;
        if (!raw.endsWith('\n') && !raw.endsWith('\r'))
            out += "\r\n";   // the old last line had no line end
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// IniIndex

size_t qHash(const IniName& name, size_t seed)
{
    // Code point by code point as the case-insensitive comparison folds them (simple case
    // folding), so names that compare equal hash equal.
    size_t h = seed ^ 0x9e3779b97f4a7c15ULL;
    const QString& t = name.text;
    for (qsizetype i = 0; i < t.size(); ++i) {
        char32_t c = t[i].unicode();
        // ASCII letters are folded by hand, 'A' (65) to 'a' (97), which spares plain names the
        // Unicode lookup.
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                c += 32;
        } else {
            // A surrogate pair is folded as one code point, since its halves have no case of their
            // own. A half standing alone is hashed as it is.
            if (QChar::isHighSurrogate(c) && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(t[i].unicode(), t[i + 1].unicode());
                ++i;
            }
            c = QChar::toCaseFolded(c);
        }
        // The multiplication carries each code point into the later steps, so the order of the
        // characters counts.
        h = (h ^ c) * 0x100000001b3ULL;
    }
    h ^= h >> 33;   // every bit of the name reaches the low bits a table uses
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

// Works on its own copy of the sections: a change made to the document afterwards is not seen
// here. byName_ holds positions in sections_, not pointers, so they stay right when the index is
// copied.
IniIndex::IniIndex(const IniDocument& doc) : sections_(doc.readAllSections())
{
    byName_.reserve(qsizetype(sections_.size()));
    for (size_t i = 0; i < sections_.size(); ++i) {
        IniName name{sections_[i].name};   // read names are trimmed
        if (!byName_.contains(name))       // a later section of the same name is never read
            byName_.insert(std::move(name), i);
    }
}

// Null means no such section; a section without keys gives an empty list instead. The pointer
// leads into this index and must not outlive it.
const IniIndex::Keys* IniIndex::keys(const QString& section) const
{
    const auto s = byName_.constFind(IniName{trimBlanks(section)});
    return s == byName_.cend() ? nullptr : &sections_[*s].keys;
}

const QString* IniIndex::find(const QString& section, const QString& key) const
{
    const Keys* keys = this->keys(section);
    if (!keys)
        return nullptr;
    const IniName wanted{trimBlanks(key)};
    // Keys are searched in file order and the first match wins, as in IniDocument::findKey; only
    // the section is found by hash. The returned pointer leads into sections_.
    for (const auto& [k, v] : *keys)
        if (IniName{k} == wanted)
            return &v;
    return nullptr;
}

QString IniIndex::readString(const QString& section, const QString& key, const QString& def) const
{
    const QString* v = find(section, key);
    return v ? *v : def;
}

// Same rule as IniDocument::readInteger: a missing key and an unreadable number both give def.
int IniIndex::readInteger(const QString& section, const QString& key, int def) const
{
    const QString* v = find(section, key);
    return v ? parseIniInteger(*v).value_or(def) : def;
}

bool IniIndex::valueExists(const QString& section, const QString& key) const
{
    return find(section, key) != nullptr;
}

// ---------------------------------------------------------------------------------------
// IniFile

IniDocument IniFile::load() const
{
    // A missing file gives an empty document, so the reads below return their defaults.
    if (!QFileInfo::exists(path_))
        return IniDocument();
    try {
        return IniDocument::fromBytes(readFileBytes(path_));
    } catch (const AppError&) {
        return IniDocument();   // an unreadable file reads as empty, as the profile functions do
    }
}

// The one way to change the file. Several changes made in one fn cost one read and one write, and
// if fn throws, as writeString does on a bad name, the file has not been touched.
void IniFile::update(const std::function<void(IniDocument&)>& fn) const
{
    IniDocument doc;
    const bool existed = QFileInfo::exists(path_);
    if (existed)
        doc = IniDocument::fromBytes(readFileBytes(path_));   // throws: never replace a file we could not read
    fn(doc);
    // Deleting from a missing file therefore creates none. An existing file is written back even
    // when fn left it without lines.
    if (!existed && doc.lines().isEmpty())
        return;   // nothing to keep: a missing file stays missing
    writeFileBytes(path_, doc.toBytes());
}

// This and the reads below parse the whole file for one answer and see what it holds at that
// moment; for many values, load() once and ask the document or an IniIndex.
QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    return load().readString(section, key, def);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    return load().readInteger(section, key, def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    return load().readBool(section, key, def);
}

// An unreadable file gives def here, not nullopt, because load() hands over an empty document.
std::optional<quint32> IniFile::readColour(const QString& section, const QString& key, quint32 def) const
{
    return load().readColour(section, key, def);
}

bool IniFile::sectionExists(const QString& section) const
{
    return load().sectionExists(section);
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return load().valueExists(section, key);
}

QStringList IniFile::readSection(const QString& section) const
{
    return load().readSection(section);
}

QStringList IniFile::readSectionValues(const QString& section) const
{
    return load().readSectionValues(section);
}

QStringList IniFile::readSections() const
{
    return load().readSections();
}

// The writers below pass on the exceptions of update: an unreadable file or, where a value is
// written, a bad name.
void IniFile::writeString(const QString& section, const QString& key, const QString& value) const
{
    update([&](IniDocument& d) { d.writeString(section, key, value); });
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) const
{
    update([&](IniDocument& d) { d.writeInteger(section, key, value); });
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) const
{
    update([&](IniDocument& d) { d.writeBool(section, key, value); });
}

void IniFile::writeColour(const QString& section, const QString& key, quint32 tcolor) const
{
    update([&](IniDocument& d) { d.writeColour(section, key, tcolor); });
}

void IniFile::eraseSection(const QString& section) const
{
    update([&](IniDocument& d) { d.eraseSection(section); });
}

// A key that is not there changes no line, yet an existing file is still written again.
void IniFile::deleteKey(const QString& section, const QString& key) const
{
    update([&](IniDocument& d) { d.deleteKey(section, key); });
}
