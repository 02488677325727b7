// The expression manager window.
#include "filter/ExpressionFrm.h"

#include "filter/FilterHost.h"
#include "filter/SchemeActions.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/EnclosedNumbers.h"
#include "platform/HtmlView.h"
#include "platform/ScrollingPage.h"
#include "platform/WindowLock.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Captions of the message boxes: 提示 for notices that need no answer, 询问 for the questions that
// must be answered with Yes before the action goes on.
const QString kTip = QStringLiteral("提示");
const QString kAsk = QStringLiteral("询问");
}   // namespace

QString TexpressionFrm::helpText()
{
    return QStringLiteral(
        "说明\n"
        "1、用法说明。\n"
        "期号:<T>\nAC值:<AC>\n红球:①～⑥\n红球遗漏值:⑴～⑹\n蓝球:○\n蓝球遗漏值:★；\n"
        "表示式不用输入“=”号；选定的表达式可在主界面的“号码分析”和“号码关联”中使用。\n"
        "2、运算符\n"
        "加减乘除:+ - * /，可使用括号；\n取余:%\n乘方:^\n阶乘:!\n"
        "3、函数\n"
        "PI：圆周率。\nSqr()：平方。\nSqrt()：平方根。\nInt()/Trunc()：取整。\nRound()：四舍五入。\n"
        "Abs()：绝对值。\nFrac()：取小数部分。\nSin()：正玄。\nCos()：余玄。\nTan()：正切。\n"
        "ArcSin()：反正玄。\nArcCos()：反余玄。\nArcTan()：反正切。\nLn()：自然对数。\n"
        "Log2()：以2为低的对数。\nLog10()：以10为低的对数。");
}

// The window edits ManagedNames and ManagedFormulas, two lists kept in step: index i of both is
// one expression and row i of ListBox1. A change alters both lists, refreshList rebuilds the rows
// and save writes the file. The store's own lists are reloaded only by Btn_OKClick and closeEvent,
// so until then it keeps what it had loaded.
TexpressionFrm::TexpressionFrm(SchemeStore& store, FilterHost& host, QWidget* parent)
    : QWidget(parent, OwnedWindowFlags), store_(store), host_(host)
{
    setObjectName(QStringLiteral("expressionFrm"));
    setWindowTitle(QStringLiteral("Corvane—表达式管理"));
    // The window deletes itself after a close, so a pointer kept by whoever opened it must not be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);   // the main window takes no input while it is open

    const ExpressionSet e = ReadExpressions(store_.appDir(), store_.settingsPath());
    ManagedNames = e.ExpressionNames;
    ManagedFormulas = e.Expressions;

    auto* root = new QVBoxLayout(this);
    // What stands above the status bar; it scrolls on a screen too small for it.
    auto* page = new QWidget;
    auto* top = new QHBoxLayout(page);
    top->setContentsMargins(0, 0, 0, 0);
    root->addWidget(ScrollingPage(page, this), 1);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("已有表达式")));
    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    left->addWidget(ListBox1, 1);
    auto* order = new QHBoxLayout;
    struct Tool {
        const char *name, *text, *hint;
        // The click handler as a member pointer, so one loop can build and connect the six
        // buttons.
        void (TexpressionFrm::*fn)();
    };
    const Tool tools[] = {
        {"SB_Delete", "删除", "删除选定的表达式", &TexpressionFrm::SB_DeleteClick},
        {"SP_Clear", "清空", "清空所有表达式", &TexpressionFrm::SP_ClearClick},
        {"SP_Top", "至顶", "把选定的表达式移动到最顶端", &TexpressionFrm::SP_TopClick},
        {"SP_UP", "上移", "把选中的表达式向上移动一位", &TexpressionFrm::SP_UPClick},
        {"SP_down", "下移", "把选定的表达式向下移动一位", &TexpressionFrm::SP_downClick},
        {"SP_Bottom", "至底", "把选定的表达式移动到最底端", &TexpressionFrm::SP_BottomClick},
    };
    for (const Tool& t : tools) {
        auto* b = new QToolButton;
        b->setObjectName(t.name);
        b->setText(QString::fromUtf8(t.text));
        b->setToolTip(QString::fromUtf8(t.hint));
        // Copied out of the table because tools is local to the constructor; a lambda holding a
        // reference to t would outlive it.
        auto fn = t.fn;
        connect(b, &QToolButton::clicked, this, [this, fn] { guarded([&] { (this->*fn)(); }); });
        order->addWidget(b);
    }
    left->addLayout(order);
    top->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("表达式")), 0, 0);
    Ed_Expression = new QLineEdit;
    Ed_Expression->setObjectName(QStringLiteral("Ed_Expression"));
    form->addWidget(Ed_Expression, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("命名为")), 1, 0);
    Ed_Name = new QLineEdit;
    Ed_Name->setObjectName(QStringLiteral("Ed_Name"));
    form->addWidget(Ed_Name, 1, 1);
    right->addLayout(form);

    auto* tokens = new QGroupBox(QStringLiteral("插入元素"));
    auto* grid = new QGridLayout(tokens);
    struct Tok {
        // An empty token marks the 清除 button, which empties the formula instead of adding to it.
        const char *name, *caption, *token, *hint;
    };
    const Tok toks[] = {
        {"SpeedButton1", "期号", "<T>", "期号"},
        {"SpeedButton24", "AC", "<AC>", "插入<AC>代表AC值"},
        {"SpeedButton2", "①", "①", "红球一"}, {"SpeedButton3", "②", "②", "红球二"},
        {"SpeedButton4", "③", "③", "红球三"}, {"SpeedButton5", "④", "④", "红球四"},
        {"SpeedButton6", "⑤", "⑤", "红球五"}, {"SpeedButton8", "⑥", "⑥", "红球六"},
        {"SpeedButton7", "○", "○", "蓝球"},
        {"SpeedButton17", "⑴", "⑴", "红球一的遗漏值"}, {"SpeedButton18", "⑵", "⑵", "红球二的遗漏值"},
        {"SpeedButton19", "⑶", "⑶", "红球三的遗漏值"}, {"SpeedButton20", "⑷", "⑷", "红球四的遗漏值"},
        {"SpeedButton21", "⑸", "⑸", "红球五的遗漏值"}, {"SpeedButton22", "⑹", "⑹", "红球六的遗漏值"},
        {"SpeedButton23", "★", "★", "蓝球的遗漏值"},
        {"SpeedButton10", "+", "+", "加"}, {"SpeedButton11", "-", "-", "减"},
        {"SpeedButton12", "*", "*", "乘"}, {"SpeedButton13", "/", "/", "除"},
        {"SpeedButton14", "%", "%", "取余"}, {"SpeedButton15", "(", "(", ""},
        {"SpeedButton16", ")", ")", ""}, {"SpeedButton9", "清除", "", "清除"},
    };
    // Running place in the grid, eight buttons to a row: the tenth button (i = 9) goes to row 1,
    // column 1.
    int i = 0;
    for (const Tok& t : toks) {
        const QString caption = QString::fromUtf8(t.caption);
        // ①…⑥ and ⑴…⑹ stand as tall as 期号 and 清除 beside them.
        auto* b = caption.size() == 1 && IsEnclosedNumber(caption.front()) ? new EnclosedNumberButton : new QToolButton;
        b->setObjectName(t.name);
        b->setText(caption);
        // The two brackets have an empty hint and get no tooltip.
        if (*t.hint) b->setToolTip(QString::fromUtf8(t.hint));
        const QString token = QString::fromUtf8(t.token);
        connect(b, &QToolButton::clicked, this, [this, token] { appendToken(token); });
        grid->addWidget(b, i / 8, i % 8);
        ++i;
    }
    right->addWidget(tokens);

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("保存"));
    save->setObjectName(QStringLiteral("Btn_Save"));
    connect(save, &QPushButton::clicked, this, [this] { guarded([&] { Btn_SaveClick(); }); });
    auto* ok = new QPushButton(QStringLiteral("用它分析"));
    ok->setObjectName(QStringLiteral("Btn_OK"));
    ok->setToolTip(QStringLiteral("使用这个表达式进行“号码分析”"));
    connect(ok, &QPushButton::clicked, this, [this] { guarded([&] { Btn_OKClick(); }); });
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(ok);
    right->addLayout(buttons);

    Memo1 = new HtmlView;
    // Set as plain text, so <T> and <AC> appear as they must be typed and are not taken for tags.
    Memo1->setPlainText(helpText());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The help takes the tooltip colours from its own palette, which sets it apart from the fields
    // that can be edited.
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    Memo1->setPalette(pal);
    right->addWidget(Memo1, 1);
    top->addLayout(right, 2);

    // StatusBar1: messages in panel 0, the count of expressions in panel 1.
    auto* StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setFixedWidth(125);
    StatusBar1->addWidget(StatusPanel0, 1);
    StatusBar1->addPermanentWidget(StatusPanel1);
    root->addWidget(StatusBar1);

    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    // Comes after the lists are read and ListBox1 and StatusPanel1 exist, since refreshList uses
    // all of them.
    refreshList();
    // 640 x 480, or as large as the page needs at a larger font (placed on the screen, it is made
    // no larger than the screen, and the page scrolls).
    const QMargins m = root->contentsMargins();
    // The page sits in a scrolling area, so its minimum does not reach the window by itself;
    // margins, spacing and status bar are added here by hand.
    const QSize whole = page->minimumSizeHint() + QSize(m.left() + m.right(), m.top() + m.bottom() + root->spacing() +
                                                                                 StatusBar1->sizeHint().height());
    resize(QSize(640, 480).expandedTo(whole));
}

TexpressionFrm::~TexpressionFrm() = default;

// Rebuilds the rows from ManagedNames, which drops the selection. A row number in select is
// selected again and made current; the default -1, or a row past the end, leaves nothing selected.
void TexpressionFrm::refreshList(int select)
{
    ListBox1->clear();
    ListBox1->addItems(ManagedNames);
    // Both calls are needed by later clicks: firstSelected looks at the selection,
    // ListBox1DblClick at the current row.
    if (select >= 0 && select < ListBox1->count()) ListBox1->item(select)->setSelected(true), ListBox1->setCurrentRow(select);
    StatusPanel1->setText(QStringLiteral("数量：") + QString::number(ManagedNames.size()));
}

void TexpressionFrm::save() { SaveExpressionFile(store_.appDir(), store_.settingsPath(), ManagedNames, ManagedFormulas); }

// The list allows several rows to be selected, but moving and 用它分析 act on one: the topmost
// selected row, or -1 when there is none.
int TexpressionFrm::firstSelected() const
{
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->isSelected()) return i;
    return -1;
}

// The token goes to the end of the formula, wherever the cursor stood, and the cursor is put
// behind it so that typing continues there.
void TexpressionFrm::appendToken(const QString& token)
{
    if (token.isEmpty()) {
        Ed_Expression->clear();
        return;
    }
    Ed_Expression->setText(Ed_Expression->text() + token);
    Ed_Expression->setCursorPosition(int(Ed_Expression->text().size()));
}

void TexpressionFrm::ListBox1DblClick()
{
    const int i = ListBox1->currentRow();
    // currentRow is -1 when no row is current.
    if (i < 0 || i >= ManagedNames.size()) return;
    Ed_Name->setText(ManagedNames[i]);
    Ed_Expression->setText(ManagedFormulas[i]);
}

// Adds the typed expression, or overwrites the one of the same name after asking. Both texts are
// trimmed first, so a field of blanks counts as empty and is refused before the lists are touched.
void TexpressionFrm::Btn_SaveClick()
{
    const QString formula = Ed_Expression->text().trimmed();
    const QString name = Ed_Name->text().trimmed();
    if (formula.isEmpty()) {
        showMessage(QStringLiteral("表达式未输入，不需要保存！"), kTip, MsgIcon::Information);
        Ed_Expression->setFocus();
        return;
    }
    if (name.isEmpty()) {
        showMessage(QStringLiteral("表达式未命名，不能保存！"), kTip, MsgIcon::Warning);
        Ed_Name->setFocus();
        return;
    }
    int existing = -1;
    // Names are compared without regard to case: saving "sum" when "Sum" exists asks to overwrite
    // it.
    for (int i = 0; i < ManagedNames.size(); ++i)
        if (ManagedNames[i].compare(name, Qt::CaseInsensitive) == 0) {
            existing = i;
            break;
        }
    if (existing >= 0) {
        if (showMessage(QStringLiteral("已有同名的表达式存在，是否覆盖？"), kAsk, MsgIcon::Question, BtnYes | BtnNo) != BtnYes) {
            Ed_Name->setFocus();
            return;
        }
        // The entry keeps its place in the list but takes the name in the case just typed.
        ManagedNames[existing] = name;
        ManagedFormulas[existing] = formula;
    } else {
        ManagedNames << name;
        ManagedFormulas << formula;
    }
    refreshList();
    save();
}

void TexpressionFrm::SB_DeleteClick()
{
    if (showMessage(QStringLiteral("删除选定的表达式，无法恢复！是否继续？"), kAsk, MsgIcon::Question, BtnYes | BtnNo) != BtnYes)
        return;
    // Runs from the bottom up, because removing an entry shifts only those behind it. With rows 1
    // and 3 selected, 3 goes first and row 1 still matches index 1; the widget's rows stay as they
    // were until refreshList.
    for (int i = ListBox1->count() - 1; i >= 0; --i)
        if (ListBox1->item(i)->isSelected() && i < ManagedNames.size()) {
            ManagedNames.removeAt(i);
            ManagedFormulas.removeAt(i);
        }
    refreshList();
    save();
}

void TexpressionFrm::SP_ClearClick()
{
    if (showMessage(QStringLiteral("确定要清空所有表达式？无法恢复的哦！是否继续？"), kAsk, MsgIcon::Question, BtnYes | BtnNo) !=
        BtnYes)
        return;
    ManagedNames.clear();
    ManagedFormulas.clear();
    refreshList();
    save();
}

// Both lists move alike, or names would end up beside other formulas. from and to must be valid
// indexes, which the four callers check first; the moved row stays selected, so repeated clicks
// carry it on.
void TexpressionFrm::moveTo(int from, int to)
{
    ManagedNames.move(from, to);
    ManagedFormulas.move(from, to);
    refreshList(to);
    save();
}

void TexpressionFrm::SP_TopClick()
{
    const int i = firstSelected();
    if (i < 0) return StatusPanel0->setText(QStringLiteral("提示：未选中任何表达式！"));
    if (i == 0) return StatusPanel0->setText(QStringLiteral("已经在最上立端了！"));
    moveTo(i, 0);
}

void TexpressionFrm::SP_UPClick()
{
    const int i = firstSelected();
    if (i < 0) return StatusPanel0->setText(QStringLiteral("提示：未选中任何表达式！"));
    if (i == 0) return StatusPanel0->setText(QStringLiteral("至顶了，无法再向上移动！"));
    moveTo(i, i - 1);
}

void TexpressionFrm::SP_downClick()
{
    const int i = firstSelected();
    if (i < 0) return StatusPanel0->setText(QStringLiteral("提示：未选中任何表达式！"));
    // The last index is size - 1: with four expressions, row 3 cannot go further down.
    if (i >= ManagedNames.size() - 1) return StatusPanel0->setText(QStringLiteral("至底了，无法再向下移动！"));
    moveTo(i, i + 1);
}

void TexpressionFrm::SP_BottomClick()
{
    const int i = firstSelected();
    if (i < 0) return StatusPanel0->setText(QStringLiteral("提示：未选中任何表达式！"));
    // An expression already at the end is left alone, without a message in the status bar.
    if (i >= ManagedNames.size() - 1) return;
    moveTo(i, int(ManagedNames.size()) - 1);
}

// Hands the selected expression to the analysis. The order matters: the lists are written, the
// choice is recorded, the store reloads, and only then is the host told to use it.
void TexpressionFrm::Btn_OKClick()
{
    const int i = firstSelected();
    if (ManagedNames.isEmpty() || i < 0) {
        showMessage(QStringLiteral("没有已定义的表达式或者未选中任一表达式！"), kTip, MsgIcon::Warning);
        return;
    }
    if (showMessage(QStringLiteral("确定使用表达式【") + ManagedNames[i].trimmed() + QStringLiteral("】进行分析吗？"), kAsk,
                    MsgIcon::Question, BtnYes | BtnNo) != BtnYes)
        return;
    save();
    // The choice is recorded counting from 1, so the first row is written as 1.
    WriteExpressionUsed(store_.appDir(), i + 1);
    // Hidden before the host starts, so the manager does not stand over the main window during the
    // analysis.
    hide();
    store_.LoadExpressions();
    host_.useExpressionForAnalysis();
    close();
}

// Reloads the store so that the main window sees the edited expressions. After Btn_OKClick this is
// a second reload, as its close() also ends here.
void TexpressionFrm::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        // Set before the reload, so a further close event does not run this part again.
        closed_ = true;
        ManagedNames.clear();
        ManagedFormulas.clear();
        guarded([&] { store_.LoadExpressions(); });
    }
    event->accept();
}
