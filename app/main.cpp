// Corvane: entry. One instance per user; a second start only brings the first to the front.
#include "app/MainFrm.h"
#include "platform/FontConfigLoad.h"
#include "platform/Shell.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// Hints appear after the pointer has rested 5 seconds on a control.
class HintPauseStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 5000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

int main(int argc, char** argv)
{
    EarlyFontConfigLoad fonts;   // beside the connection to the display
    QApplication app(argc, argv);
    SingleInstance instance(TMainFrm::MainCaption());
    if (!instance.tryBecomePrimary()) {
        instance.sendActivate();
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    installQtTranslations();
    QApplication::setStyle(new HintPauseStyle);
    TMainFrm w(QCoreApplication::applicationDirPath());
    if (!w.FormCreate())
        return 0;
    QObject::connect(&instance, &SingleInstance::activateRequested, &w, [&w] { w.BringToFront(); });
    w.show();
    w.FormShow();
    return app.exec();
}
