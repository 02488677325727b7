/*
 * Runs a modeless window that judges a condition file against one past draw. The constructor
 * builds the controls and fills the issue box, and the handlers then work from what the path edit
 * and issue box show at that moment. A check turns path and issue into a document and a draw
 * index, hands both to CheckConditionFile, and copies the result rows into the grid. The draw
 * index is looked up afresh for each use and not stored, because the host's draw tables can change
 * while the window is open.
 */
#include "filter/ConditionCheckFrm.h"

#include "filter/FilterRunHost.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogState.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/WindowPlace.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QColor infoBk() { return QColor(255, 255, 225); }   // clInfoBk

// The label takes the size of its initial text in the default font. One whose text or font changes
// later needs a size set by the caller, as LB_Red, LB_Blue and LB_Result get.
QLabel* label(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

}  // namespace

// The main window is the Qt parent, so it deletes this window with itself. The controls must exist
// before the closing calls, since ComboBox1Change writes to both number labels and InitCheckGrid
// to the grid.
TFilterchkFrm::TFilterchkFrm(FilterRunHost& host)
    : QWidget(host.mainWindow(), Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowCloseButtonHint),
      host_(host)
{
    setObjectName(QStringLiteral("FilterchkFrm"));
    setWindowTitle(QStringLiteral("Corvane—过滤条件验证"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(447, 466);

    label(this, QStringLiteral("条件文件"), 24, 12)->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(78, 9, 235, 21);
    BitBtn1 = new QPushButton(QStringLiteral("..."), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(316, 7, 25, 25);
    BitBtn2 = new QPushButton(QStringLiteral("校验"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(347, 7, 74, 25);
    label(this, QStringLiteral("期号"), 48, 40)->setObjectName(QStringLiteral("Label2"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(80, 36, 78, 21);
    ComboBox1->setMaxVisibleItems(20);
    QFont big(QStringLiteral("Tahoma"));
    big.setPixelSize(13);
    big.setBold(true);
    LB_Red = label(this, QString(), 180, 38);
    LB_Red->setObjectName(QStringLiteral("LB_Red"));
    LB_Red->setFont(big);
    LB_Red->setStyleSheet(QStringLiteral("color: red"));
    // As high as a number in its larger font needs (the draw's numbers come with the issue).
    LB_Red->setText(QStringLiteral("00"));
    // The height comes from the size hint, so font and sample text must be set first.
    // ComboBox1Change replaces the sample "00" before the window is shown.
    LB_Red->setFixedSize(136, LB_Red->sizeHint().height());
    LB_Blue = label(this, QString(), 320, 38);
    LB_Blue->setObjectName(QStringLiteral("LB_Blue"));
    LB_Blue->setFont(big);
    LB_Blue->setStyleSheet(QStringLiteral("color: blue"));
    LB_Blue->setText(QStringLiteral("00"));
    LB_Blue->setFixedSize(40, LB_Blue->sizeHint().height());
    Grid = new GridModel(this);
    ExtStringGrid1 = new GridView(Grid, this);
    ExtStringGrid1->setObjectName(QStringLiteral("ExtStringGrid1"));
    ExtStringGrid1->setGeometry(18, 68, 410, 361);
    ExtStringGrid1->setRowHeight(17);
    LB_Result = label(this, QStringLiteral("校验结果"), 24, 440);
    LB_Result->setObjectName(QStringLiteral("LB_Result"));
    LB_Result->setStyleSheet(QStringLiteral("color: red"));
    LB_Result->setFixedWidth(410);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn2Click(); }); });
    // The activated signal comes only from a choice by the user. Selecting an item in code does
    // not raise it, which is why the constructor calls ComboBox1Change itself.
    connect(ComboBox1, &QComboBox::activated, this, [this] { guarded([this] { ComboBox1Change(); }); });

    // FormCreate: the issue list as it stands now.
    issues_ = host_.issues();
    ComboBox1->addItems(issues_);
    // The last issue is preselected. With an empty list the box has no text, no draw is found and
    // the number labels are cleared.
    if (ComboBox1->count() > 0)
        ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    ComboBox1Change();
    InitCheckGrid();
}

int TFilterchkFrm::shownDraw() const
{
    // The issue list was copied when the window was made: a draw deleted or added in the main
    // window since then moves the others in the draw tables, so the draw is found by its issue.
    return CheckedDrawIndex(host_.drawTables(), ComboBox1->currentText());
}

void TFilterchkFrm::ComboBox1Change()
{
    const DrawTables& t = host_.drawTables();
    const int h = shownDraw();
    if (h < 0) {
        LB_Red->clear();
        LB_Blue->clear();
        return;
    }
    // Columns 1 to 6 hold the reds and column 7 the blue, each padded to two digits: 3 and 12
    // become "03 12 ".
    QString reds;
    for (int k = 1; k <= 6; ++k)
        reds += QStringLiteral("%1 ").arg(t.Balls[size_t(h)][size_t(k)], 2, 10, QLatin1Char('0'));
    LB_Red->setText(reds);
    LB_Blue->setText(QStringLiteral("%1").arg(t.Balls[size_t(h)][7], 2, 10, QLatin1Char('0')));
}

void TFilterchkFrm::BitBtn1Click()
{
    // The main window's open dialog, with the filter and in the folder its file commands left.
    const FileDialogResult r = host_.fileDialogState().openAsLeft(QStringLiteral("选择过滤条件文件"));
    if (r.accepted)
        Edit1->setText(r.path);
}

// Sets up the columns and leaves an empty grid. BitBtn2Click also calls it when path or issue is
// unusable, so that no rows of an earlier check remain.
void TFilterchkFrm::InitCheckGrid()
{
    GridModel::UpdateGuard g(*Grid);
    Grid->setSize(2, 7);
    Grid->setTitleRow(true);
    Grid->setTitleBold(true);
    Grid->setFixedRows(1);
    Grid->setRowSelect(true);
    const char* titles[7] = {"序号", "条件项", "参数一", "参数二", "参数三", "开出值", "校验"};
    const int widths[7] = {30, 120, 45, 45, 45, 45, 45};
    for (int c = 0; c < 7; ++c) {
        Grid->setColumnTitle(c, QString::fromUtf8(titles[c]));
        Grid->setColumnWidth(c, widths[c]);
    }
    Grid->setColumnColor(5, infoBk());
    Grid->setColumnColor(6, infoBk());
    Grid->setColumnAlignment(6, Qt::AlignCenter);
    clearRows();
}

// Keeps the title row and one blank row. Row 1 survives the shrinking, so its texts and styles are
// wiped here, or a red verdict cell could outlast its check.
void TFilterchkFrm::clearRows()
{
    Grid->setRowCount(2);
    for (int c = 0; c < 7; ++c) {
        Grid->setCell(1, c, QString());
        Grid->clearCellStyle(1, c);
    }
}

// A row without a verdict leaves the last column blank. Its style is cleared before the failure
// colour is set, so a passing row never keeps a red background.
void TFilterchkFrm::putRow(int gridRow, int number, const CheckRow& r)
{
    const QString texts[7] = {QString::number(number), r.label, r.param1, r.param2, r.param3, r.value,
                              r.verdict == CheckVerdict::Pass   ? QStringLiteral("√")
                              : r.verdict == CheckVerdict::Fail ? QStringLiteral("×")
                                                                : QString()};
    for (int c = 0; c < 7; ++c)
        Grid->setCell(gridRow, c, texts[c]);
    Grid->clearCellStyle(gridRow, 6);
    if (r.verdict == CheckVerdict::Fail)
        Grid->setCellBackground(gridRow, 6, QColor(255, 0, 0));
}

// The path is tested before the issue, and nothing is read until both are usable.
void TFilterchkFrm::BitBtn2Click()
{
    const QString path = Edit1->text();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        InitCheckGrid();
        LB_Result->setText(QStringLiteral("提示：未选择正确的过滤条件文件！"));
        return;
    }
    const QString issue = ComboBox1->currentText();
    const int h = shownDraw();
    ComboBox1Change();   // the reds shown are those of the draw judged
    if (h < 0) {
        InitCheckGrid();
        LB_Result->setText(QStringLiteral("校验结果"));   // no totals over the emptied grid
        showMessage(issue.isEmpty() ? QStringLiteral("没有选择要校验的期号！")
                                    : QStringLiteral("开奖数据中已没有第%1期，无法校验，请重新选择期号。").arg(issue),
                    QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    // Loading and checking both finish before the grid is touched, so an exception from either
    // leaves the former rows standing.
    const IniDocument doc = IniFile(path).load();
    ConditionCheckResult res;
    {
        // The block ends the busy state before any message box opens.
        BusyGuard busy;
        res = CheckConditionFile(doc, host_.drawTables(), h, CheckSchemesFrom(host_.matrixSchemes(), host_.zoneSchemes()));
    }
    {
        GridModel::UpdateGuard g(*Grid);
        clearRows();
        // One row is added for the titles, with a minimum of two: 5 results give 6 rows, none
        // gives 2, the blank row from clearRows.
        Grid->setRowCount(int(res.rows.size()) + 1 < 2 ? 2 : int(res.rows.size()) + 1);
        for (size_t i = 0; i < res.rows.size(); ++i)
            putRow(int(i) + 1, int(i) + 1, res.rows[i]);
    }
    // By now the grid already shows the rows made up to the stop, so the user sees behind the
    // message how far the check came.
    if (res.stopped) {
        showMessage(res.error, res.errorCaption, MsgIcon::Warning);
        return;   // the totals of the former check stay
    }
    LB_Result->setText(CheckTotalsText(int(res.rows.size()), res.passes, res.fails));
}

// Every call makes another window. The returned pointer is not the caller's to delete, as the main
// window owns it.
TFilterchkFrm* Btn_filterChkClick(FilterRunHost& host)
{
    auto* w = new TFilterchkFrm(host);
    CentreOnOwner(w, host.mainWindow());
    w->show();
    return w;
}
