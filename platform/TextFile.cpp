#include "platform/TextFile.h"

#include "platform/AppError.h"
#include "platform/FileIO.h"


#include <cerrno>
#include <iconv.h>

namespace {

const char* const kGbkCharset = "CP936";

// One iconv conversion, owned for the duration of a call (iconv_t is not shareable
// between threads).
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return cd_; }

private:
    iconv_t cd_;
};

bool isAscii(const QByteArray& bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Length of the UTF-8 sequence that starts with this byte (1 for anything unexpected).
int utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Runs the conversion; onBad(in, inLeft, out) handles an input position that cannot be
// converted and returns the number of input bytes to skip (0 stops).
template <typename OnBad>
QByteArray convert(const Converter& conv, const QByteArray& input, OnBad onBad)
{
    QByteArray out;
    out.reserve(input.size() * 2 + 16);
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    char buffer[4096];
    while (inLeft > 0) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t rc = iconv(conv.handle(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;   // buffer full: flush and go on
        // EILSEQ (not convertible) or EINVAL (incomplete sequence at the end)
        const size_t skip = onBad(static_cast<unsigned char>(*in), inLeft, out);
        if (skip == 0 || skip > inLeft)
            break;
        in += skip;
        inLeft -= skip;
    }
    // Flush any shift state (none for these charsets, but harmless).
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    iconv(conv.handle(), nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
    return out;
}

QString decodeGbk(const Converter& conv, const QByteArray& bytes)
{
    if (!conv.ok())
        throw AppError(QStringLiteral("系统缺少GBK字符集转换。"));
    const QByteArray utf8 = convert(conv, bytes, [](unsigned char, size_t, QByteArray& out) -> size_t {
        out.append("\xEF\xBF\xBD");   // U+FFFD
        return 1;
    });
    return QString::fromUtf8(utf8);
}

}   // namespace

QByteArray toGbk(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (isAscii(utf8))
        return utf8;
    Converter conv(kGbkCharset, "UTF-8");
    if (!conv.ok())
        throw AppError(QStringLiteral("系统缺少GBK字符集转换。"));
    return convert(conv, utf8, [](unsigned char lead, size_t inLeft, QByteArray& out) -> size_t {
        out.append('?');
        const size_t len = static_cast<size_t>(utf8Length(lead));
        return len <= inLeft ? len : inLeft;
    });
}

QString fromGbk(const QByteArray& bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    Converter conv("UTF-8", kGbkCharset);
    return decodeGbk(conv, bytes);
}

GbkDecoder::GbkDecoder() = default;

GbkDecoder::~GbkDecoder()
{
    delete static_cast<Converter*>(cd_);
}

QString GbkDecoder::decode(const char* data, qsizetype size)
{
    const QByteArray bytes = QByteArray::fromRawData(data, size);
    if (isAscii(bytes))
        return QString::fromLatin1(data, size);
    if (!cd_)
        cd_ = new Converter("UTF-8", kGbkCharset);
    return decodeGbk(*static_cast<Converter*>(cd_), bytes);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    while (p < end) {
        const QChar* start = p;
        while (p < end && *p != QLatin1Char('\r') && *p != QLatin1Char('\n'))
            ++p;
        lines.append(QString(start, static_cast<qsizetype>(p - start)));
        if (p < end && *p == QLatin1Char('\r'))
            ++p;
        if (p < end && *p == QLatin1Char('\n'))
            ++p;
    }
    return lines;
}

QString readText(const QString& path)
{
    return fromGbk(readFileBytes(path));
}

QStringList readTextLines(const QString& path)
{
    return splitLines(readText(path));
}

void writeTextLines(const QString& path, const QStringList& lines)
{
    // Encoded in chunks, so a long list never needs one text of the whole file.
    constexpr qsizetype kChunkChars = 1 << 20;
    SaveFile file(path);
    QString chunk;
    chunk.reserve(kChunkChars + 256);
    for (const QString& line : lines) {
        chunk += line;
        chunk += QLatin1String("\r\n");
        if (chunk.size() >= kChunkChars) {
            file.write(toGbk(chunk));
            chunk.resize(0);   // keeps the capacity
        }
    }
    if (!chunk.isEmpty())
        file.write(toGbk(chunk));
    file.commit();
}

void writeText(const QString& path, const QString& text)
{
    writeFileBytes(path, toGbk(text));
}
