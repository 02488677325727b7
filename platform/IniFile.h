#pragma once
// INI files with the semantics of the Windows profile functions, over GBK text.
//
// Reading: section and key names match case-insensitively; the first matching section
// and, in it, the first matching key count. A key line is "name=value"; name and value
// are trimmed of blanks, and one pair of double quotes enclosing the value is removed.
// Lines starting with ';' are comments. A missing or unreadable file reads as empty.
//
// Writing: every write reads the current file again, changes only its own key and
// replaces the file atomically, so changes made meanwhile by another writer stay. Other
// sections, keys, comments and their order are kept, and every line the write does not
// change keeps its bytes as they were (bytes that are not GBK and their line end included). A new key goes to the end of its
// section (before the section's trailing blank lines); a new section goes to the end of
// the file, after one blank line. A missing file is created by the first write. A failed
// write throws AppError and leaves the old file as it was.
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The colour value of the original toolkit: 0x00BBGGRR for plain colours, 0xFF0000nn for
// system colour nn, clNone = 0x1FFFFFFF, clDefault = 0x20000000.
using TColor = quint32;

namespace colours {
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clWindow = clSystemColor | 5, clWindowText = clSystemColor | 8,
                 clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14,
                 clBtnFace = clSystemColor | 15, clBtnText = clSystemColor | 18,
                 clInfoText = clSystemColor | 23, clInfoBk = clSystemColor | 24;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;
}   // namespace colours

// Text -> colour: a standard colour name (clWhite, clBtnFace, ...; case-insensitive), or an
// integer as the toolkit reads it: "$" + hexadecimal digits ("$00F4EEFF"), "0x" + hex, or
// decimal. Returns false (tcolor untouched) when the text is none of these.
bool colourFromText(const QString& text, quint32& tcolor);

// Colour -> text: the name when the value is a named colour, else "$" + 8 upper-case hex
// digits 00BBGGRR.
QString colourToText(quint32 tcolor);

// 0x00BBGGRR <-> QColor. System colours map to the application palette; clNone gives a
// transparent colour and clDefault an invalid QColor ("use the default").
QColor toQColor(quint32 tcolor);
quint32 fromQColor(const QColor& colour);

// Integer text as the toolkit's lenient integer read takes it: surrounding blanks, an
// optional sign, decimal digits or "$"/"0x" + up to 8 hex digits. Anything else -> nullopt.
std::optional<int> parseIniInteger(const QString& text);

// The lines of one INI file held in memory, with all reads and writes. IniFile::update and
// IniFile::load hand one out; reads on it cost no file access.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(QStringList lines) : lines_(std::move(lines)), raw_(lines_.size()) {}

    // The file's bytes, split into lines as splitLines does; each line remembers its bytes.
    static IniDocument fromBytes(const QByteArray& bytes);
    // The bytes to write: a line read by fromBytes and not changed since is its old bytes
    // (its old line end included; CR LF added when it had none); every other line is GBK
    // followed by CR LF.
    QByteArray toBytes() const;

    const QStringList& lines() const { return lines_; }

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Lenient: "12", " 12 ", "$1F", "0x1F", "-3" are read; anything else gives def.
    int readInteger(const QString& section, const QString& key, int def) const;
    // readInteger(section, key, def ? 1 : 0) != 0.
    bool readBool(const QString& section, const QString& key, bool def) const;
    // A missing key gives def. A key whose text is not a colour gives nullopt (the caller
    // decides what to reset), an empty value included.
    std::optional<quint32> readColour(const QString& section, const QString& key, quint32 def) const;

    // True when the section holds at least one key (as the toolkit's check does).
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSection(const QString& section) const;         // key names, in order
    QStringList readSectionValues(const QString& section) const;   // "key=value", in order
    QStringList readSections() const;                              // section names, in order
    // Every section in file order with its keys and values, read in one pass over the lines: the
    // same names and values the reads above give (a reader that looks up many keys uses this).
    struct SectionValues {
        QString name;
        std::vector<std::pair<QString, QString>> keys;   // in order
    };
    std::vector<SectionValues> readAllSections() const;

    // Writes throw AppError for an empty name, a section name holding ']' or a line break,
    // or a key name holding '=' or a line break. Line breaks in a value become blanks.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void writeColour(const QString& section, const QString& key, quint32 tcolor);
    void eraseSection(const QString& section);   // every section of that name, with its lines
    void deleteKey(const QString& section, const QString& key);
    void clear();                                  // the whole file becomes empty

private:
    struct KeyPos {
        int line = -1;
        QString value;
    };
    int findSection(const QString& section) const;   // header line, or -1
    int sectionEnd(int header) const;                // line after the section's last line
    KeyPos findKey(const QString& section, const QString& key) const;
    void appendLine(const QString& line);

    QStringList lines_;
    QList<QByteArray> raw_;   // per line: its bytes as read, or null when made or changed here
};

// A name as the profile functions compare names: without case (QString::compare with
// Qt::CaseInsensitive), hashed to match, without a folded copy.
struct IniName {
    QString text;
    friend bool operator==(const IniName& a, const IniName& b) { return a.text.compare(b.text, Qt::CaseInsensitive) == 0; }
};
size_t qHash(const IniName& name, size_t seed = 0);

// Every section of a document with its keys, read in one pass, for readers of files of
// thousands of sections: the same values IniDocument's reads give (the first section of a name
// and in it the first key of a name count, names compared without case). A section is found by
// a hash; a key by a look through its section's keys (a reader of sections with many keys walks
// keys() once instead).
class IniIndex {
public:
    using Keys = std::vector<std::pair<QString, QString>>;   // in file order, repeats included

    explicit IniIndex(const IniDocument& doc);
    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool valueExists(const QString& section, const QString& key) const;
    // The keys of the first section of that name; null when there is none.
    const Keys* keys(const QString& section) const;
    // Every section in file order, later ones of a name included (what a reader did not take).
    const std::vector<IniDocument::SectionValues>& sections() const { return sections_; }

private:
    const QString* find(const QString& section, const QString& key) const;
    std::vector<IniDocument::SectionValues> sections_;
    QHash<IniName, size_t> byName_;   // the first section of each name
};

class IniFile {
public:
    explicit IniFile(const QString& path) : path_(path) {}
    const QString& path() const { return path_; }

    // The current file in memory, for many reads at once (missing/unreadable -> empty).
    IniDocument load() const;
    // Re-reads the file once, applies every change made by fn, and replaces the file once.
    // Throws AppError when the existing file cannot be read or the new one written; then
    // the file is left as it was. fn may throw; nothing is written then.
    void update(const std::function<void(IniDocument&)>& fn) const;
    using Batch = IniDocument;

    QString readString(const QString& section, const QString& key, const QString& def) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;
    std::optional<quint32> readColour(const QString& section, const QString& key, quint32 def) const;
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSection(const QString& section) const;
    QStringList readSectionValues(const QString& section) const;
    QStringList readSections() const;

    void writeString(const QString& section, const QString& key, const QString& value) const;
    void writeInteger(const QString& section, const QString& key, int value) const;
    void writeBool(const QString& section, const QString& key, bool value) const;
    void writeColour(const QString& section, const QString& key, quint32 tcolor) const;
    void eraseSection(const QString& section) const;
    void deleteKey(const QString& section, const QString& key) const;

private:
    QString path_;
};
