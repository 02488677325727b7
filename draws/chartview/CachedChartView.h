#pragma once
// CachedChartView: a chart view that keeps the picture it last drew. Shown again (its tab
// switched back to, its window uncovered) it copies that picture instead of drawing the chart
// anew, so a chart with the 3D look (shaded bars and a blurred drop shadow) costs no more to
// show again than a plain page. The picture is drawn again, by the scene's own drawing, after
// anything of the chart changed (any item of its scene), or the view's size, palette or style.
// GUI thread only.
#include <QChartView>
#include <QPixmap>

class CachedChartView : public QChartView {
    Q_OBJECT
public:
    explicit CachedChartView(QChart* chart, QWidget* parent = nullptr);

    // How many times the chart has been drawn into the kept picture (the tests count them).
    int drawings() const { return drawings_; }

protected:
    bool viewportEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void drawPicture();

    QPixmap picture_;
    bool stale_ = true;
    int drawings_ = 0;
};
