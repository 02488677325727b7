/*
 * Adjusts two answers of the default Qt style, the tooltip delay and the toolbar extension icons,
 * and passes other requests on.
 */
#include "platform/AppStyle.h"

#include "platform/Pictures.h"

#include <QPointer>
#include <QProxyStyle>

namespace {

class AppStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 5000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        // The lambda leaves out option and widget, which may be gone by the time of drawing. The
        // QPointer turns null if the base style is destroyed, giving an empty icon.
        if (pixmap == SP_ToolBarHorizontalExtensionButton || pixmap == SP_ToolBarVerticalExtensionButton)
            return DeferredIcon([base = QPointer<QStyle>(baseStyle()), pixmap] {
                return base ? base->standardIcon(pixmap) : QIcon();
            });
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
};

} // namespace

QStyle* NewAppStyle()
{
    return new AppStyle;
}
