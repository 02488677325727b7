/*
 * Builds and drives the window in which the user collects batch conditions, a group of reds with
 * its allowed hit counts, and filters the host's bet list or checks past draws by them. The grid
 * is the sole store of the conditions: conditions() reads them out, setConditions() writes them
 * back, and adding, deleting, loading and generating go through that pair. Filtering and checking
 * take a snapshot of grid and tolerance edits, then hand it to RunBatchFilter or
 * CheckBatchAgainstDraws between setRunning(true) and setRunning(false). While running_ is set,
 * closing, picker write-backs and new runs are refused. Pickers are separate windows kept in
 * editors_; they return their text through callbacks that test whether this window still exists.
 */
#include "filter/BatchFilterFrm.h"

#include "draws/Metrics.h"
#include "filter/QuickInput.h"
#include "filter/SingleLineEdit.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/ScopeGuard.h"
#include "platform/StatusFn.h"
#include "platform/WindowLock.h"
#include "platform/WindowPlace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kStatusCount = QStringLiteral("当前条件数：");

}  // namespace

// Builds the widgets in code, then wires them. buildMenus() has to come after ED_ComArea exists,
// because its clipboard item connects straight to that edit's paste slot, and before a context
// menu can be asked for, because the popup handlers use PM_1 and pmPM_ComNo.
TComAreaFilterFrm::TComAreaFilterFrm(FilterRunHost& host)
    : QWidget(host.mainWindow(), OwnedWindowFlags), host_(host)
{
    setObjectName(QStringLiteral("ComAreaFilterFrm"));
    setWindowTitle(QStringLiteral("批量号码组合过滤"));
    // An accepted close deletes the window, so whatever may call back later (pickers, the
    // generator) holds it in a QPointer and not as a bare pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window takes no input while it is open (its own pickers stay usable).
    setWindowModality(Qt::WindowModal);
    auto* lay = new QVBoxLayout(this);

    auto* input = new QGridLayout;
    input->addWidget(new QLabel(QStringLiteral("号码组合"), this), 0, 0);
    ED_ComArea = new QLineEdit(this);
    ED_ComArea->setObjectName(QStringLiteral("ED_ComArea"));
    ED_ComArea->setToolTip(QStringLiteral("在组合框里点右键可直接输入行列图、自定义区间的内容"));
    // The custom policy replaces the edit's standard context menu with PM_1, which is why PM_1
    // carries a clipboard paste item of its own.
    ED_ComArea->setContextMenuPolicy(Qt::CustomContextMenu);
    input->addWidget(ED_ComArea, 0, 1);
    SpeedButton2 = new QPushButton(QStringLiteral("..."), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("用鼠标选择号码"));
    SpeedButton2->setFixedWidth(28);
    input->addWidget(SpeedButton2, 0, 2);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(QuickGroupCaptions());
    ComboBox1->setMaxVisibleItems(20);
    input->addWidget(ComboBox1, 0, 3);
    input->addWidget(new QLabel(QStringLiteral("开出个数"), this), 1, 0);
    ED_Count = new QLineEdit(this);
    ED_Count->setObjectName(QStringLiteral("ED_Count"));
    ED_Count->setContextMenuPolicy(Qt::CustomContextMenu);
    input->addWidget(ED_Count, 1, 1);
    // Both texts are written into the condition file as values: a pasted line break becomes a
    // blank as it enters.
    for (QLineEdit* e : {ED_ComArea, ED_Count})
        e->setValidator(new SingleLineValidator(0, nullptr, e));
    SpeedButton1 = new QPushButton(QStringLiteral("..."), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("用鼠标选择奖号个数"));
    SpeedButton1->setFixedWidth(28);
    input->addWidget(SpeedButton1, 1, 2);
    auto* addRow = new QHBoxLayout;
    Btn_add = new QPushButton(QStringLiteral("加入"), this);
    Btn_add->setObjectName(QStringLiteral("Btn_add"));
    Btn_Rush = new QPushButton(QStringLiteral("清除"), this);
    Btn_Rush->setObjectName(QStringLiteral("Btn_Rush"));
    addRow->addWidget(Btn_add);
    addRow->addWidget(Btn_Rush);
    input->addLayout(addRow, 1, 3);
    input->setColumnStretch(1, 1);
    lay->addLayout(input);
    BitBtn2 = new QPushButton(QStringLiteral("出号/不出号余数和区间数"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setToolTip(QStringLiteral("通过批量过滤功能实现余数/区间出号或不出号个数的过滤"));
    lay->addWidget(BitBtn2);

    Grid = new GridModel(this);
    // Row 0 is the title and row 1 a blank placeholder. The grid keeps at least these two rows, so
    // an empty list shows as a row 1 without a number and not as a missing row.
    Grid->setSize(2, 4);
    Grid->setTitleRow(true);
    Grid->setTitleBold(true);
    Grid->setFixedRows(1);
    Grid->setRowSelect(true);
    const char* titles[4] = {"序号", "号码组合", "开出个数", "命中率"};
    const int widths[4] = {40, 238, 88, 50};
    for (int c = 0; c < 4; ++c) {
        Grid->setColumnTitle(c, QString::fromUtf8(titles[c]));
        Grid->setColumnWidth(c, widths[c]);
    }
    Grid->setColumnAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    ESG_1 = new GridView(Grid, this);
    ESG_1->setObjectName(QStringLiteral("ESG_1"));
    ESG_1->setToolTip(QStringLiteral("双击进行编辑"));
    ESG_1->setMinimumSize(440, 260);
    lay->addWidget(ESG_1, 1);
    ESG_1->selectCell(1, 0);   // the grid has a current row from the start

    auto* bottom = new QHBoxLayout;
    ck_canerror = new QCheckBox(QStringLiteral("容错设置"), this);
    ck_canerror->setObjectName(QStringLiteral("ck_canerror"));
    ed_minCanError = new QLineEdit(QStringLiteral("0"), this);
    ed_minCanError->setObjectName(QStringLiteral("ed_minCanError"));
    LB_Canerror = new QLabel(QStringLiteral("→"), this);
    LB_Canerror->setObjectName(QStringLiteral("LB_Canerror"));
    ED_MaxCanerror = new QLineEdit(QStringLiteral("0"), this);
    ED_MaxCanerror->setObjectName(QStringLiteral("ED_MaxCanerror"));
    // The two bounds start disabled because the tolerance box starts unticked; ck_canerrorClick()
    // and setRunning() switch them later. The event filter limits what can be typed into them.
    for (QLineEdit* e : {ed_minCanError, ED_MaxCanerror}) {
        e->setFixedWidth(32);
        e->setEnabled(false);
        e->installEventFilter(this);
    }
    LB_Canerror->setEnabled(false);
    bottom->addWidget(ck_canerror);
    bottom->addWidget(ed_minCanError);
    bottom->addWidget(LB_Canerror);
    bottom->addWidget(ED_MaxCanerror);
    bottom->addStretch(1);
    Btn_filter = new QPushButton(QStringLiteral("过滤"), this);
    Btn_filter->setObjectName(QStringLiteral("Btn_filter"));
    BitBtn1 = new QPushButton(QStringLiteral("校验"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    Btn_save = new QPushButton(QStringLiteral("保存"), this);
    Btn_save->setObjectName(QStringLiteral("Btn_save"));
    Btn_load = new QPushButton(QStringLiteral("载入"), this);
    Btn_load->setObjectName(QStringLiteral("Btn_load"));
    Btn_delete = new QPushButton(QStringLiteral("删除"), this);
    Btn_delete->setObjectName(QStringLiteral("Btn_delete"));
    Btn_Clear = new QPushButton(QStringLiteral("清空"), this);
    Btn_Clear->setObjectName(QStringLiteral("Btn_Clear"));
    for (QPushButton* b : {Btn_filter, BitBtn1, Btn_save, Btn_load, Btn_delete, Btn_Clear}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    lay->addLayout(bottom);
    StatusBar1 = new QLabel(kStatusCount + QStringLiteral("0"), this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    lay->addWidget(StatusBar1);

    // Button handlers run inside guarded because some of them can throw, as saving and loading do.
    // The member pointer f is captured by value: it is a parameter of this helper and is gone by
    // the time a button is clicked.
    auto on = [this](QPushButton* b, void (TComAreaFilterFrm::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { guarded([this, f] { (this->*f)(); }); });
    };
    on(Btn_add, &TComAreaFilterFrm::Btn_addClick);
    on(Btn_Rush, &TComAreaFilterFrm::Btn_RushClick);
    on(Btn_delete, &TComAreaFilterFrm::Btn_deleteClick);
    on(Btn_Clear, &TComAreaFilterFrm::Btn_ClearClick);
    on(Btn_save, &TComAreaFilterFrm::Btn_saveClick);
    on(Btn_load, &TComAreaFilterFrm::Btn_loadClick);
    on(Btn_filter, &TComAreaFilterFrm::Btn_filterClick);
    on(BitBtn1, &TComAreaFilterFrm::BitBtn1Click);
    on(BitBtn2, &TComAreaFilterFrm::BitBtn2Click);
    on(SpeedButton1, &TComAreaFilterFrm::SpeedButton1Click);
    on(SpeedButton2, &TComAreaFilterFrm::SpeedButton2Click);
    // clicked is sent for the user's own clicks and not for setChecked(), so code that ticks the
    // box, such as applyGenerated(), must call ck_canerrorClick() itself.
    connect(ck_canerror, &QCheckBox::clicked, this, [this] { ck_canerrorClick(); });
    // activated fires also when the item already shown is chosen again, so a group can be entered
    // a second time after the edit was changed by hand.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ESG_1, &GridView::cellDoubleClicked, this, [this](int r, int c) { guarded([=, this] { ESG_1DblClick(r, c); }); });
    ED_ComArea->installEventFilter(this);
    ED_Count->installEventFilter(this);
    buildMenus();
    connect(ED_ComArea, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PM_1->popup(ED_ComArea->mapToGlobal(p)); });
    connect(ED_Count, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmPM_ComNo->popup(ED_Count->mapToGlobal(p)); });

    resize(500, 460);
}

// Closes pickers still open when the window is destroyed without a close event. The body runs
// before the members and child widgets are torn down, so a picker that writes back as it closes
// still finds the edit or grid it belongs to. Pickers already gone are null in editors_ and
// skipped.
TComAreaFilterFrm::~TComAreaFilterFrm()
{
    for (const QPointer<QWidget>& w : editors_)
        if (w)
            w->close();
}

void TComAreaFilterFrm::closeEvent(QCloseEvent* e)
{
    if (running_) {   // the workers still use the conditions and the list
        e->ignore();
        return;
    }
    // The pickers are closed before the event is accepted, since closing one writes its text back
    // and the edits and the grid must still be there to take it.
    for (const QPointer<QWidget>& w : editors_)
        if (w)
            w->close();
    e->accept();
}

bool TComAreaFilterFrm::eventFilter(QObject* o, QEvent* e)
{
    // A double click in either edit opens the same picker as the button beside it. Returning true
    // keeps the event from the edit, which would otherwise select the word under the cursor.
    if (e->type() == QEvent::MouseButtonDblClick && !running_) {
        if (o == ED_ComArea) {
            guarded([this] { SpeedButton2Click(); });
            return true;
        }
        if (o == ED_Count) {
            guarded([this] { SpeedButton1Click(); });
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && (o == ed_minCanError || o == ED_MaxCanerror)) {
        // ED_MaxCanerrorKeyPress acts on typed characters: digits, Backspace, Tab and Enter pass,
        // any other character is dropped. Keys that type nothing (arrows, Home, Delete) and the
        // commands pressed with Ctrl (copy, cut, paste, select all) pass.
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        const bool command = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Control characters lie below 0x20 and pass: Backspace is 0x08, Tab 0x09, Enter 0x0D. A
        // typed '7' passes as a digit, while '-' (0x2D) or a letter is swallowed by returning
        // true. With Ctrl held the key counts as a command and is left to the edit.
        if (!command && t.size() == 1 && t[0].unicode() >= 0x20 && !t[0].isDigit())
            return true;
    }
    return QWidget::eventFilter(o, e);
}

// Fills the two context menus once, while the window is built. The items for zones, matrices,
// automatic zones and remainders carry finished number texts, so they show the schemes as they
// stood at that moment; the paste items work out their text when chosen.
void TComAreaFilterFrm::buildMenus()
{
    PM_1 = new QMenu(this);
    PM_1->setObjectName(QStringLiteral("PM_1"));
    auto addItem = [this](QMenu* m, const QString& caption, const QString& numbers) {
        QAction* a = m->addAction(caption);
        // The text is captured by value, as the caller's string is a temporary. Choosing an item
        // replaces the whole edit and does not add to it.
        connect(a, &QAction::triggered, this, [this, numbers] { ED_ComArea->setText(numbers); });   // GroupItemClick
    };
    QMenu* zones = PM_1->addMenu(QStringLiteral("自定义区间"));
    const ComAreaFilterList& zoneList = host_.zoneSchemes();
    // Entry 0 of the scheme list is passed over, here and for the matrices below, so a list with a
    // single entry gives an empty submenu.
    for (size_t i = 1; i < zoneList.size(); ++i) {
        const ComAreaFilter& z = zoneList[i];
        QMenu* m = zones->addMenu(z.Name);
        // Zones are numbered from 1, and at most ten are offered however large AreaCount is.
        for (int k = 1; k <= std::min(z.AreaCount, 10); ++k)
            addItem(m, z.AreaName[size_t(k)], z.AreaNos[size_t(k)]);
    }
    QMenu* matrices = PM_1->addMenu(QStringLiteral("行列图(矩阵)"));
    const HLTFilterList& matrixList = host_.matrixSchemes();
    for (size_t i = 1; i < matrixList.size(); ++i) {
        const HLTFilter& x = matrixList[i];
        // A scheme of more than 17 rows or columns (a hand-edited file) gets no submenu.
        if (x.RowCount < 2 || x.RowCount > 17 || x.ColCount < 2 || x.ColCount > 17)
            continue;
        QMenu* m = matrices->addMenu(x.Name);
        QMenu* rows = m->addMenu(QStringLiteral("行"));
        // x.Row and x.Col give the row and column of red n, so an item's text is the list of reds
        // whose entry equals its number. The predicate runs at once inside NumbersWhere; the menu
        // keeps the resulting string and no reference to x.
        for (int r = 1; r <= x.RowCount; ++r)
            addItem(rows, QStringLiteral("第%1行").arg(r), NumbersWhere([&](int n) { return x.Row[size_t(n)] == r; }));
        QMenu* cols = m->addMenu(QStringLiteral("列"));
        for (int c = 1; c <= x.ColCount; ++c)
            addItem(cols, QStringLiteral("第%1列").arg(c), NumbersWhere([&](int n) { return x.Col[size_t(n)] == c; }));
    }
    QMenu* auto_ = PM_1->addMenu(QStringLiteral("自动分区"));
    for (int k = 2; k <= 11; ++k) {
        QMenu* m = auto_->addMenu(QString::number(k) + QStringLiteral("区间"));
        for (int z = 1; z <= k; ++z)
            addItem(m, QStringLiteral("%1区间的第%2区").arg(k).arg(z), NumbersWhere([k, z](int n) { return GetAreaNo(33, n, k) == z; }));
    }
    QMenu* mod = PM_1->addMenu(QStringLiteral("除【N】余数"));
    // One submenu per divisor with the remainders 0 to d - 1, which share out the 33 reds without
    // overlap. For d = 4 and r = 1 the text is "1 5 9 13 17 21 25 29 33".
    for (int d = 2; d <= 11; ++d) {
        QMenu* m = mod->addMenu(QStringLiteral("除%1余数").arg(d));
        for (int r = 0; r < d; ++r)
            addItem(m, QStringLiteral("除%1余%2").arg(d).arg(r), NumbersWhere([d, r](int n) { return n % d == r; }));
    }
    PM_1->addSeparator();
    // Paste items: computed when chosen, from the draws as they stand.
    auto latestReds = [this] {
        // In a row of Balls, element 0 is the issue and elements 1 to 6 are the reds; the last row
        // is the latest draw. Without draws the list stays empty, and the callers must cope with
        // that.
        std::vector<int> reds;
        const DrawTables& t = host_.drawTables();
        if (!t.Balls.empty())
            for (int k = 1; k <= 6; ++k)
                reds.push_back(t.Balls.back()[size_t(k)]);
        return reds;
    };
    // The issue the hot/cold and frequency items are worked out for: the latest one plus 1, or 0
    // when there are no draws.
    auto nextIssue = [this] {
        const DrawTables& t = host_.drawTables();
        return t.Balls.empty() ? 0 : t.Balls.back()[0] + 1;
    };
    // Adds an item whose text is computed on choice. A null QString from the callback means there
    // is nothing to enter, and the edit keeps its content; an empty text that is not null would
    // clear it.
    auto paste = [this](const QString& caption, std::function<QString()> numbers) {
        QAction* a = PM_1->addAction(caption);
        connect(a, &QAction::triggered, this, [this, numbers] {
            guarded([&] {
                const QString text = numbers();
                if (!text.isNull())
                    ED_ComArea->setText(text);
            });
        });
    };
    for (int cls : {HotColdHot, HotColdWarm, HotColdCold}) {
        const QString caption = cls == HotColdHot ? QStringLiteral("粘贴热号") : cls == HotColdWarm ? QStringLiteral("粘贴温号") : QStringLiteral("粘贴冷号");
        // The three limits are read from the host at each choice, so a change there counts at
        // once. toInt() turns a text that is no number into 0, without a message.
        paste(caption, [this, cls, nextIssue] {
            const auto h = host_.hotColdTexts();
            const RedClasses c = ClassifyHotCold(host_.drawTables(), nextIssue(), h[0].trimmed().toInt(), h[1].trimmed().toInt(),
                                                 h[2].trimmed().toInt());
            return NumbersWhere([&](int n) { return c[size_t(n)] == cls; });
        });
    }
    // The left neighbour of each latest red, in the order of the draw. Red 1 is skipped, as it
    // would give 0: reds 1, 5 and 12 give "4 11".
    paste(QStringLiteral("粘贴左斜边号"), [latestReds] {
        QStringList out;
        for (int r : latestReds())
            if (r >= 2)
                out << QString::number(r - 1);
        return out.join(QLatin1Char(' '));
    });
    // The mirror case: red 33 has no right neighbour, so 5, 12 and 33 give "6 13".
    paste(QStringLiteral("粘贴右斜边号"), [latestReds] {
        QStringList out;
        for (int r : latestReds())
            if (r <= 32)
                out << QString::number(r + 1);
        return out.join(QLatin1Char(' '));
    });
    // Tests one number against both neighbours of each latest red. NumbersWhere asks only about 1
    // to 33, so 0 and 34 need no test here. A drawn red can itself be near: with 5 and 6 drawn,
    // the numbers 4, 5, 6 and 7 all qualify.
    auto near = [latestReds](int n) {
        for (int r : latestReds())
            if (n == r - 1 || n == r + 1)
                return true;
        return false;
    };
    auto drawn = [latestReds](int n) {
        const std::vector<int> reds = latestReds();
        return std::find(reds.begin(), reds.end(), n) != reds.end();
    };
    paste(QStringLiteral("粘贴斜边号"), [near] { return NumbersWhere(near); });
    // Needs both tests, because near alone would let in a drawn red that has no drawn neighbour.
    // Without draws both are false for every number and the text holds all 33 reds.
    paste(QStringLiteral("粘贴孤码"), [near, drawn] { return NumbersWhere([&](int n) { return !near(n) && !drawn(n); }); });
    const char* freq[3] = {"粘贴高频号", "粘贴中频号", "粘贴低频号"};
    for (int band = 0; band < 3; ++band)
        paste(QString::fromUtf8(freq[band]), [this, band, nextIssue]() -> QString {
            bool ok = false;
            const int n = host_.frequencyPeriodText().trimmed().toInt(&ok);
            if (!ok) {
                // The user is told here, and the null text returned next makes paste leave the
                // edit as it was.
                showMessage(QStringLiteral("主窗口中“号码分析”中的“频次分布”的“期数”定义有误，请修改！"), QStringLiteral("提示"),
                            MsgIcon::Warning);
                return QString();
            }
            const RedOrder order = RankByFrequency(host_.drawTables(), nextIssue(), n);
            QStringList out;
            // Ranks count from 1 and the 33 reds split into three bands of 11: band 0 takes ranks
            // 1 to 11, band 1 takes 12 to 22, band 2 takes 23 to 33. The numbers come out in rank
            // order, not ascending.
            for (int rank = band * 11 + 1; rank <= band * 11 + 11; ++rank)
                out << QString::number(order[size_t(rank)]);
            return out.join(QLatin1Char(' '));
        });
    // The clipboard's text goes in at the cursor (over the selection), as the edit's own paste.
    connect(PM_1->addAction(QStringLiteral("粘贴（剪贴板）")), &QAction::triggered, ED_ComArea, &QLineEdit::paste);

    pmPM_ComNo = new QMenu(this);
    pmPM_ComNo->setObjectName(QStringLiteral("pmPM_ComNo"));
    QAction* title = pmPM_ComNo->addAction(QStringLiteral("个数"));
    title->setEnabled(false);
    title->setToolTip(QStringLiteral("选择开出个数的起始和结束"));
    pmPM_ComNo->setToolTipsVisible(true);
    // The submenu picks the start and its item the end, which is never below the start. A start of
    // 6 leaves a single possible end, so 6 is added as a plain item after the loop.
    for (int start = 0; start <= 5; ++start) {
        QMenu* m = pmPM_ComNo->addMenu(QString::number(start));
        m->setToolTipsVisible(true);
        m->menuAction()->setToolTip(QStringLiteral("快速输入号码个数：起始"));
        for (int end = start; end <= 6; ++end) {
            QAction* a = m->addAction(QString::number(end));
            a->setToolTip(QStringLiteral("快速输入号码个数：结束"));
            connect(a, &QAction::triggered, this, [this, start, end] { ED_Count->setText(CountRangeText(start, end)); });
        }
    }
    QAction* six = pmPM_ComNo->addAction(QStringLiteral("6"));
    six->setToolTip(QStringLiteral("快速输入号码个数：6"));
    connect(six, &QAction::triggered, this, [this] { ED_Count->setText(QStringLiteral("6")); });
    pmPM_ComNo->addSeparator();
    // Each pair of lists covers the counts 0 to 6 once: odd with even, and 2 3 5 with the
    // remaining 0 1 4 6. That is why 0 and 1 stand in the second of these, though neither is a
    // composite number.
    const std::pair<const char*, const char*> kinds[4] = {{"奇数个", "1 3 5"}, {"偶数个", "0 2 4 6"}, {"合数个", "0 1 4 6"}, {"质数个", "2 3 5"}};
    for (const auto& [caption, text] : kinds) {
        const QString t = QString::fromUtf8(text);
        connect(pmPM_ComNo->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, [this, t] { ED_Count->setText(t); });
    }
}

// Reads the list out of the grid, row r giving condition r - 1. The number in column 0 decides
// whether row 1 is a condition or the placeholder; the group text would not do, as it is a value
// the user can edit.
std::vector<BatchCondition> TComAreaFilterFrm::conditions() const
{
    std::vector<BatchCondition> out;
    if (Grid->cell(1, 0).isEmpty())
        return out;
    for (int r = 1; r < Grid->rowCount(); ++r)
        out.push_back({Grid->cell(r, 1), Grid->cell(r, 2), Grid->cell(r, 3)});
    return out;
}

// Keeps the current row where it is, so adding a condition does not move the selection.
void TComAreaFilterFrm::setConditions(const std::vector<BatchCondition>& list)
{
    setConditions(list, ESG_1->currentRow());
}

// Replaces the whole list and numbers the rows again from 1, so callers pass the complete list and
// never a part of it.
void TComAreaFilterFrm::setConditions(const std::vector<BatchCondition>& list, int currentRow)
{
    {
        GridModel::UpdateGuard g(*Grid);
        // Three conditions need four rows, title included; none still needs two, for the
        // placeholder. Row 1 is then blanked in all four columns, since an old number left there
        // would make conditions() report a condition after the list was emptied.
        Grid->setRowCount(std::max<int>(2, int(list.size()) + 1));
        for (int c = 0; c < 4; ++c)
            Grid->setCell(1, c, QString());
        for (size_t i = 0; i < list.size(); ++i) {
            const int r = int(i) + 1;
            Grid->setCell(r, 0, QString::number(r));
            Grid->setCell(r, 1, list[i].numbers);
            Grid->setCell(r, 2, list[i].counts);
            Grid->setCell(r, 3, list[i].rate);
        }
    }
    // The grid always has a current row, so that 删除 has one to take: the row asked for, or the
    // last when there are fewer rows.
    ESG_1->selectCell(std::clamp(currentRow, 1, Grid->rowCount() - 1), std::max(ESG_1->currentCol(), 0));
    showCount();
}

void TComAreaFilterFrm::showCount()
{
    StatusBar1->setText(kStatusCount + QString::number(conditions().size()));
}

// Only emptiness is tested here; a group or count text that cannot be read is reported when a run
// or a check builds its plan. The same condition may be added twice. Rates already worked out for
// other rows survive, as conditions() carries them along.
void TComAreaFilterFrm::Btn_addClick()
{
    const QString numbers = ED_ComArea->text().trimmed(), counts = ED_Count->text().trimmed();
    if (numbers.isEmpty()) {
        showMessage(QStringLiteral("号码列表为空！"), QStringLiteral("错误"), MsgIcon::Error);
        ED_ComArea->setFocus();
        return;
    }
    if (counts.isEmpty()) {
        showMessage(QStringLiteral("个数列表为空！"), QStringLiteral("错误"), MsgIcon::Error);
        ED_Count->setFocus();
        return;
    }
    std::vector<BatchCondition> list = conditions();
    list.push_back({numbers, counts, QStringLiteral("?")});
    setConditions(list);
}

void TComAreaFilterFrm::Btn_RushClick()
{
    ED_ComArea->clear();
    ED_Count->clear();
}

// Keeps the conditions outside the selected rows, both ends of the selection included. With rows 2
// to 3 of five selected, conditions 1, 4 and 5 remain, become rows 1 to 3, and row 2 is current.
// Without a valid selection nothing is removed.
void TComAreaFilterFrm::Btn_deleteClick()
{
    host_.setStatus(QStringLiteral("正在删除..."));
    const QRect sel = Grid->selection();
    std::vector<BatchCondition> kept;
    const std::vector<BatchCondition> all = conditions();
    for (size_t i = 0; i < all.size(); ++i) {
        const int r = int(i) + 1;
        if (!sel.isValid() || r < sel.top() || r > sel.bottom())
            kept.push_back(all[i]);
    }
    // The row after the deleted ones takes their place and is current.
    setConditions(kept, sel.isValid() ? sel.top() : ESG_1->currentRow());
    host_.setStatus(QString());
}

void TComAreaFilterFrm::Btn_ClearClick()
{
    if (showMessage(QStringLiteral("确定清空当前所有条件吗？不可恢复！"), QStringLiteral("询问"), MsgIcon::Question, BtnYes | BtnNo) ==
        BtnYes)
        setConditions({});
}

void TComAreaFilterFrm::Btn_saveClick()
{
    const std::vector<BatchCondition> list = conditions();
    if (list.empty()) {
        showMessage(QStringLiteral("条件列表为空，不能保存!"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    const FileDialogResult r = dialogs().saveFile(QStringLiteral("保存批量号码组合过滤条件"), {QStringLiteral("批量过滤条件 (*.txt)")}, 1,
                                                  host_.appDir(), QString());
    if (!r.accepted)
        return;
    QString path = r.path;
    // The ending is compared without case: "a.TXT" stays as it is, "a.dat" becomes "a.dat.txt".
    // This must come before the question about an existing file, which has to ask about the name
    // that is really written.
    if (path.right(4).toUpper() != QStringLiteral(".TXT"))
        path += QStringLiteral(".txt");
    if (QFileInfo::exists(path) &&
        showMessage(QStringLiteral("文件已经存在，继续保存文件将被完全覆盖，是否继续！"), QStringLiteral("提醒"), MsgIcon::Question,
                    BtnYes | BtnNo) != BtnYes)
        return;
    // Created before the status text is set, so that an exception from the write does not leave
    // that text standing. The successful path clears the status itself.
    const StatusClearedOnFailure failed([this](const QString& t) { host_.setStatus(t); });
    host_.setStatus(QStringLiteral("保存条件..."));
    WriteBatchFile(path, list);   // throws on failure: the catcher shows it, no success text
    host_.setStatus(QString());
    showMessage(QStringLiteral("条件已经保存!"), QStringLiteral("恭喜"), MsgIcon::Information);
}

// The loaded list replaces the one in the grid and does not add to it; its rates are "?" until the
// next check. A readable file without a complete section F1 yields an empty list, which empties
// the grid.
void TComAreaFilterFrm::Btn_loadClick()
{
    const FileDialogResult r = dialogs().openFile(QStringLiteral("载入批量号码组合过滤条件"), {QStringLiteral("批量过滤条件 (*.txt)")}, 1,
                                                  host_.appDir());
    if (!r.accepted)
        return;
    const StatusClearedOnFailure failed([this](const QString& t) { host_.setStatus(t); });
    host_.setStatus(QStringLiteral("载入条件..."));
    // A file that cannot be read ends here with its reason: the conditions in the grid stay.
    setConditions(ReadBatchFile(r.path));
    host_.setStatus(QString());
    showMessage(QStringLiteral("条件成功载入!"), QStringLiteral("恭喜"), MsgIcon::Information);
}

// Switches the window into and out of a run. Callers pair it through a ScopeGuard, so an exception
// also gives the controls and the host's busy state back. running_ is needed besides the disabled
// controls, because closing the window and the pickers' callbacks do not pass through them.
void TComAreaFilterFrm::setRunning(bool on)
{
    running_ = on;
    // A run or a check holds the main window's busy state (closing it, the bet-list commands and
    // the draw imports wait for it); an idle window holds nothing.
    if (on)
        runBusy_.emplace(host_.busyState(), BusyGuard::NoCursor);
    else
        runBusy_.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{ED_ComArea, ED_Count, ComboBox1, SpeedButton1, SpeedButton2, Btn_add, Btn_Rush,
                                                      BitBtn2, Btn_filter, BitBtn1, Btn_save, Btn_load, Btn_delete, Btn_Clear,
                                                      ck_canerror, ESG_1})
        w->setEnabled(!on);
    const bool tol = ck_canerror->isChecked();
    // After a run the bounds come back only if the tolerance box is ticked, the same rule as in
    // ck_canerrorClick().
    ed_minCanError->setEnabled(!on && tol);
    ED_MaxCanerror->setEnabled(!on && tol);
    LB_Canerror->setEnabled(!on && tol);
    for (const QPointer<QWidget>& w : editors_)
        if (w)
            w->setEnabled(!on);
}

// Runs the filter over the host's bet list. The outcome is not used here: what has to be said
// arrives through showNotice while the run is going on.
void TComAreaFilterFrm::Btn_filterClick()
{
    if (running_)
        return;
    // The snapshot of the run: the conditions, the tolerance flag and its bounds, read once.
    const BatchSetting setting{conditions(), ck_canerror->isChecked(), ed_minCanError->text(), ED_MaxCanerror->text()};
    if (setting.conditions.empty())
        return;
    setRunning(true);
    // Set up right after the state is switched on, so every way out of the run switches it off.
    // The guard may use this because closeEvent refuses to close while running_ is set.
    const ScopeGuard reset([this] { setRunning(false); });
    RunBatchFilter(setting, host_, showNotice);
}

void TComAreaFilterFrm::BitBtn1Click()
{
    if (running_)
        return;
    // Not const as in the filter run, because the check writes the rates into these conditions.
    BatchSetting setting{conditions(), ck_canerror->isChecked(), ed_minCanError->text(), ED_MaxCanerror->text()};
    if (setting.conditions.empty())
        return;
    BatchCheckOutcome o;
    {
        // The inner block ends the running state before the result box opens, so the window and
        // the host are not held busy while the user reads it.
        setRunning(true);
        const ScopeGuard reset([this] { setRunning(false); });
        o = CheckBatchAgainstDraws(setting, host_, showNotice);
    }
    // A check that did not run leaves the old rates in the grid and shows no result box.
    if (!o.ran)
        return;
    {
        GridModel::UpdateGuard g(*Grid);
        // Rates go back by position, condition i into row i + 1. That holds because the grid was
        // disabled and write-backs were refused during the check, so the rows are still those of
        // the snapshot. Only column 3 is written, which leaves the current row alone.
        for (size_t i = 0; i < setting.conditions.size(); ++i)
            Grid->setCell(int(i) + 1, 3, setting.conditions[i].rate);
    }
    showMessage(BatchCheckText(o.hits, o.failures), QStringLiteral("校验结果"), MsgIcon::Information);
}

void TComAreaFilterFrm::ck_canerrorClick()
{
    const bool on = ck_canerror->isChecked();
    ed_minCanError->setEnabled(on);
    ED_MaxCanerror->setEnabled(on);
    LB_Canerror->setEnabled(on);
}

// Item 0 stands for no group, so choosing it empties the edit.
void TComAreaFilterFrm::ComboBox1Change()
{
    ED_ComArea->setText(QuickGroupNumbers(ComboBox1->currentIndex()));
}

// Opens a picker for the numbers lo to hi, with current as its starting text. Returns null while a
// run is going on, so callers must test the result before setting targets. Several pickers may be
// open together; editors_ lets the window disable or close them.
TComAreaFilterEditFrm* TComAreaFilterFrm::openPicker(int lo, int hi, const QString& current, const QString& caption,
                                                     std::function<bool(const QString&)> writeBack)
{
    if (running_)
        return nullptr;
    auto* w = new TComAreaFilterEditFrm(this, lo, hi, current, caption, std::move(writeBack));
    editors_.push_back(w);
    w->showCentredOn(host_.mainWindow());
    return w;
}

void TComAreaFilterFrm::SpeedButton2Click()
{
    QPointer<TComAreaFilterFrm> self(this);
    // The callback returns false when the text was not taken: the window is gone, or a run has
    // started since the picker opened. The order of the test matters, as running() may be asked
    // only of a living window.
    if (auto* w = openPicker(1, 33, ED_ComArea->text(), QStringLiteral("正在编辑欲新增条件的号码部分，关闭即写回数据。"),
                             [self](const QString& t) {
                                 if (!self || self->running())
                                     return false;
                                 self->ED_ComArea->setText(t);
                                 return true;
                             }))
        w->TargetRow = 0;
}

// The same for the count edit, with the range 0 to 6. TargetRow tells the two edits for a new
// condition apart, 0 for the group and 1 for the counts; pickers opened from the grid set
// TargetCol as well.
void TComAreaFilterFrm::SpeedButton1Click()
{
    QPointer<TComAreaFilterFrm> self(this);
    if (auto* w = openPicker(0, 6, ED_Count->text(), QStringLiteral("正在编辑欲新增条件的开出号码个数，关闭即写回数据。"),
                             [self](const QString& t) {
                                 if (!self || self->running())
                                     return false;
                                 self->ED_Count->setText(t);
                                 return true;
                             }))
        w->TargetRow = 1;
}

void TComAreaFilterFrm::ESG_1DblClick(int row, int col)
{
    // Only the group and count columns can be edited. The title row, the row number, the rate and
    // the blank placeholder row are passed over.
    if (row < 1 || row >= Grid->rowCount() || (col != 1 && col != 2) || Grid->cell(row, col).isEmpty())
        return;
    // The row's condition when the picker opens: it writes back only while the row still holds it.
    const QString numbers = Grid->cell(row, 1), counts = Grid->cell(row, 2), number = Grid->cell(row, 0);
    QPointer<TComAreaFilterFrm> self(this);
    auto writeBack = [self, row, col, numbers, counts, number](const QString& t) {
        if (!self || self->running())
            return false;
        GridModel* g = self->Grid;
        // Rows may be deleted, reloaded or edited while the picker is open. Two pickers can also
        // stand on one row: once the one for the group has stored a new text, the one for the
        // counts no longer finds the group it was opened with, and its text is refused.
        if (row >= g->rowCount() || g->cell(row, 0) != number || g->cell(row, 1) != numbers || g->cell(row, 2) != counts)
            return false;
        g->setCell(row, col, t);
        return true;
    };
    const QString caption = col == 1 ? QStringLiteral("正在编辑第%1个条件的号码部分，关闭即写回数据。").arg(row)
                                     : QStringLiteral("正在编辑第%1个条件的个数部分，关闭即写回数据。").arg(row);
    if (auto* w = col == 1 ? openPicker(1, 33, numbers, caption, writeBack) : openPicker(0, 6, counts, caption, writeBack)) {
        w->TargetCol = col;
        w->TargetRow = row;
    }
}

// Opens the generator with the six latest reds, or with an empty list when there are no draws. It
// is kept in editors_ like the pickers, so it is disabled during a run and closed with this
// window.
void TComAreaFilterFrm::BitBtn2Click()
{
    if (running_)
        return;
    std::vector<int> latest;
    const DrawTables& t = host_.drawTables();
    if (!t.Balls.empty())
        for (int k = 1; k <= 6; ++k)
            latest.push_back(t.Balls.back()[size_t(k)]);
    QPointer<TComAreaFilterFrm> self(this);
    auto* w = new TDivRandAreaEditFrm(this, latest, [self](const GeneratedBatch& g) {
        if (self && !self->running())
            self->applyGenerated(g);
    });
    CentreOnOwner(w, host_.mainWindow());
    editors_.push_back(w);
    w->show();
}

// Replaces the list by the generated one without asking and sets the tolerance that belongs to it.
// Emptying the list first pulls the current row back to 1, where the second call then leaves it.
void TComAreaFilterFrm::applyGenerated(const GeneratedBatch& g)
{
    setConditions({});
    setConditions(g.conditions);
    // setChecked() sends no clicked signal, so the bounds have to be enabled by the direct call
    // that follows.
    ck_canerror->setChecked(true);
    ck_canerrorClick();
    ed_minCanError->setText(QString::number(g.low));
    ED_MaxCanerror->setText(QString::number(g.high));
}

// Opens the window, or returns null when the bet list is empty and there is nothing to filter. The
// window deletes itself when closed, so a caller that keeps the pointer must not use it after
// that.
TComAreaFilterFrm* PopM_ComAreaClick(FilterRunHost& host)
{
    if (host.castItems().empty())
        return nullptr;
    auto* w = new TComAreaFilterFrm(host);
    CentreOnOwner(w, host.mainWindow());
    w->show();
    return w;
}
