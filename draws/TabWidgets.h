#pragma once
// Small widgets shared by the main window's analysis tab sheets: the clickable colour panel,
// the row of issue-range labels (10, 20, 30, 50, 100, 全年, 全部) and the range-label handler
// that sets a pair of issue combos.
#include <QLabel>
#include <array>
#include <functional>

class QAbstractItemModel;
class QComboBox;
class GridModel;
class GridView;
class QHBoxLayout;
struct DrawTables;

// A panel showing a colour; a left click emits clicked().
class ColorPanel : public QLabel {
    Q_OBJECT
public:
    ColorPanel(const QString& caption, const QString& hint, QWidget* parent = nullptr);
    void setColor(const QColor& c);
    QColor color() const { return color_; }
    // Offers the colour dialog on the panel's colour; a valid choice is shown. False when
    // the dialog is cancelled or gives no valid colour.
    bool askColor();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QColor color_;
};

// One range label: blue, underlined, hand cursor; Tag is the count (1000 = 全年, 0 = 全部).
class RangeLabel : public QLabel {
    Q_OBJECT
public:
    RangeLabel(const QString& caption, int tag, QWidget* parent = nullptr);
    int Tag;

signals:
    void clicked(int tag);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// The seven range labels in order 10, 20, 30, 50, 100, 全年, 全部, added to `row`; each click
// runs onClick(tag) inside the error catcher. `names` are their object names.
std::array<RangeLabel*, 7> AddRangeLabels(QWidget* parent, QHBoxLayout* row, const std::array<const char*, 7>& names,
                                          const std::function<void(int)>& onClick);

// The range-label handler of one tab: moves the start/end combos as ApplyRangeLabel says
// (indexes kept within the list), then runs the tab's change handler. A start that would fall
// before the list is left empty for the change handler's own rule, or, with emptyStartIsFirst
// (tabs whose handler expects a chosen start), set to the first issue. 全年 with no end issue
// throws AppError before anything changes.
void RangeLabelClick(const DrawTables& tables, QComboBox* start, QComboBox* end, int tag,
                     const std::function<void()>& change, bool emptyStartIsFirst = false);

// A combo box of issues for a tab's range (not editable; its tab fills it from the issue list).
QComboBox* NewRangeCombo(QWidget* parent);
// A tab's pair of range combos: both list `issues` (the main window's one issue list).
void SetRangeIssues(QComboBox* start, QComboBox* end, QAbstractItemModel* issues);
// Both ends of a range on the first issue (none when the list is empty).
void RangeToFirstIssue(QComboBox* start, QComboBox* end);
// A range over the whole list, from the first issue to the last (nothing moves when it is empty).
void RangeToWholeList(QComboBox* start, QComboBox* end);

// The distribution grids draw in an 8-point font (never larger than the view's own), so that
// their 33 number columns fit a 1024-pixel screen at the design width.
void UseCompactGridFont(GridView& view);

// Widens the columns first..last of a grid so their longest text fits the view's font
// (never narrower than they are).
void FitColumnsToText(GridModel& grid, const GridView& view, int first, int last);

// Defers the filling of a page that is not in sight: refresh() fills now when the page is shown,
// otherwise the next time it is shown. Keeps start-up and reloads to what the user sees.
class FillWhenShown : public QObject {
public:
    FillWhenShown(QWidget* page, std::function<void()> fill);
    void refresh();
    bool stale() const { return stale_; }
    // Forgets a pending fill: the next showing fills nothing.
    void drop() { stale_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* page_;
    std::function<void()> fill_;
    bool stale_ = false;
};
