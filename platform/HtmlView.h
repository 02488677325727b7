#pragma once
// The HTML view of the windows that show pages (the web window, the matrix distribution view):
// a QTextBrowser that loads nothing a page names. Qt's text browser reads local files for
// <img src>, <link rel="stylesheet" href> and @import (a relative or file: address, and even
// after a loadResource that returns nothing it falls back to reading the file itself), so a
// page could make the program read /dev/zero until memory runs out or block on a FIFO. Here an
// image is an empty picture and a style sheet empty text; links still report anchorClicked.
#include <QTextBrowser>

class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;
};
