// The matrix-scheme editor window.
#include "filter/HLTFrm.h"

#include "filter/FilterHost.h"
#include "filter/SchemeActions.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/CornerTitle.h"
#include "platform/Dialogs.h"
#include "platform/HoverHints.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString kTip = QStringLiteral("提示");
const QString kAsk = QStringLiteral("询问");
const QColor kPlaced(0xFA, 0xCC, 0xBE);
// Two digits with a leading zero, so 7 becomes "07". The cells and the picker share this form,
// which lets findText() match a cell's number exactly.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}   // namespace

// The store and the host are held by reference and must outlive the window. The window deletes
// itself on closing, so nobody may keep using a pointer to it afterwards.
THLTFrm::THLTFrm(SchemeStore& store, FilterHost& host, QWidget* parent)
    : QWidget(parent, Qt::Tool), store_(store), host_(host)
{
    setObjectName(QStringLiteral("HLTFrm"));
    setWindowTitle(QStringLiteral("Corvane—自定义行列图(矩阵)管理(不含蓝球)"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(369, 235);
    setWindowModality(Qt::WindowModal);   // the main window takes no input while it is open

    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("行列图方案")));
    CB_HLTScheme = new QComboBox;
    CB_HLTScheme->setObjectName(QStringLiteral("CB_HLTScheme"));
    CB_HLTScheme->setEditable(true);
    // Completion would alter the name while it is being typed, and each change of the text runs
    // CB_HLTSchemeChange().
    CB_HLTScheme->setCompleter(nullptr);
    // Enter must not add the typed text as an entry: the entries are meant to mirror the store and
    // are filled by ListMatrixSchemes().
    CB_HLTScheme->setInsertPolicy(QComboBox::NoInsert);
    CB_HLTScheme->setToolTip(QStringLiteral("区间方案名称最长为20个字符，即10个中文"));
    CB_HLTScheme->setMinimumWidth(140);
    head->addWidget(CB_HLTScheme, 1);
    head->addWidget(new QLabel(QStringLiteral("行数")));
    CB_RowCount = new QComboBox;
    CB_RowCount->setObjectName(QStringLiteral("CB_RowCount"));
    head->addWidget(CB_RowCount);
    head->addWidget(new QLabel(QStringLiteral("列数")));
    CB_ColCount = new QComboBox;
    CB_ColCount->setObjectName(QStringLiteral("CB_ColCount"));
    head->addWidget(CB_ColCount);
    // With two rows, 17 columns are the fewest that hold 33 numbers: 2 × 17 = 34, while 2 × 16 =
    // 32 falls short.
    for (int i = 2; i <= 17; ++i) {
        CB_RowCount->addItem(QString::number(i));
        CB_ColCount->addItem(QString::number(i));
    }
    root->addLayout(head);

    auto* buttons = new QHBoxLayout;
    struct B {
        QPushButton** field;
        const char *name, *caption, *hint;
    };
    // Each row points at the member that receives its button, so the loop below both creates the
    // buttons and fills the fields. The order here is the order on screen.
    const B list[] = {
        {&Btn_Save, "Btn_Save", "保存", "把本方案保存走势供以后直接调用"},
        {&Btn_Used, "Btn_Used", "使用", "在主界面的“号码分析”中使用本方案进行分析"},
        {&Btn_Analysis, "Btn_Analysis", "分布", "查看此矩阵方案在历史开奖时的分布情况"},
        {&Btn_Delete, "Btn_Delete", "删除", "我再也不要使用这个方案了"},
    };
    // The hint of the button the pointer moves onto goes to the status line as well.
    auto* hints = new HoverHints(this, [this](const QString& t) { stat_1->setText(t); }, HoverHints::ClearOnLeave);
    for (const B& b : list) {
        *b.field = new QPushButton(QString::fromUtf8(b.caption));
        (*b.field)->setObjectName(b.name);
        (*b.field)->setToolTip(QString::fromUtf8(b.hint));
        hints->add(*b.field, QString::fromUtf8(b.hint));
        buttons->addWidget(*b.field);
    }
    buttons->addStretch(1);
    root->addLayout(buttons);

    ESG_1 = new QTableWidget;
    ESG_1->setObjectName(QStringLiteral("ESG_1"));
    ESG_1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ESG_1->horizontalHeader()->setDefaultSectionSize(28);
    ESG_1->verticalHeader()->setDefaultSectionSize(22);
    SetCornerTitle(ESG_1, QStringLiteral("R\\C"));
    root->addWidget(ESG_1, 1);
    // A child of the viewport, so the rectangle that visualRect() returns for a cell can be used
    // as its position without conversion.
    CB_Nos = new QComboBox(ESG_1->viewport());
    CB_Nos->setObjectName(QStringLiteral("CB_Nos"));
    CB_Nos->hide();
    // Any movement of the mouse over the grid, its cells or its row and column numbers, hides
    // the picker.
    for (QWidget* area : {ESG_1->viewport(), ESG_1->horizontalHeader()->viewport(), ESG_1->verticalHeader()->viewport()}) {
        // Without tracking, move events would arrive only while a mouse button is held down.
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }

    // Must exist before ListMatrixSchemes() runs below, as that may write a message into it.
    stat_1 = new QLabel;
    stat_1->setTextFormat(Qt::PlainText);   // shows scheme names read from a file
    stat_1->setObjectName(QStringLiteral("stat_1"));
    stat_1->setFrameShape(QFrame::StyledPanel);
    root->addWidget(stat_1);

    // Fires for typing as well as for a choice from the list, and also when code changes the text.
    // Code that refills the box therefore blocks its signals.
    connect(CB_HLTScheme, &QComboBox::editTextChanged, this, [this] { guarded([&] { CB_HLTSchemeChange(); }); });
    connect(CB_RowCount, &QComboBox::activated, this, [this] { guarded([&] { CB_RowCountChange(); }); });
    connect(CB_ColCount, &QComboBox::activated, this, [this] { guarded([&] { CB_RowCountChange(); }); });
    // The table counts cells from 0; this class counts rows and columns from 1, as the schemes do.
    connect(ESG_1, &QTableWidget::cellClicked, this, [this](int r, int c) { ESG_1Click(r + 1, c + 1); });
    connect(ESG_1->horizontalHeader(), &QHeaderView::sectionClicked, CB_Nos, &QWidget::hide);
    connect(ESG_1->verticalHeader(), &QHeaderView::sectionClicked, CB_Nos, &QWidget::hide);
    connect(CB_Nos, &QComboBox::activated, this, [this](int i) { guarded([&] { CB_NosChange(i); }); });
    connect(Btn_Save, &QPushButton::clicked, this, [this] { guarded([&] { Btn_SaveClick(); }); });
    connect(Btn_Used, &QPushButton::clicked, this, [this] { guarded([&] { Btn_UsedClick(); }); });
    connect(Btn_Analysis, &QPushButton::clicked, this, [this] { guarded([&] { Btn_AnalysisClick(); }); });
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { guarded([&] { Btn_DeleteClick(); }); });

    {
        // The sizes must be set before the schemes are listed: if no scheme can be chosen,
        // InitMatrixGrid() takes the size of the empty grid from these boxes.
        const QSignalBlocker b1(CB_RowCount), b2(CB_ColCount);
        CB_RowCount->setCurrentText(QStringLiteral("6"));
        CB_ColCount->setCurrentText(QStringLiteral("6"));
    }
    ListMatrixSchemes();
    resize(420, 360);
}

THLTFrm::~THLTFrm() = default;

QString THLTFrm::cellText(int row, int col) const
{
    // Takes positions counted from 1. A cell without an item reads as empty text.
    const QTableWidgetItem* item = ESG_1->item(row - 1, col - 1);
    return item ? item->text() : QString();
}

QStringList THLTFrm::pickerNumbers() const
{
    QStringList out;
    // Starts at 1 to leave out the blank entry, so the result holds just the numbers not yet
    // placed.
    for (int i = 1; i < CB_Nos->count(); ++i) out << CB_Nos->itemText(i);
    return out;
}

void THLTFrm::setCell(int row, int col, const QString& text)
{
    // Puts a new item in the cell; the table owns it and deletes the one it replaces. The colour
    // follows the text, so a cell should be changed through here.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(text.trimmed().isEmpty() ? QColor(Qt::white) : kPlaced);
    ESG_1->setItem(row - 1, col - 1, item);
}

// Starts over with an empty grid of the size in the two boxes and a picker offering all 33
// numbers. Callers set the boxes first. It also turns off the three scheme buttons, so whoever
// shows a usable scheme must enable them afterwards.
void THLTFrm::InitMatrixGrid()
{
    Btn_Analysis->setEnabled(false);
    Btn_Used->setEnabled(false);
    Btn_Delete->setEnabled(false);
    const int rows = CB_RowCount->currentText().toInt();
    const int cols = CB_ColCount->currentText().toInt();
    ESG_1->clear();
    ESG_1->setRowCount(rows);
    ESG_1->setColumnCount(cols);
    QStringList colTitles, rowTitles;
    for (int c = 1; c <= cols; ++c) colTitles << QString::number(c);
    for (int r = 1; r <= rows; ++r) rowTitles << QString::number(r);
    ESG_1->setHorizontalHeaderLabels(colTitles);
    ESG_1->setVerticalHeaderLabels(rowTitles);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) setCell(r, c, QString());
    CB_Nos->hide();
    CB_Nos->clear();
    // The blank entry must stay at index 0: choosing it empties a cell, and code that removes or
    // inserts numbers works from index 1 on.
    CB_Nos->addItem(QStringLiteral("  "));
    for (int n = 1; n <= 33; ++n) CB_Nos->addItem(two(n));
}

void THLTFrm::drawScheme(const HLTFilter& s)
{
    {
        // The boxes must take the scheme's sizes before InitMatrixGrid() reads them.
        const QSignalBlocker b1(CB_RowCount), b2(CB_ColCount);
        CB_RowCount->setCurrentText(QString::number(s.RowCount));
        CB_ColCount->setCurrentText(QString::number(s.ColCount));
    }
    InitMatrixGrid();
    for (int n = 1; n <= 33; ++n) {
        const int r = s.Row[size_t(n)], c = s.Col[size_t(n)];
        // A number whose position lies outside the grid is not drawn and remains in the picker,
        // where the user can still place it.
        if (r >= 1 && r <= s.RowCount && c >= 1 && c <= s.ColCount) {
            setCell(r, c, two(n));
            const int at = CB_Nos->findText(two(n));
            // A placed number leaves the picker, so it cannot be chosen for a second cell.
            if (at > 0) CB_Nos->removeItem(at);
        }
    }
}

// Refills the name box and shows one scheme. The name in the box wins; failing that, the index
// stored in the file is taken; failing both, the grid is empty and the name is reported as
// undefined.
void THLTFrm::ListMatrixSchemes()
{
    const HLTFilterList& list = store_.HLTFilters;
    const std::vector<RefusedHLTFilter>& refused = store_.RefusedHLTFilters;
    // Schemes are counted from 1 and slot 0 is not used, so the number of schemes is one less than
    // the size of the list.
    const int n = int(list.size()) - 1;
    const int listed = n + int(refused.size());
    if (listed < 1) {
        const HLTFilter builtIn = BuiltInMatrixScheme();
        // With nothing stored, the built-in scheme serves as a starting point. It is not in the
        // store, so it cannot be used, analysed or deleted until it has been saved.
        drawScheme(builtIn);
        Btn_Analysis->setEnabled(false);
        Btn_Used->setEnabled(false);
        Btn_Delete->setEnabled(false);
        const QSignalBlocker block(CB_HLTScheme);
        CB_HLTScheme->setEditText(builtIn.Name);
        return;
    }
    // The name box lists the schemes, then those refused for their sizes.
    auto nameAt = [&](int i) -> const QString& { return i <= n ? list[size_t(i)].Name : refused[size_t(i - n - 1)].Name; };
    const int idx = ReadMatrixFile(MatrixFilePath(store_.appDir())).idx;
    // Read before the box is cleared below, which would wipe the text.
    const QString typed = CB_HLTScheme->currentText().trimmed();
    int chosen = 0;
    for (int i = 1; i <= listed; ++i)
        if (nameAt(i) == typed) {
            chosen = i;
            break;
        }
    // The stored index covers the schemes in use only, so a refused one is shown solely when its
    // name is in the box.
    if (!chosen && idx >= 1 && idx <= n) chosen = idx;
    {
        // Clearing and filling change the edit text, which would call CB_HLTSchemeChange() and
        // from there this method again.
        const QSignalBlocker block(CB_HLTScheme);
        CB_HLTScheme->clear();
        for (int i = 1; i <= listed; ++i) CB_HLTScheme->addItem(nameAt(i));
        if (chosen) CB_HLTScheme->setCurrentIndex(chosen - 1);
        else CB_HLTScheme->setEditText(typed);
    }
    if (!chosen) {
        stat_1->setText(QStringLiteral("方案：〖") + typed + QStringLiteral("〗未定义"));
        InitMatrixGrid();
        return;
    }
    // Positions above n refer to the refused schemes. With n = 3, position 4 is refused[0].
    const HLTFilter& s = chosen <= n ? list[size_t(chosen)] : refused[size_t(chosen - n - 1)];
    if (!MatrixSchemeDrawable(s)) {
        // Listed but not drawn: an empty grid, so nothing of another scheme is taken for it; it
        // can be deleted, or replaced by saving a grid under its name.
        InitMatrixGrid();
        Btn_Delete->setEnabled(true);
        stat_1->setText(QStringLiteral("方案：〖") + s.Name + QStringLiteral("〗的行列数定义可能不正确，请检查。"));
        return;
    }
    drawScheme(s);
    // Enabled after drawScheme(), because the InitMatrixGrid() inside it switches them off.
    Btn_Used->setEnabled(true);
    Btn_Delete->setEnabled(true);
    Btn_Analysis->setEnabled(true);
}

void THLTFrm::CB_HLTSchemeChange()
{
    const QString t = CB_HLTScheme->currentText().trimmed();
    // A known name shows its scheme. Any other text gives an empty grid of the current size, so a
    // new scheme's name has to be entered before its numbers are placed.
    if (MatrixSchemeIndex(store_.HLTFilters, t) > 0 || refusedIndex(t) >= 0) return ListMatrixSchemes();
    InitMatrixGrid();
}

int THLTFrm::refusedIndex(const QString& name) const
{
    // Counts from 0 and is negative when the name is not found, unlike MatrixSchemeIndex(), where
    // a hit is above 0. Callers must not mix the two tests.
    return RefusedSchemeIndex(store_.RefusedHLTFilters, name);
}

// Both changes, saving and deleting, go through here with edited copies of the lists. The index of
// the scheme used for analysis is looked up by name in the new list, since a deletion moves the
// later schemes down.
void THLTFrm::storeMatrixSchemes(const HLTFilterList& list, const std::vector<RefusedHLTFilter>& refused)
{
    // The file is written first: the stored lists change only when it is on disk.
    WriteMatrixFile(MatrixFilePath(store_.appDir()), list, MatrixSchemeIndex(list, store_.analysisSelfHLTText()), refused,
                    store_.UnreadMatrixSections);
    store_.HLTFilters = list;
    store_.RefusedHLTFilters = refused;
}

void THLTFrm::CB_RowCountChange()
{
    const int rows = CB_RowCount->currentText().toInt();
    const int cols = CB_ColCount->currentText().toInt();
    // The grid needs at least 33 cells: 5 × 7 = 35 is accepted and 4 × 8 = 32 is not. Accepting a
    // size empties the grid, so numbers already placed are lost.
    if (rows * cols > 32) {
        InitMatrixGrid();
        stat_1->setText(QStringLiteral("单击某个单元格后选择要放在该位置的号码"));
        return;
    }
    showMessage(QStringLiteral("总单元格数还不足33，请重新选择"), kTip, MsgIcon::Warning);
    CB_RowCount->setFocus();
    stat_1->setText(QStringLiteral("请重新设置行列数"));
    // The grid stays as it was: the boxes go back to its size.
    const QSignalBlocker b1(CB_RowCount), b2(CB_ColCount);
    CB_RowCount->setCurrentText(QString::number(ESG_1->rowCount()));
    CB_ColCount->setCurrentText(QString::number(ESG_1->columnCount()));
}

// Remembers the cell and lays the picker over it; CB_NosChange() later writes into the remembered
// cell.
void THLTFrm::ESG_1Click(int row, int col)
{
    if (row < 1 || col < 1 || row > ESG_1->rowCount() || col > ESG_1->columnCount()) {
        CB_Nos->hide();
        return;
    }
    editRow_ = row;
    editCol_ = col;
    const QRect rect = ESG_1->visualRect(ESG_1->model()->index(row - 1, col - 1));
    // Wider than the cell, as the default column of 28 pixels leaves little room for a number and
    // the arrow, and at least as high as the combo box asks for.
    CB_Nos->setGeometry(rect.left(), rect.top(), rect.width() + 30, std::max(rect.height(), CB_Nos->sizeHint().height()));
    // A placed number has left the picker, so an occupied cell normally finds no match and opens
    // on the blank entry.
    const int at = CB_Nos->findText(cellText(row, col));
    CB_Nos->setCurrentIndex(at >= 0 ? at : 0);
    CB_Nos->show();
    CB_Nos->setFocus();
    // The list drops down only when the window is on screen; otherwise the picker is merely
    // prepared.
    if (isVisible()) CB_Nos->showPopup();
}

void THLTFrm::CB_NosChange(int index)
{
    // Does nothing until a cell has been clicked, or when the index does not belong to an entry.
    if (editRow_ < 1 || editCol_ < 1 || index < 0 || index >= CB_Nos->count()) return;
    const QString old = cellText(editRow_, editCol_).trimmed();
    const QString chosen = CB_Nos->itemText(index);
    // The chosen number is removed first, while index still points at it; inserting the old number
    // earlier could shift it. Replacing 05 by 12 takes 12 out and puts 05 back between 04 and 06,
    // if both are still there.
    if (!chosen.trimmed().isEmpty()) CB_Nos->removeItem(index);
    if (!old.isEmpty()) {
        // the old number goes back in ascending place after the blank
        int at = 1;
        while (at < CB_Nos->count() && CB_Nos->itemText(at).toInt() < old.toInt()) ++at;
        CB_Nos->insertItem(at, old);
    }
    // Choosing the blank empties the cell, and its former number has just become available again.
    setCell(editRow_, editCol_, chosen.trimmed().isEmpty() ? QString() : chosen);
    CB_Nos->hide();
}

void THLTFrm::Btn_SaveClick()
{
    // The sizes come from the grid itself, not from the boxes, so they always fit the cells read
    // below.
    const int rows = ESG_1->rowCount(), cols = ESG_1->columnCount();
    if (rows * cols < 33) {
        const QString t = QStringLiteral("单元格总数还不足33个，号码肯定不齐，请检查!");
        showMessage(t, kTip, MsgIcon::Warning);
        stat_1->setText(t);
        return;
    }
    HLTFilter s;
    s.ColCount = cols;
    s.RowCount = rows;
    // Turns the grid into a position for each number. Empty cells and texts that are not 1 to 33
    // are passed over.
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r) {
            bool ok = false;
            const int n = cellText(r, c).trimmed().toInt(&ok);
            if (ok && n >= 1 && n <= 33) {
                s.Col[size_t(n)] = c;
                s.Row[size_t(n)] = r;
            }
        }
    // Positions count from 1, so a column of 0 means that the number was not met in the grid. A
    // scheme is stored only when all 33 have a place; the first missing one is named.
    for (int n = 1; n <= 33; ++n)
        if (s.Col[size_t(n)] == 0) {
            showMessage(QStringLiteral("无法正确定位号码〖%1〗的位置，请检查！").arg(n), kTip, MsgIcon::Warning);
            return;
        }
    const QString name = CB_HLTScheme->currentText().trimmed();
    if (name.isEmpty()) {
        showMessage(QStringLiteral("方案名不能为空！"), kTip, MsgIcon::Warning);
        CB_HLTScheme->setFocus();
        return;
    }
    s.Name = name;
    // Works on copies, so a refused question or a failed write leaves the store as it was.
    HLTFilterList list = store_.HLTFilters;
    std::vector<RefusedHLTFilter> refused = store_.RefusedHLTFilters;
    int existing = 0;
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].Name == name) existing = int(i);
    const int wasRefused = refusedIndex(name);
    if (existing || wasRefused >= 0) {
        if (showMessage(QStringLiteral("方案：〖") + name + QStringLiteral("〗已经存在，是否修改该方案参数！"), QString(),
                        MsgIcon::Question, BtnYes | BtnNo) != BtnYes)
            return;
    }
    if (existing) {
        // The new scheme was built from the grid alone, so the other keys of the old entry are
        // handed over before it is replaced.
        KeepOtherKeys(s, list[size_t(existing)].otherKeys);
        // Replaced in place, so the indexes of the other schemes do not change.
        list[size_t(existing)] = s;
    } else {
        // A refused scheme saved again with sizes that fit joins the schemes in use.
        if (wasRefused >= 0) {
            KeepOtherKeys(s, refused[size_t(wasRefused)].otherKeys);
            refused.erase(refused.begin() + wasRefused);
        }
        list.push_back(s);
    }
    storeMatrixSchemes(list, refused);
    const QString ok = QStringLiteral("方案已经成功保存!");
    showMessage(ok, QStringLiteral("恭喜"), MsgIcon::Information);
    stat_1->setText(ok);
    // The saved name is still in the box, so this finds the scheme, draws it from the store and
    // enables its buttons.
    ListMatrixSchemes();
    store_.LoadHLTSchemes();
}

void THLTFrm::Btn_UsedClick()
{
    const QString name = CB_HLTScheme->currentText().trimmed();
    if (name.isEmpty()) {
        showMessage(QStringLiteral("方案名不能为空！"), kTip, MsgIcon::Warning);
        CB_HLTScheme->setFocus();
        return;
    }
    if (showMessage(QStringLiteral("确定要使用名称为〖") + name + QStringLiteral("〗的方案进行分析？"), kAsk,
                    MsgIcon::Question, BtnYes | BtnNo) != BtnYes)
        return;
    const int s = MatrixSchemeIndex(store_.HLTFilters, name);
    // Ends quietly if the name is not among the schemes in use, which also covers refused ones.
    if (s <= 0) return;
    // The index here counts from 1 and the store's method is given one counted from 0, so the
    // first scheme is passed as 0.
    store_.useMatrixScheme(s - 1);
    // Takes no more input while the host runs the analysis; the window closes right after.
    setEnabled(false);
    host_.useMatrixSchemeForAnalysis();
    close();
}

void THLTFrm::Btn_DeleteClick()
{
    const QString name = CB_HLTScheme->currentText().trimmed();
    if (name.isEmpty()) {
        showMessage(QStringLiteral("方案名不能为空！"), kTip, MsgIcon::Warning);
        CB_HLTScheme->setFocus();
        return;
    }
    if (showMessage(QStringLiteral("确定要删除名称为〖") + name + QStringLiteral("〗的方案吗？"), kAsk, MsgIcon::Question,
                    BtnYes | BtnNo) != BtnYes)
        return;
    const int s = MatrixSchemeIndex(store_.HLTFilters, name);
    const int r = refusedIndex(name);
    // The name may belong to a scheme in use or to a refused one. If it is in neither list,
    // nothing is written.
    if (s <= 0 && r < 0) return;
    HLTFilterList list = store_.HLTFilters;
    std::vector<RefusedHLTFilter> refused = store_.RefusedHLTFilters;
    // Schemes in use come first: a refused scheme is removed only if no scheme in use has the
    // name. Slot 0 cannot be hit, as s is above 0 here.
    if (s > 0) list.erase(list.begin() + s);
    else refused.erase(refused.begin() + r);
    storeMatrixSchemes(list, refused);
    stat_1->setText(QStringLiteral("成功从数据库中删除一个方案"));
    // The deleted name is still in the box. Unless another entry shares it, the listing falls back
    // to the index in the file, or else to an empty grid.
    ListMatrixSchemes();
    store_.LoadHLTSchemes();
}

void THLTFrm::Btn_AnalysisClick()
{
    const QString name = CB_HLTScheme->currentText().trimmed();
    const int s = MatrixSchemeIndex(store_.HLTFilters, name);
    // A refused scheme can be listed but has no entry among the schemes in use, so there is no
    // index to open the view with.
    if (s <= 0 && refusedIndex(name) >= 0) {
        stat_1->setText(QStringLiteral("方案：〖") + name + QStringLiteral("〗的行列数定义可能不正确，请检查。"));
        return;
    }
    if (s <= 0) {
        stat_1->setText(QStringLiteral("方案：〖") + name + QStringLiteral("〗未定义，不能调用分布功能，请先定义好后保存"));
        Btn_Analysis->setEnabled(false);
        CB_HLTScheme->setFocus();
        return;
    }
    // Being in the list is not enough; the sizes are checked again before the view is opened.
    if (!MatrixSizesValid(store_.HLTFilters[size_t(s)])) {
        stat_1->setText(QStringLiteral("方案：〖") + name + QStringLiteral("〗的行列数定义可能不正确，请检查。"));
        return;
    }
    // Passes the index counted from 1, unlike useMatrixScheme() above.
    host_.openMatrixView(s, false, this);
}

void THLTFrm::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        // Set before saving, so that another close event arriving meanwhile does not save a second
        // time. The event is accepted in either case.
        closed_ = true;
        guarded([&] { store_.SaveMatrixFile(); });
    }
    event->accept();
}

bool THLTFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Any movement over the grid's cells or titles hides the number picker.
    if (event->type() == QEvent::MouseMove && (watched == ESG_1->viewport() || watched == ESG_1->horizontalHeader()->viewport() ||
                                                watched == ESG_1->verticalHeader()->viewport()))
        CB_Nos->hide();
    // The event is passed on rather than consumed, so the grid and its headers still react to the
    // mouse.
    return QWidget::eventFilter(watched, event);
}
