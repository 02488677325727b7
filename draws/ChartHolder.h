#pragma once
// ChartHolder: a widget of ours holding one chart of the chart module (draws/ChartModule.h) as
// its only child, filling it. Its size hint, size policy and name are the chart's (a test finds
// the module's chart view under the holder's name). A chart the module cannot give (the module
// cannot be loaded) is a text in the chart's place saying so, with the loader's reason: the
// window works on without the chart. GUI thread only.
#include "draws/ChartModule.h"

#include <QWidget>

class ChartHolder : public QWidget {
public:
    explicit ChartHolder(QWidget* parent = nullptr);

    // The text shown in place of a chart the module could not give (empty while there is a chart).
    QString missingText() const;

protected:
    // The module's chart made by its entry point `symbol` (NewSeriesChartFn or NewRateChartFn) as
    // the held child; nullptr, with the reason shown in its place, when the module cannot give it.
    template <class Chart>
    Chart* holdChart(const char* symbol)
    {
        QString error;
        auto make = reinterpret_cast<Chart* (*)(QWidget*)>(chartModuleSymbol(symbol, &error));
        Chart* chart = make ? make(this) : nullptr;
        hold(chart ? chart->widget() : nullptr, error);
        return chart;
    }
    // The held widget takes the holder's size at once: a hidden holder gets no resize event, and
    // the chart works out what it hands to Qt Charts from its own width.
    void fitHeld();

private:
    static void* chartModuleSymbol(const char* symbol, QString* error);
    void hold(QWidget* chart, const QString& error);
    QWidget* held_ = nullptr;
    bool holdsChart_ = false;
};
