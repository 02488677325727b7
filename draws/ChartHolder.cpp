#include "draws/ChartHolder.h"

#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

ChartHolder::ChartHolder(QWidget* parent) : QWidget(parent)
{
    // The chart's own policy (a chart view grows both ways) until a chart is held.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        if (held_ && holdsChart_)
            held_->setObjectName(name);
    });
}

void* ChartHolder::chartModuleSymbol(const char* symbol, QString* error)
{
    return ProgramModuleSymbol(kChartModule, symbol, error);
}

void ChartHolder::hold(QWidget* chart, const QString& error)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    if (chart) {
        // The chart is laid out at the holder's size at once, as a chart made in the holder's
        // place would be: a widget not yet on the screen gets no resize event of its own.
        const QSize made = chart->size();
        chart->resize(size());
        if (!chart->testAttribute(Qt::WA_WState_Created) && made != size()) {
            QResizeEvent resized(size(), made);
            QCoreApplication::sendEvent(chart, &resized);
        }
        held_ = chart;
        holdsChart_ = true;
        held_->setObjectName(objectName());
        setSizePolicy(chart->sizePolicy());
        setFocusProxy(chart);
    } else {
        auto* missing = new QLabel(QStringLiteral("无法显示图表：%1").arg(error), this);
        missing->setObjectName(QStringLiteral("ChartMissing"));
        missing->setAlignment(Qt::AlignCenter);
        missing->setWordWrap(true);
        missing->setFrameShape(QFrame::StyledPanel);
        held_ = missing;
    }
    lay->addWidget(held_);
    fitHeld();
}

QString ChartHolder::missingText() const
{
    auto* missing = qobject_cast<QLabel*>(held_);
    return missing ? missing->text() : QString();
}

void ChartHolder::fitHeld()
{
    if (held_ && held_->geometry() != rect())
        held_->setGeometry(rect());
}
