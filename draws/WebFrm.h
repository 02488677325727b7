#pragma once
// The web window (TwebFrm): shows an HTML page the program built (LoadHtml) in an HtmlView, which
// runs no script and loads nothing the page names (no image, style sheet or import, local files
// included); a link clicked in it
// opens in the user's browser (http, https and mailto only). Asked to show an outside address
// (Navigate), it opens that address in the user's browser instead: there is no embedded web
// browser. 报告另存为... (N1) saves the page's HTML text (GBK) to a file chosen in a save dialog.
// Owned by the main window; closing only hides it; it takes the main window's place when shown.
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QTextBrowser;
class QUrl;

class TwebFrm : public QWidget {
    Q_OBJECT
public:
    explicit TwebFrm(QWidget* owner);
    ~TwebFrm() override;

    // Shows the HTML text; a second call replaces the first.
    void LoadHtml(const QString& text);
    const QString& html() const { return html_; }
    // Opens an outside address in the user's browser (http, https and mailto only); false when
    // it was refused or could not be opened.
    bool Navigate(const QString& url);
    void N1Click();
    // A link clicked in the page.
    void WB_1AnchorClicked(const QUrl& url);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString html_;

    // --- controls ----------------------------------------------------------------
    QTextBrowser* WB_1 = nullptr;
    QLabel* StaB_1 = nullptr;         // the status bar's one panel; its popup is PopupMenu1
    QMenu* PopupMenu1 = nullptr;
    QAction* N1 = nullptr;            // 报告另存为...
};

// Makes a new web window owned by `owner`, captioned, holding the HTML report (with
// 报告另存为... on its status bar), and shows it. A window made earlier stays open; the shell
// keeps the newest.
TwebFrm* OpenReportWindow(QWidget* owner, const QString& caption, const QString& html);
