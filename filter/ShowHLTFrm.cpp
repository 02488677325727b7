// The matrix distribution view.
#include "filter/ShowHLTFrm.h"

#include "filter/FilterHost.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/CornerTitle.h"
#include "platform/HoverHints.h"
#include "platform/WindowLock.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Shows where numbers fall in a matrix scheme, with one small table per draw or, in bet list mode,
// per bet, and offers a blank matrix for picking numbers by hand. SeedTable builds the HTML of the
// bare matrix once per scheme; for each draw or bet CreateHLT adds a title and recolours the drawn
// cells, and DistributionPage arranges the results. Btn_1Click collects the same data a second
// time as a MatrixPage for the view to paint. A change of scheme has to renew the window title,
// the seed table and the blank grid before it refreshes, since the refresh reads the title and the
// seed.
const QString kRow = QStringLiteral("<tr height=\"18\" align=\"Center\" valign=\"middle\">");
// Opens a bold and a font element along with the cell, so whatever is appended has to close both
// before the cell.
const QString kHead = QStringLiteral("<td width=\"20\" bgcolor=\"#016BD5\"><B><font color=\"#FFFF00\">");
// A cell holding a number: "<td width=\"20\"", then a blank and kFree, the number, "</td>". A drawn
// number's cell has kFree and what follows replaced; the blank before it stays.
const QString kFree = QStringLiteral("bgColor=\"#FFCECE\" style=\"font-size:14px\">");
}   // namespace

// Lays the cells out row by row, with cell (r, c) at (r - 1) * cols + (c - 1): with 6 columns, row
// 2 and column 3 give index 8. A 0 marks an empty cell.
std::vector<int> MatrixCellNumbers(const HLTFilter& s)
{
    // A negative size counts as 0; converted to size_t as it stands, it would ask for an enormous
    // vector.
    const int rows = std::max(0, s.RowCount), cols = std::max(0, s.ColCount);
    std::vector<int> cells(size_t(rows) * size_t(cols), 0);
    for (int n = 33; n >= 1; --n) {   // downwards: the lowest number of a shared cell is the one kept
        const int r = s.Row[size_t(n)], c = s.Col[size_t(n)];
        // Numbers with no place in the grid, such as those at row or column 0, are left out.
        if (r >= 1 && r <= rows && c >= 1 && c <= cols)
            cells[size_t((r - 1) * cols + (c - 1))] = n;
    }
    return cells;
}

QStringList SeedTable(const HLTFilter& s)
{
    const std::vector<int> cells = MatrixCellNumbers(s);
    QStringList lines;
    lines << QStringLiteral("<table align=\"center\" cellpadding=\"2\" cellspacing=\"0\" border=\"1\" bordercolor=\"#93C9FF\" "
                            "style=\"font-size:12px\">");
    QString head = kRow + QStringLiteral("<td width=\"20\" bgcolor=\"#016BD5\"><font color=\"#FFFF00\">R\\C</font></td>");
    for (int c = 1; c <= s.ColCount; ++c) head += kHead + QString::number(c) + QStringLiteral("</font></B></td>");
    lines << head + QStringLiteral("</tr>");
    for (int r = 1; r <= s.RowCount; ++r) {
        QString line = kRow + kHead + QString::number(r) + QStringLiteral("</font></B></td>");
        for (int c = 1; c <= s.ColCount; ++c) {
            const int found = cells[size_t((r - 1) * s.ColCount + (c - 1))];
            // The text of a numbered cell has to stay exactly kFree, the number and the closing
            // tag, as CreateHLT searches for that sequence. An empty cell closes its opening tag
            // itself, since it gets no kFree.
            line += QStringLiteral("<td width=\"20\"") +
                    (found ? QLatin1Char(' ') + kFree + QString::number(found) : QStringLiteral(">&nbsp;")) +
                    QStringLiteral("</td>");
        }
        lines << line + QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>");
    return lines;
}

// Works on a copy of the seed, so one seed serves every table. The seed must hold at least its
// first line, or there is no position 1 to insert at.
QString CreateHLT(const QStringList& seed, int colCount, const QString& title, const std::array<int, 6>& reds)
{
    QStringList lines = seed;
    // The title spans the column of row numbers as well, so a matrix of 6 columns needs a span of
    // 7.
    lines.insert(1, QStringLiteral("<tr height=\"18\" align=\"Center\" valign=\"middle\" bgcolor=\"#016BD5\"><td colspan=\"") +
                        QString::number(colCount + 1) + QStringLiteral("\"><B><font color=\"#FFFF00\">") + title +
                        QStringLiteral("</font></B></td></tr>"));
    QString text = lines.join(QStringLiteral("\r\n"));
    // The closing tag is part of the search text, otherwise the number 1 would also match the
    // start of 12. The row and column titles do not contain kFree and so keep their colours. A red
    // of 0 matches no cell, and a repeated number finds its cell already changed and does nothing.
    for (int v : reds)
        text.replace(kFree + QString::number(v) + QStringLiteral("</td>"),
                     QStringLiteral("bgcolor=\"Red\"  style=\"font-size:14px\"><Font Color=\"#FFFF00\">") + QString::number(v) +
                         QStringLiteral("</font></td>"));
    return text;
}

QString DistributionPage(const QString& heading, const QStringList& tables, int perRow)
{
    // Keeps the remainder operations below from dividing by zero.
    perRow = std::max(1, perRow);
    QString page = QStringLiteral("<html><body bgcolor=\"#E3EFFB\" leftmargin=\"0\" topmargin=\"0\" style=\"font-size:12px\">") +
                   heading + QStringLiteral("<table align=\"center\" border=\"0\"><tr align=\"Center\" valign=\"middle\">");
    int k = 0;
    for (const QString& t : tables) {
        // every row of tables is opened and closed, so the page is well formed
        if (k > 0 && k % perRow == 0) page += QStringLiteral("<tr align=\"Center\" valign=\"middle\">");
        page += QStringLiteral("<td>") + t + QStringLiteral("</td>");
        // The count is raised before the test, so a row closes after its last table. With 5 tables
        // and 2 per row, rows close after tables 2 and 4, and the fifth is closed behind the loop.
        if (++k % perRow == 0) page += QStringLiteral("</tr>");
    }
    if (k % perRow != 0) page += QStringLiteral("</tr>");
    page += QStringLiteral("</table><hr style=\"color: #016BD5; height: 2px; border: 0; background: #016BD5;\" />"
                           "<Div align=\"Center\">") +
            DistributionFooter() + QStringLiteral("</Div></body></html>");
    return page;
}

QString DistributionFooter() { return QStringLiteral("Corvane 行列图(矩阵)分布"); }

// `scheme` counts from 1, like the scheme list. The controls are built and connected first,
// because the first refresh at the end already reads the boxes and writes to the page view and the
// status panel.
TShowHLTFrm::TShowHLTFrm(FilterHost& host, int scheme, bool betListMode, QWidget* parent)
    : QWidget(parent, OwnedWindowFlags), host_(host), betListMode_(betListMode)
{
    const HLTFilterList& schemes = host_.matrixSchemes();
    setObjectName(QStringLiteral("ShowHLTFrm"));
    // Qt deletes the window when it closes, so it has to be created with new, and a plain pointer
    // to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(349, 471);
    setWindowModality(Qt::WindowModal);   // the main window takes no input while it is open
    // The window works on its own copy, so a later change of the list does not alter what is drawn
    // until a scheme is chosen again. A number out of range leaves scheme_ as it was constructed.
    if (scheme >= 1 && scheme < int(schemes.size())) scheme_ = schemes[size_t(scheme)];
    setWindowTitle(scheme_.Name.trimmed());

    auto* root = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    CB_1 = new QComboBox;
    CB_2 = new QComboBox;
    CB_1->setObjectName(QStringLiteral("CB_1"));
    CB_2->setObjectName(QStringLiteral("CB_2"));
    const QStringList issues = host_.issues();
    CB_1->addItems(issues);
    CB_2->addItems(issues);
    // Starts on the last six issues: with 100 of them the range is items 94 to 99. With fewer than
    // six it begins at the first.
    CB_1->setCurrentIndex(issues.size() >= 6 ? int(issues.size()) - 6 : 0);
    CB_2->setCurrentIndex(int(issues.size()) - 1);
    CB_Scheme = new QComboBox;
    CB_Scheme->setObjectName(QStringLiteral("CB_Scheme"));
    for (size_t i = 1; i < schemes.size(); ++i) CB_Scheme->addItem(schemes[i].Name);
    CB_Scheme->setCurrentIndex(scheme - 1);
    CB_3 = new QComboBox;
    CB_3->setObjectName(QStringLiteral("CB_3"));
    for (int i = 1; i <= 10; ++i) CB_3->addItem(QString::number(i));
    Btn_1 = new QToolButton;
    Btn_1->setObjectName(QStringLiteral("Btn_1"));
    Btn_1->setText(QStringLiteral("刷新"));
    Btn_1->setToolTip(QStringLiteral("刷新：按设定显示行列图(矩阵)分布图表"));
    SpeedButton1 = new QToolButton;
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("空白行列图"));
    SpeedButton1->setToolTip(QStringLiteral("打开一个可自由选择的空白行列图"));
    for (auto [label, w] : {std::pair{"起始", static_cast<QWidget*>(CB_1)}, {"结束", CB_2}, {"方案", CB_Scheme}, {"列数", CB_3}}) {
        bar->addWidget(new QLabel(QString::fromUtf8(label)));
        bar->addWidget(w);
    }
    bar->addWidget(Btn_1);
    bar->addWidget(SpeedButton1);
    bar->addStretch(1);
    root->addLayout(bar);
    if (betListMode_) {
        // The tables come from the bets in this mode, so a range of issues would have no effect.
        CB_1->setEnabled(false);
        CB_2->setEnabled(false);
    }

    auto* body = new QHBoxLayout;
    WebBrowSer_1 = new MatrixPageView;
    WebBrowSer_1->setObjectName(QStringLiteral("WebBrowSer_1"));
    body->addWidget(WebBrowSer_1, 1);
    PN_SelfClick = new QWidget;
    PN_SelfClick->setObjectName(QStringLiteral("PN_SelfClick"));
    auto* side = new QVBoxLayout(PN_SelfClick);
    CheckBox1 = new QCheckBox(QStringLiteral("同时在主界面选中号码"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    side->addWidget(CheckBox1);
    ExtStringGrid1 = new QTableWidget;
    ExtStringGrid1->setObjectName(QStringLiteral("ExtStringGrid1"));
    ExtStringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ExtStringGrid1->setCursor(Qt::PointingHandCursor);
    ExtStringGrid1->horizontalHeader()->setDefaultSectionSize(22);
    ExtStringGrid1->verticalHeader()->setDefaultSectionSize(20);
    ExtStringGrid1->setStyleSheet(QStringLiteral("QTableWidget { background: #E3EFFB; gridline-color: #93C9FF; }"
                                                 "QHeaderView::section, QTableCornerButton::section { background: #016BD5; color: #FFFF00; }"));
    SetCornerTitle(ExtStringGrid1, QStringLiteral("R\\C"));
    // The blank matrix shows every row and column: the grid is as large as its cells, and the
    // panel as wide as the grid.
    ExtStringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ExtStringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    side->addWidget(ExtStringGrid1, 0, Qt::AlignLeft | Qt::AlignTop);
    side->addStretch(1);
    PN_SelfClick->hide();
    body->addWidget(PN_SelfClick);
    root->addLayout(body, 1);
    StatB_1 = new QLabel;
    StatB_1->setObjectName(QStringLiteral("StatB_1"));
    StatB_1->setTextFormat(Qt::PlainText);   // shows scheme names read from a file
    StatB_1->setFrameShape(QFrame::StyledPanel);
    root->addWidget(StatB_1);

    // Btn_1MouseEnter / Btn_1MouseLeave: 刷新's hint in the status panel while the pointer is on it.
    auto* hints = new HoverHints(this, [this](const QString& t) { StatB_1->setText(t); }, HoverHints::ClearOnLeave);
    hints->add(Btn_1, Btn_1->toolTip());
    connect(Btn_1, &QToolButton::clicked, this, [this] { guarded([&] { Btn_1Click(); }); });
    // The activated signal follows a choice by the user and not a setCurrentIndex call, so setting
    // these boxes from code does not start a refresh.
    for (QComboBox* b : {CB_1, CB_2, CB_3})
        connect(b, &QComboBox::activated, this, [this] { guarded([&] { Btn_1Click(); }); });
    connect(CB_Scheme, &QComboBox::activated, this, [this] { guarded([&] { CB_SchemeChange(); }); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { PN_SelfClick->setVisible(!PN_SelfClick->isVisible()); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { guarded([&] { CheckBox1Click(); }); });
    // The table widget counts cells from 0, the scheme's rows and columns from 1; the handler
    // takes the scheme's way of counting.
    connect(ExtStringGrid1, &QTableWidget::cellClicked, this, [this](int r, int c) { ExtStringGrid1CellClick(r + 1, c + 1); });

    resize(900, 640);
    seed_ = MatrixSizesValid(scheme_) ? SeedTable(scheme_) : QStringList();
    initESGTable();
    Btn_1Click();
}

TShowHLTFrm::~TShowHLTFrm() = default;

void TShowHLTFrm::showProgress(const QString& text, bool now)
{
    // The refresh runs without returning to the event loop: the panel is painted at once, the
    // first text and then a few times a second.
    StatB_1->setText(text);
    // The elapsed time means something only once the timer has been started, so its validity is
    // tested first. Between paints the label still receives each text, but painting is limited to
    // one in 100 ms so that it does not slow the refresh.
    if (now || !shownAt_.isValid() || shownAt_.elapsed() >= 100) {
        StatB_1->repaint();
        shownAt_.start();
    }
}

void TShowHLTFrm::Btn_1Click()
{
    const BusyGuard wait;
    shownAt_.invalidate();
    showProgress(QStringLiteral("正在读取开奖号码……"), true);
    const QString caption = windowTitle();
    if (!MatrixSizesValid(scheme_)) {
        // A scheme of more than 17 rows or columns (a hand-edited file) is not drawn: its tables
        // would take minutes and gigabytes.
        page_.clear();
        // The page text and the view are both emptied, so that nothing of the previous scheme
        // stays behind next to the message.
        WebBrowSer_1->clear();
        StatB_1->setText(QStringLiteral("方案：〖") + scheme_.Name + QStringLiteral("〗的行列数定义可能不正确，请检查。"));
        return;
    }
    // The page's HTML text, and the same page as the view paints it.
    MatrixPage shown;
    shown.caption = caption;
    shown.colCount = scheme_.ColCount;
    shown.rowCount = scheme_.RowCount;
    shown.cells = MatrixCellNumbers(scheme_);
    shown.perRow = CB_3->currentText().toInt();
    shown.footer = DistributionFooter();
    QStringList tables;
    QString heading;
    // Adds to the HTML tables, the titles and the reds together, so the same index means the same
    // draw or bet in all three lists.
    auto addTable = [&](const QString& title, const std::array<int, 6>& reds) {
        tables << CreateHLT(seed_, scheme_.ColCount, title, reds);
        shown.titles.push_back(title);
        shown.reds.push_back(reds);
    };
    if (betListMode_) {
        showProgress(QStringLiteral("正在读取投注内容……"), true);
        shown.headingLead = QStringLiteral("『");
        shown.headingTail = QStringLiteral("』的投注列表分布图");
        // The name is escaped for the HTML text only; the page handed to the view carries the
        // caption as it is.
        heading = QStringLiteral("<Div align=\"Center\">『<u><B><font Size=\"+1\">") + caption.toHtmlEscaped() +
                  QStringLiteral("</font></B></u>』的投注列表分布图</div>");
        const CastItems& bets = host_.castItems();
        for (size_t i = 0; i < bets.size(); ++i) {
            const Bet b = bets.at(i);
            std::array<int, 6> reds{};
            for (size_t k = 0; k < 6; ++k) reds[k] = b.reds[k];
            addTable(QStringLiteral("第%1注").arg(i + 1), reds);
        }
    } else {
        int a = CB_1->currentIndex(), b = CB_2->currentIndex();
        // A range chosen backwards is read forwards, and the heading uses the swapped ends too.
        if (b < a) std::swap(a, b);
        // With no issues in the box the index is -1; the heading and the list of tables then stay
        // empty.
        if (a >= 0) {
            shown.headingLead = CB_1->itemText(a) + QStringLiteral("～") + CB_2->itemText(b) + QStringLiteral("期的『");
            shown.headingTail = QStringLiteral("』分布图");
            heading = QStringLiteral("<Div align=\"Center\">") + CB_1->itemText(a) + QStringLiteral("～") + CB_2->itemText(b) +
                      QStringLiteral("期的『<u><B><font Size=\"+1\">") + caption.toHtmlEscaped() +
                      QStringLiteral("</font></B></u>』分布图</div>");
            const DrawTables& draws = host_.drawTables();
            for (int i = a; i <= b; ++i) {
                showProgress(QStringLiteral("正在读取开奖号码……") + CB_1->itemText(i), i == a);
                std::array<int, 6> reds{};
                // The issue box can hold more entries than there are draws in the tables. Such an
                // issue keeps six zeros, which gives a table with no number highlighted.
                if (i < draws.drawCount())
                    for (size_t k = 0; k < 6; ++k) reds[k] = draws.Balls[size_t(i)][k + 1];
                // Balls keeps the reds at 1 to 6, while the array passed on counts from 0.
                addTable(CB_1->itemText(i), reds);
            }
        }
    }
    page_ = DistributionPage(heading, tables, shown.perRow);
    shown.html = page_;
    // The page is moved into the view, so `shown` must not be read after this call.
    WebBrowSer_1->setPage(std::move(shown));
    StatB_1->setText(QStringLiteral("完成！"));
}

void TShowHLTFrm::CB_SchemeChange()
{
    // The chosen scheme as it stands now, not as it stood when the window opened.
    const HLTFilterList& schemes = host_.matrixSchemes();
    const int s = CB_Scheme->currentIndex() + 1;
    // Rejects an empty selection, which gives 0, and an item whose scheme has gone because the
    // list became shorter after the box was filled.
    if (s < 1 || s >= int(schemes.size())) return;
    scheme_ = schemes[size_t(s)];
    // Has to come before the refresh, which takes the name for its heading from the window title.
    setWindowTitle(scheme_.Name);
    // A scheme with unusable sizes gets an empty seed, which CreateHLT could not work with;
    // Btn_1Click returns before it reaches that point.
    seed_ = MatrixSizesValid(scheme_) ? SeedTable(scheme_) : QStringList();
    initESGTable();
    Btn_1Click();
}

// Shows the state of number n from chosen_, so callers have to update chosen_ first. A number
// placed outside the grid has no item and is skipped.
void TShowHLTFrm::paintCell(int n)
{
    const int r = scheme_.Row[size_t(n)], c = scheme_.Col[size_t(n)];
    QTableWidgetItem* item = ExtStringGrid1->item(r - 1, c - 1);
    if (!item) return;
    QFont f = item->font();
    f.setBold(chosen_[size_t(n)]);
    item->setFont(f);
    item->setBackground(chosen_[size_t(n)] ? QColor(0xFF, 0x00, 0x00) : QColor(0xFF, 0xCE, 0xCE));
    item->setForeground(chosen_[size_t(n)] ? QColor(0xFF, 0xFF, 0x00) : QColor(Qt::black));
}

void TShowHLTFrm::initESGTable()
{
    const bool sized = MatrixSizesValid(scheme_);   // no blank matrix for a scheme that is not drawn
    const int rows = sized ? scheme_.RowCount : 0, cols = sized ? scheme_.ColCount : 0;
    // Removes the old cell items before the resize, so no number of the previous scheme remains in
    // a cell that both sizes share.
    ExtStringGrid1->clear();
    ExtStringGrid1->setRowCount(rows);
    ExtStringGrid1->setColumnCount(cols);
    // The grid as large as its row numbers, column titles and cells; the panel 22 × (ColCount + 1)
    // + 30 wide at least, and wider where the grid needs it.
    ExtStringGrid1->ensurePolished();
    // A window too narrow for the blank matrix beside the page is maximised.
    if (width() < 22 * (cols + 1) + 300)
        setWindowState(windowState() | Qt::WindowMaximized);
    const QHeaderView* top = ExtStringGrid1->horizontalHeader();
    const QHeaderView* left = ExtStringGrid1->verticalHeader();
    const int frame = 2 * ExtStringGrid1->frameWidth();
    const int rowNumbers = std::max(left->minimumWidth(), left->sizeHint().width());   // as the grid lays them out
    // The scroll bars are switched off, so a smaller grid would leave cells that cannot be
    // reached. The header lengths are the sums of the column widths and row heights.
    ExtStringGrid1->setFixedSize(frame + rowNumbers + top->length(), frame + top->sizeHint().height() + left->length());
    const QMargins m = PN_SelfClick->layout()->contentsMargins();
    // For 6 columns the lower bound is 22 * 7 + 30 = 184. The layout margins are added to the
    // grid's width because the fixed width covers the whole panel.
    PN_SelfClick->setFixedWidth(std::max(22 * (cols + 1) + 30, ExtStringGrid1->width() + m.left() + m.right()));
    // Everything starts unchosen, so a number that has no cell in this scheme stays false in the
    // picks handed to the main window.
    chosen_.fill(false);
    for (int n = 1; n <= 33; ++n) {
        const int r = scheme_.Row[size_t(n)], c = scheme_.Col[size_t(n)];
        if (r < 1 || r > rows || c < 1 || c > cols) continue;
        auto* item = new QTableWidgetItem(QString::number(n));
        item->setTextAlignment(Qt::AlignCenter);
        // The grid takes ownership of the item and deletes it when it is cleared or replaced.
        ExtStringGrid1->setItem(r - 1, c - 1, item);
        // The main window's picks are taken over only while the box is ticked; otherwise the blank
        // matrix starts with nothing chosen. The state is set before paintCell reads it.
        chosen_[size_t(n)] = CheckBox1->isChecked() && host_.redPicked(n);
        paintCell(n);
    }
}

void TShowHLTFrm::ExtStringGrid1CellClick(int row, int col)
{
    QTableWidgetItem* item = ExtStringGrid1->item(row - 1, col - 1);
    // Cells without a number never received an item, so a click on them does nothing.
    if (!item) return;
    const int n = item->text().toInt();
    if (n < 1 || n > 33) return;
    chosen_[size_t(n)] = !chosen_[size_t(n)];
    paintCell(n);
    // Hands over the complete set of choices and not just the number clicked.
    if (CheckBox1->isChecked()) host_.setRedPicks(chosen_);
}

void TShowHLTFrm::CheckBox1Click()
{
    // The picks of the main window are cleared in either case. Unticking therefore leaves it empty
    // while chosen_ keeps the matrix's own choices, and ticking again hands them back.
    host_.setRedPicks(std::array<bool, 34>{});
    if (CheckBox1->isChecked()) host_.setRedPicks(chosen_);
}
