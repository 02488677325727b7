#pragma once
// The logic of the daily online draw import: the update site's draw-history page reduced to
// its visible text with its line structure kept, the page's parts (release digest, draw lines),
// the digest of the running program file, the draw lines the local history lacks or holds
// differently, and the question that lists them. Plain logic: no widgets, no network.
#include "draws/DrawTables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The most of the draw-history page that is read (the page of some thousand draws is a few
// hundred kilobytes); a larger answer is refused like one that never comes.
constexpr qint64 MaxDrawPageBytes = qint64(4) << 20;

// The page's visible text: markup removed, script/style/head contents dropped, entities
// decoded, runs of blanks collapsed; a <br>, a block element (p, div, li, h1..h6, table, ...)
// and a table row each end a line; cells of a row are separated by a tab; <pre> keeps its line
// ends. The charset comes from the Content-Type header, else from the page's <meta>, else GBK.
// A text/plain page is only decoded. Nothing the page names is loaded (no image, style sheet or
// import), and the time is linear in the size of the page.
QString PageVisibleText(const QByteArray& body, const QByteArray& contentType);

// The draw-history page: line 1 free text, line 2 "chck=" + the release digest, line 3 free
// text, then one draw a line. isDrawPage is false with three lines or fewer or without "chck=".
struct DrawPage {
    bool isDrawPage = false;
    QString digest;          // line 2 trimmed, without its first five characters, trimmed
    QStringList drawLines;   // every line after the third
};
DrawPage ReadDrawPage(const QString& visibleText);

// The MD5 of the file's whole content as 32 lower-case hexadecimal digits; a file that cannot
// be opened gives the digest of no input.
QString FileDigestHex(const QString& fileName);

// The lines that are neither empty nor, trimmed, the text of a draw stored exactly so.
QStringList NewDrawLines(const QStringList& lines, const DrawTables& tables);

// The question of the import: "检测到以下号码更新：", an empty line, then the lines, the first
// ten only followed by "………………" when there are more.
QString DrawUpdateQuestion(const QStringList& lines);
