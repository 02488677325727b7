#pragma once
// The HTML view of the windows that show pages (the web window, the updater's release notes): a
// QTextBrowser whose document is an OfflineDocument, so it loads nothing a page names (no
// picture, no style sheet, no page of its own); links still report anchorClicked and open nothing
// by themselves. Its 『 and 』 stand as tall as the text around them (platform/CornerBrackets), and
// so do its enclosed numbers ①…⑳ and ⑴…⒇ (platform/EnclosedNumbers): in the shown document each
// is an inline object the view draws, and a copy of the page gives them back as the characters.
#include <QTextBrowser>

class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget* parent = nullptr);
    // What the browser itself would load (setSource, history): nothing either.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // The selection as text and HTML, its brackets and numbers as the characters they stand for.
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The part of the document changed since the brackets were last replaced.
    int changedFrom_ = -1;
    int changedTo_ = -1;
    bool replacing_ = false;
};
