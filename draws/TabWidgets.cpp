/*
 * Holds the widgets and helpers an analysis tab builds its issue range from: a colour panel,
 * clickable range labels, a pair of issue combos and a deferred filler for hidden pages. A click
 * on a range label emits its tag, the tab's callback passes it to RangeLabelClick, and that moves
 * both combos before the tab's change handler runs. The two combos list one shared model, so an
 * index means the same issue in either. The grid helpers only shrink a font or widen columns, so
 * they can be called again without harm.
 */
#include "draws/TabWidgets.h"

#include "draws/DrawTables.h"
#include "draws/Probability.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QSet>
#include <QHBoxLayout>
#include <QMouseEvent>

ColorPanel::ColorPanel(const QString& caption, const QString& hint, QWidget* parent)
    : QLabel(caption, parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setMinimumSize(QSize(40, 20).expandedTo(sizeHint()));   // (its caption whole at a larger font)
    setCursor(Qt::PointingHandCursor);
    if (!hint.isEmpty())
        setToolTip(hint);
    // Without this the label would not paint the Window colour that setColor puts in the palette.
    setAutoFillBackground(true);
}

void ColorPanel::setColor(const QColor& c)
{
    color_ = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
}

bool ColorPanel::askColor()
{
    // The dialog edits a copy, so a cancelled or invalid choice leaves both color_ and the palette
    // as they were.
    QColor c = color_;
    if (!dialogs().chooseColor(c) || !c.isValid())
        return false;
    setColor(c);
    return true;
}

void ColorPanel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(e);
}

RangeLabel::RangeLabel(const QString& caption, int tag, QWidget* parent)
    : QLabel(caption, parent), Tag(tag)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
    if (tag == 1000)
        setToolTip(QStringLiteral("统计范围：全年（结束期所在的年份）"));
    else if (tag == 0)
        setToolTip(QStringLiteral("统计范围：全部"));
    else
        setToolTip(QStringLiteral("统计范围：%1期（已选定的结束期不变）").arg(tag));
}

void RangeLabel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked(Tag);
    QLabel::mousePressEvent(e);
}

std::array<RangeLabel*, 7> AddRangeLabels(QWidget* parent, QHBoxLayout* row, const std::array<const char*, 7>& names,
                                          const std::function<void(int)>& onClick)
{
    // The order must match `names`, which is paired by index. 1000 and 0 are markers, not counts,
    // and get word captions.
    static const int tags[7] = {10, 20, 30, 50, 100, 1000, 0};
    std::array<RangeLabel*, 7> labels{};
    for (int k = 0; k < 7; ++k) {
        const QString caption = tags[k] == 1000 ? QStringLiteral("全年")
                                : tags[k] == 0  ? QStringLiteral("全部")
                                                : QString::number(tags[k]);
        labels[k] = new RangeLabel(caption, tags[k], parent);
        labels[k]->setObjectName(QString::fromLatin1(names[k]));
        row->addWidget(labels[k]);
        // `parent` is the connection's context, so the connection ends with it. Each connection
        // holds its own copy of onClick.
        QObject::connect(labels[k], &RangeLabel::clicked, parent,
                         [onClick](int tag) { guarded([&] { onClick(tag); }); });
    }
    return labels;
}

void RangeLabelClick(const DrawTables& tables, QComboBox* start, QComboBox* end, int tag,
                     const std::function<void()>& change, bool emptyStartIsFirst)
{
    int s = start->currentIndex();
    int e = end->currentIndex();
    // Works on local copies, so if this throws, neither combo has moved.
    ApplyRangeLabel(tables, tag, s, e);
    // With no end issue there is no range to complete, so the start stays empty too.
    if (s < 0 && emptyStartIsFirst && e >= 0)
        s = 0;
    // The combos hold the issues of the draws; an index past either list is taken at its end.
    auto fit = [](QComboBox* cb, int i) { return i < 0 ? -1 : std::min(i, cb->count() - 1); };
    // In a list of 100 issues an index of 120 becomes 99. In an empty list count() - 1 is -1,
    // which is also "nothing chosen".
    start->setCurrentIndex(fit(start, s));
    end->setCurrentIndex(fit(end, e));
    if (change)
        change();
}

void UseCompactGridFont(GridView& view)
{
    QFont f = view.font();
    // A font set in pixels reports a point size of -1 and is left alone.
    if (f.pointSizeF() > 8.0)
        f.setPointSizeF(8.0);
    view.setFont(f);
}

void FitColumnsToText(GridModel& grid, const GridView& view, int first, int last)
{
    // Measured on the texts themselves, in bold (marked cells are bold), with a small margin:
    // the 33 red columns must still fit a 1024-pixel screen at their design width. Only the
    // distinct texts of a column's greatest length are measured (the grids hold digits).
    QFont bold = view.font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    GridModel::UpdateGuard batch(grid);
    for (int c = std::max(first, 0); c <= last && c < grid.colCount(); ++c) {
        qsizetype longest = 0;
        QSet<QString> candidates;
        auto consider = [&](const QString& text) {
            // Length is counted in characters: for "7", "12" and "33" the first is dropped when
            // "12" arrives, and only "12" and "33" are measured.
            if (text.size() > longest) {
                longest = text.size();
                candidates.clear();
            }
            if (text.size() == longest)
                candidates.insert(text);
        };
        consider(grid.columnTitle(c));
        for (int r = 0; r < grid.rowCount(); ++r)
            consider(grid.cell(r, c));
        int need = 0;
        for (const QString& text : candidates)
            need = std::max(need, fm.horizontalAdvance(text));
        need += 4;
        if (need > grid.columnWidth(c))
            grid.setColumnWidth(c, need);
    }
}

QComboBox* NewRangeCombo(QWidget* parent)
{
    auto* cb = new QComboBox(parent);
    cb->setEditable(false);
    // Sized for a seven-digit issue: thousands of items are never measured.
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb->setMinimumContentsLength(7);
    cb->setMinimumWidth(90);
    return cb;
}

void SetRangeIssues(QComboBox* start, QComboBox* end, QAbstractItemModel* issues)
{
    start->setModel(issues);
    end->setModel(issues);
}

void RangeToFirstIssue(QComboBox* start, QComboBox* end)
{
    // Index 0 would not exist in an empty list, so -1 clears the choice instead.
    for (QComboBox* cb : {start, end})
        cb->setCurrentIndex(cb->count() > 0 ? 0 : -1);
}

void RangeToWholeList(QComboBox* start, QComboBox* end)
{
    if (start->count() > 0 && end->count() > 0) {
        start->setCurrentIndex(0);
        end->setCurrentIndex(end->count() - 1);
    }
}

FillWhenShown::FillWhenShown(QWidget* page, std::function<void()> fill)
    : QObject(page), page_(page), fill_(std::move(fill))
{
    // The filter is a child of the page it watches, so it lives no longer than the page.
    page_->installEventFilter(this);
}

void FillWhenShown::refresh()
{
    stale_ = true;
    if (page_->isVisible()) {
        // Cleared before the fill, so a refresh() made during the fill is not wiped out
        // afterwards. An error thrown by the fill goes to refresh()'s caller.
        stale_ = false;
        fill_();
    }
}

bool FillWhenShown::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == page_ && e->type() == QEvent::Show && stale_) {
        stale_ = false;
        // Here Qt is the caller, so errors must be caught before they reach its event loop. The
        // event itself is passed on to the page.
        guarded(fill_);
    }
    return false;
}
