#pragma once
// Text files as the program keeps them: GBK (code page 936) bytes, lines ended by CR LF.
// One codec and one line splitter serve every file the program reads or writes as text.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Unicode -> GBK. A character GBK cannot hold is written as '?'.
QByteArray toGbk(const QString& text);

// GBK -> Unicode. A byte sequence that is not GBK decodes as U+FFFD; never fails.
QString fromGbk(const QByteArray& bytes);

// fromGbk for many pieces (the lines of a file) with one converter: fromGbk makes a converter per
// call, which costs more than decoding a short line. Same results as fromGbk, piece by piece.
class GbkDecoder {
public:
    GbkDecoder();
    ~GbkDecoder();
    GbkDecoder(const GbkDecoder&) = delete;
    GbkDecoder& operator=(const GbkDecoder&) = delete;
    QString decode(const char* data, qsizetype size);

private:
    void* cd_ = nullptr;   // the iconv converter, made at the first piece that is not ASCII
};

// Splits text into lines the way a string list takes its text: CR LF, a lone LF and a
// lone CR each end a line; a line end at the very end adds no empty line; an empty line
// in the middle is a line; empty text gives no lines.
QStringList splitLines(const QString& text);

// Reads a GBK text file and splits it into lines. Throws AppError naming the file when
// the file cannot be opened or read.
QStringList readTextLines(const QString& path);

// Reads a whole GBK text file as it stands. Throws AppError when it cannot be read.
QString readText(const QString& path);

// Writes the lines as GBK, every line followed by CR LF. The file is replaced atomically:
// either the new content is in place, or the old file is untouched and no partial or
// temporary file remains. Throws AppError when the file cannot be written.
void writeTextLines(const QString& path, const QStringList& lines);

// Writes the text as GBK exactly as it stands (no line-end conversion), atomically.
// Throws AppError when the file cannot be written.
void writeText(const QString& path, const QString& text);
