#include "draws/WebFrm.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

TwebFrm::TwebFrm(QWidget* owner)
    : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("webFrm"));
    setWindowTitle(QStringLiteral("网站弹出窗口"));
    resize(660, 385);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    WB_1 = new HtmlView(this);   // loads nothing the page names; links come to WB_1AnchorClicked
    WB_1->setObjectName(QStringLiteral("WB_1"));
    // A table cell keeps its text on one line: the reports give their count cells narrow fixed
    // widths, in which the text view would break a count like 178 into "17" over "8".
    WB_1->document()->setDefaultStyleSheet(QStringLiteral("td, th { white-space: nowrap; }"));
    lay->addWidget(WB_1, 1);
    StaB_1 = new QLabel(this);
    StaB_1->setObjectName(QStringLiteral("StaB_1"));
    StaB_1->setFrameShape(QFrame::StyledPanel);
    StaB_1->setMinimumHeight(20);
    lay->addWidget(StaB_1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(QStringLiteral("报告另存为..."));
    N1->setObjectName(QStringLiteral("N1"));
    connect(N1, &QAction::triggered, this, [this] { guarded([this] { N1Click(); }); });
    // 报告另存为... on the status bar too.
    StaB_1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StaB_1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(StaB_1->mapToGlobal(pos)); });
    connect(WB_1, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { guarded([this, u] { WB_1AnchorClicked(u); }); });
    // The page's own menu (copy, select all) followed by the save command.
    WB_1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(WB_1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu* menu = WB_1->createStandardContextMenu(pos);
        menu->addSeparator();
        menu->addAction(N1);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(WB_1->viewport()->mapToGlobal(pos));
    });
}

TwebFrm::~TwebFrm() = default;

void TwebFrm::LoadHtml(const QString& text)
{
    html_ = text;
    WB_1->setHtml(text);
    StaB_1->setText(QStringLiteral("完成"));
}

bool TwebFrm::Navigate(const QString& url)
{
    return shellOpenUrl(url);
}

void TwebFrm::WB_1AnchorClicked(const QUrl& url)
{
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        WB_1->scrollToAnchor(url.fragment());
        return;
    }
    if (isOpenableUrl(url.toString()))
        shellOpenUrl(url.toString());
}

void TwebFrm::N1Click()
{
    const FileDialogResult r = dialogs().saveFile(QStringLiteral("报告另存为"), {QStringLiteral("网页文件 (*.htm *.html)")}, 1,
                                                  QString(), QString());
    if (!r.accepted)
        return;
    writeText(r.path, html_);
}

void TwebFrm::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // FormShow: the main window's width and left edge, below its menu, 110 pixels shorter.
    if (QWidget* main = parentWidget()) {
        const QRect g = main->geometry();
        setGeometry(g.left(), g.top() + 45, g.width(), std::max(200, g.height() - 110));
    }
}

TwebFrm* OpenReportWindow(QWidget* owner, const QString& caption, const QString& html)
{
    auto* w = new TwebFrm(owner);
    w->setWindowTitle(caption);
    w->LoadHtml(html);
    w->show();
    return w;
}
