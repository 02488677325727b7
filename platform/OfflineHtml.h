#pragma once
// HTML from outside (a page of a web site, a release description, a report built from the
// user's files) shown or read without loading anything it names. Qt's text document reads
// local files for <img src>, <link rel="stylesheet" href> and @import (a relative or file:
// address; after a loadResource that returns nothing it reads the file itself, and its picture
// handler loads a name it got nothing for), so a page could make the program read /dev/zero
// until memory runs out or wait for good on a named pipe. An OfflineDocument answers every
// such name itself: a picture is an empty one, a style sheet or page empty text. A page becomes
// its own text and markup only. Every view of outside HTML (HtmlView) and every reduction of
// it to text (HtmlVisibleText) uses one.
#include <QString>
#include <QTextDocument>
#include <QVariant>

class OfflineDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit OfflineDocument(QObject* parent = nullptr) : QTextDocument(parent) {}

    // What a resource of this type that a page names is instead (never null, so nothing falls
    // back to reading the name).
    static QVariant emptyResource(int type);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

// The text of an HTML page as a browser shows it, line and paragraph breaks as "\n" and
// non-breaking spaces as spaces, read without loading anything the page names.
QString HtmlVisibleText(const QString& html);

// Outside text (a user's formula, a list read from a file) as a tooltip. Qt shows a tooltip
// that looks like HTML as HTML, which loads what it names; this one shows exactly its
// characters, blanks and line breaks as written (CR LF, LF and a lone CR each one line break,
// leading and trailing ones included). Empty text gives no tooltip.
QString PlainToolTip(const QString& text);
