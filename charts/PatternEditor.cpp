/*
 * Edits a list of numbers as grid rows and hands it back as one text when the window closes. The
 * free functions work on the GridModel alone and keep row 0 as the title, so data starts at row 1.
 * A cell click opens the drop-down over the cell, inserts a row or deletes one; a choice goes into
 * the row held in EditRow and renews the preview.
 */
#include "charts/PatternEditor.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/WindowLock.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
void writeRow(GridModel& g, int row, const QString& value)
{
    g.setCell(row, 0, row);
    g.setCell(row, 1, value);
    g.setCell(row, 2, QStringLiteral("插入"));
    g.setCell(row, 3, QStringLiteral("删除"));
}
} // namespace

void PatternGridFill(GridModel& grid, const std::vector<int>& numbers)
{
    grid.reset();
    // Two rows more than numbers: {5, 12} gives the title, 5, 12 and an empty row for the next
    // value.
    grid.setSize(static_cast<int>(numbers.size()) + 2, 4);
    grid.setFixedRows(1);
    grid.setTitleRow(true);
    const char* titles[4] = {"序号", "走势", "插入", "删除"};
    const int widths[4] = {64, 71, 64, 64};
    for (int c = 0; c < 4; ++c) {
        grid.setColumnTitle(c, QString::fromUtf8(titles[c]));
        grid.setColumnWidth(c, widths[c]);
        grid.setColumnAlignment(c, Qt::AlignCenter);
    }
    for (size_t r = 0; r < numbers.size(); ++r)
        writeRow(grid, static_cast<int>(r) + 1, QString::number(numbers[r]));
}

void PatternGridInsert(GridModel& grid, int row)
{
    if (row < 1 || row >= grid.rowCount())
        return;
    const int last = grid.rowCount();
    grid.setRowCount(last + 1);
    // Copies from the bottom up, so a row is read before it is overwritten.
    for (int r = last; r > row; --r)
        for (int c = 0; c < 4; ++c)
            grid.setCell(r, c, grid.cell(r - 1, c));
    // The former last row may have been empty and gets its number and action texts here; the row
    // at `row` keeps its own.
    for (int r = row + 1; r <= last; ++r) {
        grid.setCell(r, 0, r);
        grid.setCell(r, 2, QStringLiteral("插入"));
        grid.setCell(r, 3, QStringLiteral("删除"));
    }
    grid.setCell(row, 1, QString());
}

void PatternGridDelete(GridModel& grid, int row)
{
    if (row < 1 || row >= grid.rowCount())
        return;
    for (int r = row; r + 1 < grid.rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            grid.setCell(r, c, grid.cell(r + 1, c));
    grid.setRowCount(grid.rowCount() - 1);
    // Just the title is left, so one blank row comes back and a value can still be chosen.
    if (grid.rowCount() <= 1) {
        grid.setRowCount(2);
        for (int c = 0; c < 4; ++c)
            grid.setCell(1, c, QString());
        return;
    }
    // A row without a 序号 stays unnumbered, which keeps the empty end row blank.
    for (int r = 1; r < grid.rowCount(); ++r)
        if (!grid.cell(r, 0).isEmpty())
            grid.setCell(r, 0, r);
}

bool PatternGridSet(GridModel& grid, int row, const QString& value)
{
    if (row <= 0 || row >= grid.rowCount())
        return false;
    // An empty choice leaves the row as it was.
    if (!value.isEmpty())
        writeRow(grid, row, value);
    if (row == grid.rowCount() - 1) {
        grid.setRowCount(grid.rowCount() + 1);
        return true;
    }
    return false;
}

QString PatternPreview(const GridModel& grid)
{
    QString text = QStringLiteral("走势预览：");
    for (int r = 1; r < grid.rowCount(); ++r) {
        const QString v = grid.cell(r, 1).trimmed();
        if (!v.isEmpty())
            text += v + QLatin1Char(' ');
    }
    return text;
}

// Blank rows are not skipped as in PatternPreview: 5, 12 and the empty end row give "5 12  ", and
// a grid without values gives spaces, not an empty text.
QString PatternText(const GridModel& grid)
{
    QString text;
    for (int r = 1; r < grid.rowCount(); ++r)
        text += grid.cell(r, 1) + QLatin1Char(' ');
    return text;
}

TNextTermEditFrm::TNextTermEditFrm(const std::vector<int>& values, const std::vector<int>& pattern, QWidget* detail,
                                   QWidget* mainWindow, std::function<void(const QString&)> onClose)
    : QWidget(detail, OwnedWindowFlags), onClose_(std::move(onClose))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("NextTermEditFrm"));
    setWindowTitle(QStringLiteral("走势编辑窗"));
    resize(300, 360);
    auto* lay = new QVBoxLayout(this);
    // The panel PN_1 above the grid holds the preview of the pattern.
    auto* PN_1 = new QWidget(this);
    PN_1->setObjectName(QStringLiteral("PN_1"));
    auto* preview = new QVBoxLayout(PN_1);
    preview->setContentsMargins(0, 0, 0, 0);
    LB_1 = new QLabel(PN_1);
    LB_1->setObjectName(QStringLiteral("LB_1"));
    LB_1->setAlignment(Qt::AlignCenter);
    LB_1->setWordWrap(true);
    LB_1->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    preview->addWidget(LB_1);
    lay->addWidget(PN_1);
    ESG_1 = new GridView(&ESG_1Model, this);
    ESG_1->setObjectName(QStringLiteral("ESG_1"));
    lay->addWidget(ESG_1, 1);
    // A child of the viewport, so that ESG_1CellClick can lay it over a cell.
    CB_1 = new QComboBox(ESG_1->viewport());
    CB_1->setObjectName(QStringLiteral("CB_1"));
    CB_1->setMaxVisibleItems(20);
    CB_1->addItem(QString());
    for (int v : values)
        CB_1->addItem(QString::number(v));
    CB_1->hide();
    // The windows behind stay disabled until this one closes (it stays above them).
    lock_ = new WindowLock(this, {mainWindow, detail});
    PatternGridFill(ESG_1Model, pattern);
    if (!pattern.empty())
        LB_1->setText(PatternPreview(ESG_1Model));
    connect(ESG_1, &GridView::cellClicked, this, [this](int r, int c) { guarded([this, r, c] { ESG_1CellClick(r, c); }); });
    connect(ESG_1, &GridView::fixedCellClicked, this, [this](int r, int c) { guarded([this, r, c] { ESG_1CellClick(r, c); }); });
    // activated fires for a user's choice, not for setCurrentText, so moving the drop-down to
    // another cell writes nothing.
    connect(CB_1, &QComboBox::activated, this, [this](int) { guarded([this] { CB_1Change(); }); });
}

void TNextTermEditFrm::ESG_1CellClick(int row, int col)
{
    switch (col) {
    case 1:
        if (row <= 0) {
            CB_1->hide();
            return;
        }
        {
            const QRect r = ESG_1->cellRect(row, col);
            CB_1->setGeometry(r.left(), r.top(), r.width() + 10, std::max(r.height(), CB_1->sizeHint().height()));
            CB_1->show();
            CB_1->setFocus();
            CB_1->setCurrentText(ESG_1Model.cell(row, col));
            // CB_1Change gets no row, so the target is stored before the popup can deliver a
            // choice.
            EditRow = row;
            CB_1->showPopup();
        }
        return;
    case 2: PatternGridInsert(ESG_1Model, row); return;
    case 3: DeletePatternRow(row); return;
    default: return;
    }
}

void TNextTermEditFrm::CB_1Change()
{
    if (EditRow > 0)
        PatternGridSet(ESG_1Model, EditRow, CB_1->currentText());
    LB_1->setText(PatternPreview(ESG_1Model));
    CB_1->hide();
}

void TNextTermEditFrm::DeletePatternRow(int row)
{
    // Tested before the question, so a click on the title row asks nothing.
    if (row < 1 || row >= ESG_1Model.rowCount())
        return;
    if (showMessage(QStringLiteral("确定删除吗？不可恢复的哦！"), QStringLiteral("提示"), MsgIcon::Question, BtnYes | BtnNo) !=
        BtnYes)
        return;
    PatternGridDelete(ESG_1Model, row);
}

void TNextTermEditFrm::closeEvent(QCloseEvent* e)
{
    // closed_ keeps a second close event from handing the pattern back twice.
    if (!closed_) {
        closed_ = true;
        // Released before the callback, so the detail window is enabled again when it takes the
        // text.
        lock_->release();
        const QString text = PatternText(ESG_1Model);
        if (onClose_ && handBack_)
            guarded([this, text] { onClose_(text); });
    }
    QWidget::closeEvent(e);
}

void TNextTermEditFrm::closeWithDetail()
{
    // Must precede close(), which runs closeEvent at once and reads this flag there.
    handBack_ = false;
    close();
}
