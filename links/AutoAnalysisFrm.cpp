/*
 * Shows a window that looks for number groups with a notable run of draws. The groups come from a
 * text file, one per line, and go with the draw tables to a background run; while it works the
 * window only updates the status line, and afterwards the matching groups fill the grid. Column 0
 * of the grid is the shared state between analysis and export: "1" marks a row, clicks and the
 * pop-up menu change it, and the export writes the marked rows as batch filter conditions. Closing
 * during a run cancels it first, and the window goes away once the run has ended.
 */
#include "links/AutoAnalysisFrm.h"

#include "bets/BetAnalysis.h"
#include "draws/GridExport.h"
#include "draws/Metrics.h"
#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "filter/BatchFilterFile.h"
#include "links/LinksHost.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/NumFormat.h"
#include "platform/ScopeGuard.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The position in this array is the button id in RadioGroup2, and that id is handed to the run as
// the kind of analysis, so reordering the texts changes what each button does.
const char* const kModes[4] = {"历史出号", "单个走势", "两期走势", "三期走势"};
// Positions are the button ids in RadioGroup1 and go to the run as the criterion. The texts with
// "N" must stay at 2, 3 and 4, because RadioGroup1Click enables the choice of N by these ids.
const char* const kCriteria[9] = {"连续有出号", "连续未出号", "连续至少开出N个", "连续最多开出N个", "连续开出N个",
                                  "连续开出奇数个", "连续开出偶数个", "连续开出质数个", "连续开出合数个"};

// A plain QLabel dressed as a link: it has no clicked signal, so the caller has to install an
// event filter to make it react.
QLabel* linkLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("<u>%1</u>").arg(text), parent);
    l->setStyleSheet(QStringLiteral("color: blue;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

// Builds all controls first and connects them at the end, so setting the default buttons and cells
// here triggers none of the handlers.
TautoAnalysisFrm::TautoAnalysisFrm(LinksHost& host, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , host_(host)
{
    setObjectName(QStringLiteral("autoAnalysisFrm"));
    setWindowTitle(QStringLiteral("号码组合出号自动分析"));
    // Qt deletes the window as soon as a close is accepted, so it must live on the heap, and
    // closeEvent has to refuse while BitBtn1Click is still waiting for its run.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p1 = new QGridLayout(panel1);
    p1->setContentsMargins(0, 0, 0, 0);
    auto* Label1 = new QLabel(QStringLiteral("分析源"), panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    p1->addWidget(Label1, 0, 0);
    Edit1 = new QLineEdit(panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    p1->addWidget(Edit1, 0, 1, 1, 3);
    auto* choose = new QPushButton(QStringLiteral("选择文件..."), panel1);
    choose->setObjectName(QStringLiteral("SpeedButton1"));
    p1->addWidget(choose, 0, 4);
    auto* note = new QLabel(QStringLiteral("每行视为一个号码组合，自动读取1..33间的数字"), panel1);
    note->setObjectName(QStringLiteral("Label2"));
    note->setStyleSheet(QStringLiteral("color: maroon;"));
    note->setEnabled(false);
    p1->addWidget(note, 1, 1, 1, 4);
    auto* box2 = new QGroupBox(QStringLiteral("分析内容"), panel1);
    auto* b2 = new QVBoxLayout(box2);
    RadioGroup2 = new QButtonGroup(this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kModes[i]), box2);
        RadioGroup2->addButton(r, i);
        b2->addWidget(r);
    }
    RadioGroup2->button(0)->setChecked(true);
    p1->addWidget(box2, 2, 0, 2, 2);
    auto* box1 = new QGroupBox(QStringLiteral("分析参数"), panel1);
    auto* b1 = new QGridLayout(box1);
    RadioGroup1 = new QButtonGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Three per row: id 4 lands in row 1, column 1.
    for (int i = 0; i < 9; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(kCriteria[i]), box1);
        RadioGroup1->addButton(r, i);
        b1->addWidget(r, i / 3, i % 3);
    }
    RadioGroup1->button(0)->setChecked(true);
    p1->addWidget(box1, 2, 2, 1, 3);
    auto* nRow = new QHBoxLayout;
    auto* Label3 = new QLabel(QStringLiteral("上面分析参数中的“N”是指"), panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    nRow->addWidget(Label3);
    ComboBox1 = new QComboBox(panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The items run from 0 without a gap, so the current index is N itself; BitBtn1Click passes
    // the index, not the text.
    for (int i = 0; i <= 6; ++i)
        ComboBox1->addItem(QString::number(i));
    // Matches the default criterion 0, which uses no N; RadioGroup1Click keeps the two in step
    // from then on.
    ComboBox1->setEnabled(false);
    nRow->addWidget(ComboBox1);
    nRow->addStretch();
    BitBtn1 = new QPushButton(QStringLiteral("开始分析"), panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    nRow->addWidget(BitBtn1);
    p1->addLayout(nRow, 3, 2, 1, 3);
    outer->addWidget(panel1);

    auto* box = new QGroupBox(QStringLiteral("分析结果(达到或超过历史连续记录)"), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    auto* bl = new QVBoxLayout(box);
    grid_ = new GridModel(this);
    // One title row and one blank data row. A grid of two rows with an empty cell (1, 0) is how
    // BitBtn2Click recognises that there is nothing to export.
    grid_->setSize(2, 11);
    grid_->setTitleRow(true);
    grid_->setFixedRows(1);
    const char* titles[11] = {"导出", "号码组合", "最长连续|历史", "最长连续|当前", "最长连续|超", "平均出号",
                              "近11期|均值", "近11期|超", "近22期|均值", "近22期|超", "分析内容"};
    const int widths[11] = {30, 149, 32, 32, 26, 30, 32, 31, 32, 31, 57};
    for (int c = 0; c < 11; ++c) {
        grid_->setColumnTitle(c, QString::fromUtf8(titles[c]));
        grid_->setColumnWidth(c, widths[c]);
        // 导出 and the run lengths are centred; the groups, means and patterns start at the left.
        const bool centred = c == 0 || (c >= 2 && c <= 4);
        grid_->setColumnAlignment(c, centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    grid_->setColumnColor(0, tcolor(0xE6E6E6));
    ExtStringGrid1 = new GridView(grid_, box);
    ExtStringGrid1->setObjectName(QStringLiteral("ExtStringGrid1"));
    ExtStringGrid1->setRowHeight(17);
    UseCompactGridFont(*ExtStringGrid1);
    bl->addWidget(ExtStringGrid1, 1);
    auto* Panel2 = new QWidget(box);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    p2->setSpacing(4);   // the export row fits the window's 519 pixels
    auto* Label4 = new QLabel(QStringLiteral("导出为批量过滤条件格式，每个组合开出号码个数"), box);
    Label4->setObjectName(QStringLiteral("Label4"));
    p2->addWidget(Label4);
    Edit2 = new QLineEdit(QStringLiteral("0 1 2"), box);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFixedWidth(70);
    p2->addWidget(Edit2);
    // The four lists form two splits of 0 to 6: odd against even, and prime against the rest,
    // which is why 0 and 1 stand in the last one.
    const std::pair<const char*, const char*> links[4] = {{"奇", "1 3 5"}, {"偶", "0 2 4 6"}, {"质", "2 3 5"}, {"合", "0 1 4 6"}};
    int linkNo = 5;   // Label5 … Label8
    for (const auto& [caption, counts] : links) {
        QLabel* l = linkLabel(QString::fromUtf8(caption), box);
        l->setObjectName(QStringLiteral("Label%1").arg(linkNo++));
        const QString text = QString::fromUtf8(counts);
        l->installEventFilter(this);
        // The property carries the text for Edit2 and also identifies the label: eventFilter acts
        // only on objects that have it.
        l->setProperty("counts", text);
        p2->addWidget(l);
    }
    p2->addStretch();
    BitBtn2 = new QPushButton(QStringLiteral("导出"), box);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    p2->addWidget(BitBtn2);
    bl->addWidget(Panel2);
    outer->addWidget(box, 1);

    // Pop-up menu of column 0: mark rows above or below the current one.
    ExtStringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ExtStringGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The x of the cell is its column; elsewhere in the grid no menu opens.
        if (ExtStringGrid1->cellAt(pos).x() != 0)
            return;
        QMenu menu;
        menu.setObjectName(QStringLiteral("PopupMenu1"));
        QAction* n1 = menu.addAction(QStringLiteral("以上全导出"));
        n1->setObjectName(QStringLiteral("N1"));
        QAction* n2 = menu.addAction(QStringLiteral("以下全导出"));
        n2->setObjectName(QStringLiteral("N2"));
        menu.addSeparator();
        QAction* n4 = menu.addAction(QStringLiteral("以上全不导出"));
        n4->setObjectName(QStringLiteral("N4"));
        QAction* n5 = menu.addAction(QStringLiteral("以下全不导出"));
        n5->setObjectName(QStringLiteral("N5"));
        // Blocks until the menu closes and gives null when it is dismissed, which equals none of
        // the actions, so no row changes.
        QAction* chosen = menu.exec(ExtStringGrid1->mapToGlobal(pos));
        if (chosen == n1) MarkRows(true, true);
        else if (chosen == n2) MarkRows(false, true);
        else if (chosen == n4) MarkRows(true, false);
        else if (chosen == n5) MarkRows(false, false);
    });
    // The handlers that read, write or calculate go through guarded, because Qt does not support
    // exceptions that travel out of a slot through its event delivery.
    connect(choose, &QPushButton::clicked, this, [this] { guarded([this] { SpeedButton1Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn2Click(); }); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(ExtStringGrid1, &GridView::cellClicked, this,
            [this](int row, int col) { guarded([=, this] { ExtStringGrid1CellClick(row, col); }); });
    connect(ExtStringGrid1, &GridView::fixedCellClicked, this,
            [this](int, int col) { guarded([=, this] { ExtStringGrid1FixedCellClick(col); }); });
    connect(ExtStringGrid1, &GridView::cellDoubleClicked, this, [this] {
        // QRect takes left, top, width, height: columns 1 to 10 without the export mark, and every
        // row below the title. With 5 rows the height is 4, rows 1 to 4.
        grid_->setSelection(QRect(1, 1, 10, std::max(1, grid_->rowCount() - 1)));
    });
    connect(ExtStringGrid1, &GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers m) {
        // The modifiers are compared for equality, so Ctrl+Shift+C does not copy.
        if (key == Qt::Key_C && m == Qt::ControlModifier)
            guarded([this] { CopyGridSelection(*grid_); });
    });
    resize(519, 420);
}

// Serves the link labels: a press of any mouse button copies the label's counts into Edit2 and is
// consumed; all other events take the normal path.
bool TautoAnalysisFrm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && watched->property("counts").isValid()) {
        SetExportCounts(watched->property("counts").toString());
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TautoAnalysisFrm::SetExportCounts(const QString& text)
{
    Edit2->setText(text);
}

// Only enables or disables the box. Its index is passed to the run for every criterion, including
// those without N.
void TautoAnalysisFrm::RadioGroup1Click()
{
    const int c = RadioGroup1->checkedId();
    ComboBox1->setEnabled(c == 2 || c == 3 || c == 4);
}

// A cancelled dialog leaves the path already entered untouched.
void TautoAnalysisFrm::SpeedButton1Click()
{
    const FileDialogResult r = dialogs().openFile(QStringLiteral("选择号码组合文件"),
                                                  {QStringLiteral("号码组合(.txt) (*.TXT *.txt)")}, 1, host_.appDir());
    if (r.accepted)
        Edit1->setText(r.path);
}

// Flips the export mark of a data row; clicks on the title row or in other columns do nothing.
void TautoAnalysisFrm::ExtStringGrid1CellClick(int row, int col)
{
    if (col != 0 || row < 1 || row >= grid_->rowCount())
        return;
    grid_->setCell(row, 0, grid_->cell(row, 0) == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

// Sorts by the clicked title. One direction serves all columns and flips after each click: if
// column 3 was just sorted ascending, the next click sorts descending, even on column 5.
void TautoAnalysisFrm::ExtStringGrid1FixedCellClick(int col)
{
    if (col < 0 || col >= grid_->colCount())
        return;
    host_.setStatus(QStringLiteral("正在排序...注数较多时可能会比较慢，请稍候"));
    bool sorted = false;
    {
        // The block ends the guard before the message below can open, so the busy state does not
        // last while the user reads it.
        BusyGuard hourglass;
        sorted = SortGridRows(*grid_, col, true, SortAscending);
    }
    // A column that is not a number cannot be sorted: the sort's message; the direction flips all the same.
    if (!sorted)
        showMessage(QStringLiteral("该字段无法进行排序!"), QStringLiteral("Corvane－提示"), MsgIcon::Warning);
    host_.setStatus(QStringLiteral("排序完成"));
    SortAscending = !SortAscending;
}

// Sets or clears the marks from the current row to one end of the grid, the current row included
// both ways. With data rows 1 to 19 and row 5 current, up covers 1 to 5 and down covers 5 to 19.
// Rows without a group text are skipped, so the blank row of an empty grid never gets a mark.
void TautoAnalysisFrm::MarkRows(bool up, bool on)
{
    const int cur = std::max(1, ExtStringGrid1->currentRow());
    const int first = up ? 1 : cur, last = up ? cur : grid_->rowCount() - 1;
    for (int r = first; r <= last; ++r)
        if (!grid_->cell(r, 1).isEmpty())
            grid_->setCell(r, 0, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void TautoAnalysisFrm::closeEvent(QCloseEvent* e)
{
    if (run_.running()) {
        // The workers are asked to stop; the window closes when the analysis has ended.
        run_.cancel();
        // BitBtn1Click reads this after its wait and calls close() again; by then the run is over
        // and the close is accepted.
        closePending_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// Reads the groups, runs the analysis and fills the grid, all within one call. The window can
// still receive events during the wait, hence the check for a run in progress and the disabled
// buttons.
void TautoAnalysisFrm::BitBtn1Click()
{
    if (run_.running())
        return;
    const QString path = Edit1->text().trimmed();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        showMessage(QStringLiteral("未选定号码组合文件或文件不存在！"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    std::vector<StreakGroup> groups = ReadStreakGroups(readTextLines(path));
    // Taken before the vector is moved into the run; afterwards its size could no longer be relied
    // on.
    const int g = static_cast<int>(groups.size());
    host_.setStatus(QStringLiteral("共读取有效组合：%1  开始分析...").arg(g));
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    // Enables both buttons again on every way out, including the early return after a cancel and
    // an exception.
    const ScopeGuard reset([this] {
        BitBtn1->setEnabled(true);
        BitBtn2->setEnabled(true);
    });
    BusyGuard hourglass;
    run_.start(host_.drawTables(), std::move(groups), RadioGroup1->checkedId(), ComboBox1->currentIndex(),
               RadioGroup2->checkedId());
    // The pool: with more than ten groups ten run at once, and each group that ends makes room for
    // the next one (the status names the next group to start, then the threads still running);
    // with ten or fewer every group has its thread from the start.
    constexpr int pool = 10;
    if (g > pool)
        host_.setStatus(QStringLiteral("有效组合：%1  即将分析：%2...").arg(g).arg(pool));
    else if (g > 0)
        host_.setStatus(QStringLiteral("等待%1个线程未结束！").arg(g));
    // The callback gets the number of groups ended so far. With 25 groups, the first end gives
    // next = 11; at 15 ended, next is 25 and, with 10 still busy, the second text replaces the
    // first; from 16 on only the count of running ones is shown. At 25 ended nothing is busy and
    // the text stays.
    run_.wait(-1, [this, g](int ended) {
        const int busy = g - ended;
        if (g > pool) {
            const int next = std::min(g, pool + ended);
            if (pool + ended - 1 < g)   // a group has just been started in the freed slot
                host_.setStatus(QStringLiteral("有效组合：%1  即将分析：%2...").arg(g).arg(next));
            if (next == g && busy > 0)
                host_.setStatus(QStringLiteral("仍有%1个线程未结束！").arg(busy));
        } else if (busy > 0) {
            host_.setStatus(QStringLiteral("等待%1个线程未结束！").arg(busy));
        }
    });
    // A cancelled run is dropped before the grid is touched, so earlier results remain. After
    // close() the function still returns through the scope guard; that works because Qt defers the
    // deletion to the event loop.
    if (closePending_ || run_.cancelled()) {
        hourglass.restore();
        if (closePending_)
            close();
        return;
    }
    host_.setStatus(QStringLiteral("整理最后结果..."));
    const std::vector<StreakGroup>& res = run_.groups();
    // These are positions in res, not groups, so res has to stay unchanged until the rows are
    // written.
    const std::vector<int> found = StreakMatches(res);
    {
        GridModel::UpdateGuard batch(*grid_);
        grid_->clearCells();
        // The title row plus one row per match, never fewer than two: 5 matches give 6 rows, and
        // none leaves the blank row that BitBtn2Click tests for.
        grid_->setRowCount(std::max<int>(2, static_cast<int>(found.size()) + 1));
        int row = 1;
        for (int i : found) {
            const StreakGroup& s = res[static_cast<size_t>(i)];
            // The order must follow the column titles set in the constructor. Every match starts
            // marked for export. Current minus longest run is 0 when the record is equalled and
            // positive beyond it: 9 against 7 gives 2. The mean differences are taken before
            // formatting, so their last digit can differ from that of the two columns shown.
            const QStringList cells{QStringLiteral("1"), StreakGroupText(s.mask), QString::number(s.MaxRun),
                                    QString::number(s.CurRun), QString::number(s.CurRun - s.MaxRun),
                                    formatFixed(s.MeanAll, 2), formatFixed(s.Mean11, 2), formatFixed(s.Mean11 - s.MeanAll, 2),
                                    formatFixed(s.Mean22, 2), formatFixed(s.Mean22 - s.MeanAll, 2), s.Pattern};
            for (int c = 0; c < cells.size(); ++c)
                grid_->setCell(row, c, cells[c]);
            ++row;
        }
    }
    host_.setStatus(QStringLiteral("找到组合数：%1").arg(found.size()));
}

// Writes one condition per marked row, in the grid's present order, so an earlier sort decides the
// order in the file.
void TautoAnalysisFrm::BitBtn2Click()
{
    if (grid_->rowCount() == 2 && grid_->cell(1, 0).isEmpty()) {
        showMessage(QStringLiteral("没有内容！"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    // The parsed numbers serve only as a check that at least one was found; the file gets the text
    // of Edit2 as typed, trimmed.
    if (StrToNumbers(Edit2->text(), 0, 6).Count == 0) {
        showMessage(QStringLiteral("未指定有效的“开出号码个数”！"), QStringLiteral("提示"), MsgIcon::Warning);
        Edit2->setFocus();
        return;
    }
    const FileDialogResult r = dialogs().saveFile(QStringLiteral("导出为指过滤条件"),
                                                  {QStringLiteral("批量过滤条件(.txt) (*.TXT *.txt)")}, 1, host_.appDir(), QString());
    if (!r.accepted || r.path.isEmpty())
        return;
    QString path = r.path;
    // The test ignores case: "a.txt" stays, "a" becomes "a.TXT" and "a.csv" becomes "a.csv.TXT".
    if (!path.toUpper().endsWith(QStringLiteral(".TXT")))
        path += QStringLiteral(".TXT");
    // Must come after the extension is added, since the path may now name a different file from
    // the one chosen in the dialog. No is the default answer.
    if (QFileInfo::exists(path)
        && showMessage(QStringLiteral("选择的文件已经存在，是否覆盖？"), QStringLiteral("提示"), MsgIcon::Question,
                       BtnYes | BtnNo, BtnNo) != BtnYes)
        return;
    std::vector<BatchFilterEntry> entries;
    // Starts below the title row; all entries share the same counts text.
    for (int row = 1; row < grid_->rowCount(); ++row)
        if (grid_->cell(row, 0) == QStringLiteral("1"))
            entries.push_back({grid_->cell(row, 1).trimmed(), Edit2->text().trimmed()});
    // Leaves before the write, so an existing file is not replaced by an empty one.
    if (entries.empty()) {
        showMessage(QStringLiteral("未指定任何需要导出的组合!"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    WriteBatchFilterFile(path, entries);   // a failed write throws: the error box, never the success text
    showMessage(QStringLiteral("保存批量过滤条件成功!"), QStringLiteral("恭喜"), MsgIcon::Information);
}
