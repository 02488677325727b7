// The chart module's entry points (draws/ChartModule.h): the only names the module shows.
#include "draws/ChartModule.h"
#include "draws/chartview/RateChartView.h"
#include "draws/chartview/SeriesChartView.h"

extern "C" __attribute__((visibility("default"))) SeriesChart* corvane_new_series_chart(QWidget* parent)
{
    return new SeriesChartView(parent);
}

extern "C" __attribute__((visibility("default"))) RateChart* corvane_new_rate_chart(QWidget* parent)
{
    return new RateChartView(parent);
}

// The entry points have the types the program calls them through.
static_assert(std::is_same_v<decltype(&corvane_new_series_chart), NewSeriesChartFn>);
static_assert(std::is_same_v<decltype(&corvane_new_rate_chart), NewRateChartFn>);
