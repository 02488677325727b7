#pragma once
// The HTML view of the windows that show pages (the web window, the updater's release notes): a
// QTextBrowser whose document is an OfflineDocument, so it loads nothing a page names (no
// picture, no style sheet, no page of its own); links still report anchorClicked and open nothing
// by themselves.
#include <QTextBrowser>

class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);
    // What the browser itself would load (setSource, history): nothing either.
    QVariant loadResource(int type, const QUrl& name) override;
};
