#include "platform/HtmlView.h"

#include "platform/OfflineHtml.h"

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    setDocument(new OfflineDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
}

QVariant HtmlView::loadResource(int type, const QUrl&)
{
    return OfflineDocument::emptyResource(type);
}
