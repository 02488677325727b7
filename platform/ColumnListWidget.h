#pragma once
// A list box whose items stand in a fixed number of columns, as a multi-column check list shows
// them: filled top to bottom, then left to right, each column an equal part of the list's width.
// The list is as high as `rows` items, so that many items fill a column; with columns × rows items
// or fewer every item is in sight without scrolling. Items are added as to any QListWidget.
#include <QListWidget>

class ColumnListWidget : public QListWidget {
public:
    ColumnListWidget(int columns, int rows, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    int rowHeight() const;
    int widestItem() const;
    int columns_, rows_;
};
