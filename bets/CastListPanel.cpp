#include "bets/CastListPanel.h"

#include "bets/BetPickers.h"
#include "bets/CastGen.h"
#include "bets/Shrink.h"
#include "platform/MenuTwin.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/DesignSize.h"
#include "platform/Dialogs.h"
#include "platform/HoverHints.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

// The items "1" .. "P" of CB_ListPageCtrl, made on demand (a full combination has 177,211 pages).
class PageNumbers : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    void setCount(int n)
    {
        beginResetModel();
        count_ = n;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count_; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return QString::number(index.row() + 1);
    }

private:
    int count_ = 0;
};

// The page drop-down drops down as a list of 20 rows under the box, whatever the style: a style
// that shows combo items as a menu sizes that menu by measuring every item text and ignores the
// row count.
class PageComboStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// StatusBar2: one line when the whole text fits, else two lines broken after the first "，"
// ("共N注，" / "第p页/共P页"), so the text stays whole in the narrow list column at 1024x768.
// text() is the status text as set.
class StatusLine : public QLabel {
public:
    explicit StatusLine(QWidget* parent) : QLabel(parent)
    {
        QSizePolicy policy = sizePolicy();
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        const int frame = 2 * frameWidth() + 2 * margin() + 2 * TextIndent;
        return frame + fontMetrics().lineSpacing() * int(linesFor(w - frame).size());
    }
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth() + 2 * margin() + 2 * TextIndent;
        return {frame + fontMetrics().horizontalAdvance(text()), frame + fontMetrics().lineSpacing()};
    }
    QSize minimumSizeHint() const override
    {
        // Two lines at most; as narrow as the wider of its two parts.
        const int frame = 2 * frameWidth() + 2 * margin() + 2 * TextIndent;
        const QStringList parts = split();
        int w = 0;
        for (const QString& part : parts)
            w = std::max(w, fontMetrics().horizontalAdvance(part));
        return {frame + w, frame + fontMetrics().lineSpacing()};
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);   // the frame only; the text is drawn below
        QPainter painter(this);
        QRect r = contentsRect().adjusted(margin() + TextIndent, margin() + TextIndent, -margin() - TextIndent,
                                          -margin() - TextIndent);
        const QStringList lines = linesFor(r.width());
        const int lineHeight = fontMetrics().lineSpacing();
        r.setTop(r.top() + std::max(0, (r.height() - lineHeight * int(lines.size())) / 2));
        for (const QString& line : lines) {
            style()->drawItemText(&painter, QRect(r.left(), r.top(), r.width(), lineHeight),
                                  Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), line, foregroundRole());
            r.setTop(r.top() + lineHeight);
        }
    }

private:
    static constexpr int TextIndent = 2;
    QStringList split() const
    {
        const QString t = text();
        const qsizetype comma = t.indexOf(u'，');
        if (comma < 0 || comma + 1 >= t.size())
            return {t};
        return {t.left(comma + 1), t.mid(comma + 1)};
    }
    QStringList linesFor(int width) const
    {
        if (fontMetrics().horizontalAdvance(text()) <= width)
            return {text()};
        return split();
    }
};

// The one table of the bet list's commands, a row each in the order of ListCommand: the item's
// name, caption, key (none: Qt::Key_unknown) and hint.
struct CommandRow {
    ListCommand command;
    const char* name;
    const char* caption;
    QKeyCombination key;
    const char* hint;
};
// clang-format off
constexpr CommandRow kCommands[] = {
    // command                  item                    caption          key                             hint
    {ListCommand::Delete,      "PopM_Delete",          "删除",          Qt::Key_Delete,                 ""},
    {ListCommand::Clear,       "PopM_ListClear",       "清空",          Qt::CTRL | Qt::Key_D,           ""},
    {ListCommand::Copy,        "PopM_ListCopy",        "复制",          Qt::CTRL | Qt::Key_C,           ""},
    {ListCommand::SelectAll,   "PopM_ListSelectAll",   "全选",          Qt::CTRL | Qt::Key_A,           ""},
    {ListCommand::SelectOther, "PopM_ListSelectOther", "反选",          Qt::CTRL | Qt::ALT | Qt::Key_A, ""},
    {ListCommand::Shrink4,     "PopM_SS4",             "中6保4缩水",    Qt::Key_unknown,                ""},
    {ListCommand::Shrink5,     "PopM_SS5",             "中6保5缩水",    Qt::Key_unknown,                ""},
    {ListCommand::Save,        "PopM_ListSave",        "保存",          Qt::CTRL | Qt::Key_S,           ""},
    {ListCommand::Load,        "PopM_ListOpen",        "载入...",       Qt::CTRL | Qt::Key_O,           ""},
    {ListCommand::Add,         "PopM_ListAdd",         "加入...",       Qt::CTRL | Qt::Key_M,           ""},
    {ListCommand::Export,      "PopM_ListExport",      "导出...",       Qt::CTRL | Qt::Key_E,           ""},
    {ListCommand::CopySpace,   "PopM_ListCopySpace",   "复制(空格)",    Qt::CTRL | Qt::ALT | Qt::Key_C, "以空格作为号码间隔，直接用于在线批量投注。"},
    {ListCommand::Check,       "Menu_CastListChk",     "对奖",          Qt::Key_unknown,                ""},
    {ListCommand::RedCount,    "PopM_RBCount",         "红球统计",      Qt::Key_unknown,                ""},
    {ListCommand::BlueReplace, "PopM_BlueReplace",     "蓝球替换/新增", Qt::CTRL | Qt::Key_B,           ""},
    {ListCommand::Master,      "Menu_MasterManager",   "矩阵公式",      Qt::Key_unknown,                ""},
    {ListCommand::Detail,      "detailAnalysis",       "详细分析",      Qt::Key_unknown,                ""},
    {ListCommand::Matrix,      "PopM_HLT",             "矩阵分布",      Qt::Key_unknown,                "查看当前投注列表各注号码在行列图中的分布情况"},
    {ListCommand::BatchFilter, "PopM_ComArea",         "批量过滤",      Qt::Key_unknown,                "对当前投注列表进行批量的号码组合过滤"},
};
// clang-format on
static_assert([] {
    for (size_t i = 0; i < std::size(kCommands); ++i)
        if (size_t(kCommands[i].command) != i)
            return false;
    return size_t(ListCommand::BatchFilter) + 1 == std::size(kCommands);
}(), "one row per command, in the order of ListCommand");

} // namespace

TCastListPanel::TCastListPanel(BetListHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);

    // The list buttons above the list, two to a row so that every caption shows in the narrow
    // list column: 删除选定 清空列表 / 保存列表 载入列表 / 加入 导出列表 / 对奖.
    auto* buttons = new QGridLayout;
    buttons->setSpacing(2);
    auto button = [this](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty())
            b->setToolTip(hint);
        return b;
    };
    Btn_listDel = button("Btn_listDel", QStringLiteral("删除选定"), {});
    Btn_listClear = button("Btn_listClear", QStringLiteral("清空列表"), {});
    Btn_listSave = button("Btn_listSave", QStringLiteral("保存列表"), {});
    Btn_listLoad = button("Btn_listLoad", QStringLiteral("载入列表"), {});
    Btn_ListAdd = button("Btn_ListAdd", QStringLiteral("加入"), QStringLiteral("加入投注列表，与当前投注列表合并"));
    Btn_ListExport = button("Btn_ListExport", QStringLiteral("导出列表"), {});
    Btn_listChk = button("Btn_listChk", QStringLiteral("对奖"), QStringLiteral("检索投注列表的中奖情况，以『开奖号码』区中显示的号码为基准"));
    buttons->addWidget(Btn_listDel, 0, 0);
    buttons->addWidget(Btn_listClear, 0, 1);
    buttons->addWidget(Btn_listSave, 1, 0);
    buttons->addWidget(Btn_listLoad, 1, 1);
    buttons->addWidget(Btn_ListAdd, 2, 0);
    buttons->addWidget(Btn_ListExport, 2, 1);
    buttons->addWidget(Btn_listChk, 3, 0, 1, 2);
    lay->addLayout(buttons);
    // 投注列表缩水 stands in the filter tab's button column (the main window puts it there).
    Btn_Shrin = new QPushButton(QStringLiteral("投注列表缩水"), this);
    Btn_Shrin->setObjectName(QStringLiteral("Btn_Shrin"));
    Btn_Shrin->setToolTip(QStringLiteral("对投注列表进行保五缩水"));
    Btn_Shrin->setEnabled(false);
    hints_ = new HoverHints(this, [this](const QString& t) { host_.setStatus(t); }, HoverHints::ClearOnLeave);
    hints_->add(Btn_Shrin, QStringLiteral("投注列表保五缩水，如果列表中有某注能中六红，缩水后至少保证一注能中五红。"));

    CastList = new QListWidget(this);
    CastList->setObjectName(QStringLiteral("CastList"));
    CastList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    CastList->setUniformItemSizes(true);
    // A bet line stands whole in the list, whatever the font.
    CastList->setMinimumWidth(ListWidthFor(CastList, CastLine(Bet{{33, 33, 33, 33, 33, 33}, 16})));
    lay->addWidget(CastList, 1);

    PN_ListCtrl = new QWidget(this);
    PN_ListCtrl->setObjectName(QStringLiteral("PN_ListCtrl"));
    // The page buttons with their captions in a row over the page box, so that all four and a
    // 6-digit page number fit the narrow list column.
    auto* pl = new QGridLayout(PN_ListCtrl);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(2);
    CB_ListPageCtrl = new QComboBox(PN_ListCtrl);
    CB_ListPageCtrl->setObjectName(QStringLiteral("CB_ListPageCtrl"));
    CB_ListPageCtrl->setModel(new PageNumbers(CB_ListPageCtrl));
    CB_ListPageCtrl->setToolTip(QStringLiteral("选择页号"));
    CB_ListPageCtrl->setMaxVisibleItems(20);
    // Its drop-down is made when the paging row is first shown (preparePageBox).
    int column = 0;
    auto tool = [&](const QString& caption) {
        auto* b = new QToolButton(PN_ListCtrl);
        b->setText(caption);
        b->setAutoRaise(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pl->addWidget(b, 0, column++);
        return b;
    };
    SBT_Home = tool(QStringLiteral("首页"));
    SBT_Home->setObjectName(QStringLiteral("SBT_Home"));
    SBT_Pre = tool(QStringLiteral("上一页"));
    SBT_Pre->setObjectName(QStringLiteral("SBT_Pre"));
    SBT_Next = tool(QStringLiteral("下一页"));
    SBT_Next->setObjectName(QStringLiteral("SBT_Next"));
    SBT_end = tool(QStringLiteral("末页"));
    SBT_end->setObjectName(QStringLiteral("SBT_end"));
    pl->addWidget(CB_ListPageCtrl, 1, 0, 1, column);
    PN_ListCtrl->hide();
    lay->addWidget(PN_ListCtrl);

    StatusBar2 = new StatusLine(this);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setFrameShape(QFrame::StyledPanel);
    lay->addWidget(StatusBar2);

    buildCommands();
    PM_SS = new QMenu(this);
    PM_SS->setObjectName(QStringLiteral("PM_SS"));
    addTwin(PM_SS, ListCommand::Shrink4, QStringLiteral("PM_SS4"));
    addTwin(PM_SS, ListCommand::Shrink5, QStringLiteral("PM_SS5"));
    Btn_Shrin->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Btn_Shrin, &QWidget::customContextMenuRequested, this, [this] { PM_SS->popup(QCursor::pos()); });
    buildListMenu();

    // While a long list step runs (it lets pending events through), every list command is refused.
    auto wire = [this](auto* sender, auto signal, void (TCastListPanel::*handler)()) {
        connect(sender, signal, this, [this, handler] {
            if (!busy())
                guarded([&] { (this->*handler)(); });
        });
    };
    wire(Btn_listDel, &QPushButton::clicked, &TCastListPanel::Btn_listDelClick);
    wire(Btn_listClear, &QPushButton::clicked, &TCastListPanel::Btn_listClearClick);
    wire(Btn_Shrin, &QPushButton::clicked, &TCastListPanel::Btn_ShrinClick);
    wire(SBT_Home, &QToolButton::clicked, &TCastListPanel::SBT_HomeClick);
    wire(SBT_Pre, &QToolButton::clicked, &TCastListPanel::SBT_PreClick);
    wire(SBT_Next, &QToolButton::clicked, &TCastListPanel::SBT_NextClick);
    wire(SBT_end, &QToolButton::clicked, &TCastListPanel::SBT_endClick);
    // Only a user's choice runs the handler; choosing an item from code runs nothing.
    connect(CB_ListPageCtrl, &QComboBox::activated, this, [this] {
        if (!busy())
            guarded([&] { CB_ListPageCtrlChange(); });
    });

    StatusBar2->setText(CastPaging::statusText(0, 0, 1));

    // The buttons and the double click of the whole list's commands.
    const std::pair<QPushButton*, ListCommand> told[] = {{Btn_listSave, ListCommand::Save},
                                                         {Btn_listLoad, ListCommand::Load},
                                                         {Btn_ListAdd, ListCommand::Add},
                                                         {Btn_ListExport, ListCommand::Export},
                                                         {Btn_listChk, ListCommand::Check}};
    for (const auto& [button, command] : told)
        connect(button, &QPushButton::clicked, this, [this, c = command] { run(c); });
    connect(CastList, &QListWidget::itemDoubleClicked, this, [this] { run(ListCommand::Detail); });
}

void TCastListPanel::buildCommands()
{
    // Every command's item, from the table; those with a key work while CastList has the focus.
    for (const CommandRow& row : kCommands) {
        auto* a = new QAction(QString::fromUtf8(row.caption), this);
        a->setObjectName(QString::fromLatin1(row.name));
        if (row.key.key() != Qt::Key_unknown) {
            a->setShortcut(QKeySequence(row.key));
            CastList->addAction(a);
        }
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (*row.hint)
            a->setToolTip(QString::fromUtf8(row.hint));
        connect(a, &QAction::triggered, this, [this, c = row.command] { run(c); });
        actions_.push_back(a);
    }
    CastList->installEventFilter(this);
}

void TCastListPanel::buildListMenu()
{
    // PM_ListMenu: 详细分析, 矩阵分布, 批量过滤, 红球统计, 列表缩水, -, 载入..., 加入..., 清空, 保存, -,
    // 蓝球替换/新增, -, 全选, 反选, 删除, 复制, 复制(空格), -, 导出....
    using C = ListCommand;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PM_ListMenu"));
    addCommand(menu, C::Detail);
    menu->setDefaultAction(action(C::Detail));
    for (C c : {C::Matrix, C::BatchFilter, C::RedCount})
        addCommand(menu, c);
    QMenu* shrinkMenu = menu->addMenu(QStringLiteral("列表缩水"));
    addCommand(shrinkMenu, C::Shrink4);
    addCommand(shrinkMenu, C::Shrink5);
    menu->addSeparator();
    for (C c : {C::Load, C::Add, C::Clear, C::Save})
        addCommand(menu, c);
    menu->addSeparator();
    addCommand(menu, C::BlueReplace);
    menu->addSeparator();
    for (C c : {C::SelectAll, C::SelectOther, C::Delete, C::Copy, C::CopySpace})
        addCommand(menu, c);
    menu->addSeparator();
    addCommand(menu, C::Export);
    // An item's hint shows in the status line while the item is highlighted, as 投注列表缩水's does
    // while the pointer rests on it.
    hints_->addMenu(menu, [this](QAction* item) {
        for (size_t i = 0; i < actions_.size(); ++i)
            if (actions_[i] == item && *kCommands[i].hint)
                return QString::fromUtf8(kCommands[i].hint);
        return QString();
    });
    CastList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CastList, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& pos) { menu->popup(CastList->viewport()->mapToGlobal(pos)); });
}

QAction* TCastListPanel::action(ListCommand command) const
{
    return actions_.at(size_t(command));
}

void TCastListPanel::addCommand(QMenu* menu, ListCommand command)
{
    menu->addAction(action(command));
}

QAction* TCastListPanel::addTwin(QMenu* menu, ListCommand command, const QString& name)
{
    QAction* twin = MenuTwin(action(command), name, this);
    connect(twin, &QAction::triggered, this, [this, command] { run(command); });
    menu->addAction(twin);
    twins_.emplace_back(command, twin);
    return twin;
}

bool TCastListPanel::eventFilter(QObject* watched, QEvent* event)
{
    // A command's key belongs to its popup item, whose shortcut serves while the item is enabled.
    // While it is not, the key reaches the list: it runs the command when a twin that shows the
    // key is enabled (投注管理's 删除 after an empty load and a cast), as that item would.
    if (watched == CastList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        for (const auto& [command, twin] : twins_) {
            QAction* item = action(command);
            if (!item->isEnabled() && twin->isEnabled() && !twin->shortcut().isEmpty() && twin->shortcut() == pressed) {
                twin->trigger();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TCastListPanel::runCommand(ListCommand command)
{
    action(command)->trigger();
}

void TCastListPanel::run(ListCommand command)
{
    if (busy())
        return;
    switch (command) {
    case ListCommand::Delete: guarded([this] { Btn_listDelClick(); }); break;
    case ListCommand::Clear: guarded([this] { Btn_listClearClick(); }); break;
    case ListCommand::Copy: guarded([this] { Btn_ListAddClick(); }); break;
    case ListCommand::SelectAll: guarded([this] { PopM_ListSelectAllClick(); }); break;
    case ListCommand::SelectOther: guarded([this] { PopM_ListSelectOtherClick(); }); break;
    case ListCommand::Shrink4: guarded([this] { PM_SS4Click(); }); break;
    case ListCommand::Shrink5: guarded([this] { PM_SS5Click(); }); break;
    default: emit commandRequested(command); break;
    }
}

void TCastListPanel::placeShrinkButton(const std::function<void(QWidget*)>& place)
{
    place(Btn_Shrin);
}

void TCastListPanel::setListCommandsEnabled(bool on)
{
    host_.setFilterEnabled(on);
    Btn_Shrin->setEnabled(on);
    host_.setCopyEnabled(on);
    action(ListCommand::Copy)->setEnabled(on);
}

void TCastListPanel::setLoadCommandsEnabled(bool on)
{
    host_.setFilterEnabled(on);
    Btn_Shrin->setEnabled(on);
    action(ListCommand::Copy)->setEnabled(on);
    action(ListCommand::Delete)->setEnabled(on);
}

// The panel's own long work: the main window's busy state held and the page shown kept
// (the paging controls disabled) until the block ends.
class TCastListPanel::ListWork {
public:
    explicit ListWork(TCastListPanel& panel)
        : panel_(panel), busy_(panel.host_.busyState(), BusyGuard::NoCursor)
    {
        panel_.PN_ListCtrl->setEnabled(false);
    }
    ~ListWork() { panel_.PN_ListCtrl->setEnabled(true); }
    ListWork(const ListWork&) = delete;
    ListWork& operator=(const ListWork&) = delete;

private:
    TCastListPanel& panel_;
    BusyGuard busy_;
};

bool TCastListPanel::busy() const
{
    return host_.busyState().busy();
}

void TCastListPanel::showStatusNow(const QString& text)
{
    host_.setStatus(text);
    // Let the text be painted before the long step that follows; input waits until the step ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TCastListPanel::preparePageBox()
{
    // The page box's drop-down, made when a list first has more than one page: until then the
    // paging row is hidden.
    if (pageBoxReady_)
        return;
    pageBoxReady_ = true;
    // The style comes first: the drop-down is made (by the size policy below) in list form from
    // the start, without the scroll arrows of the menu form.
    auto* pageStyle = new PageComboStyle(QApplication::style()->name());
    pageStyle->setParent(CB_ListPageCtrl);
    CB_ListPageCtrl->setStyle(pageStyle);
    // Nothing is measured per item: the box is sized for the longest page number there can be
    // (a full combination has 6-digit page numbers), and every row of the drop-down is as high as
    // the first.
    CB_ListPageCtrl->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CB_ListPageCtrl->setMinimumContentsLength(6);
    // The rows are a plain list view, drawn as the other lists draw theirs.
    auto* rows = new QListView(CB_ListPageCtrl);
    rows->setUniformItemSizes(true);
    CB_ListPageCtrl->setView(rows);
    // Wide enough for a 6-digit page number beside the scroll bar, however narrow the box.
    rows->setMinimumWidth(CB_ListPageCtrl->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) +
                          rows->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rows) + 4 * rows->frameWidth());
}

void TCastListPanel::ShowCastList()
{
    const size_t n = host_.castItems().size();
    auto* model = static_cast<PageNumbers*>(CB_ListPageCtrl->model());
    if (!CastPaging::pagingShown(n)) {
        PN_ListCtrl->hide();
        model->setCount(1);
        CB_ListPageCtrl->setCurrentIndex(0);
        ShowCastPage(0);
    } else {
        preparePageBox();
        model->setCount(CastPaging::pageCount(n));
        PN_ListCtrl->show();
        CB_ListPageCtrl->setCurrentIndex(0);
        ShowCastPage(1);
    }
    // A list with bets can be filtered, reduced and copied, however it came back (a roll-back
    // after a run that left none, for example); nothing here switches them off.
    if (CastList->count() > 0) {
        host_.setFilterEnabled(true);
        Btn_Shrin->setEnabled(true);
        host_.setCopyEnabled(true);
        action(ListCommand::Copy)->setEnabled(true);
    }
}

void TCastListPanel::ShowCastPage(int page)
{
    const CastItems& items = host_.castItems();
    const int pages = CB_ListPageCtrl->count();
    const auto [from, to] = CastPaging::pageRange(items.size(), page, pages);
    shown_.assign(to - from, Bet{});
    items.copyRange(from, to, shown_.data());
    QStringList rows;
    rows.reserve(qsizetype(shown_.size()));
    for (const Bet& b : shown_)
        rows << CastLine(b);
    CastList->clear();
    CastList->addItems(rows);
    StatusBar2->setText(CastPaging::statusText(items.size(), page, pages));
}

void TCastListPanel::CB_ListPageCtrlChange()
{
    ShowCastPage(CB_ListPageCtrl->currentIndex() + 1);
}

// Each button moves the page only when it can, and then shows it; at the edge it does nothing
// (so the rows selected on the page stay selected).
void TCastListPanel::SBT_HomeClick()
{
    if (CB_ListPageCtrl->currentIndex() != 0) {
        CB_ListPageCtrl->setCurrentIndex(0);
        CB_ListPageCtrlChange();
    }
}

void TCastListPanel::SBT_PreClick()
{
    if (CB_ListPageCtrl->currentIndex() > 0) {
        CB_ListPageCtrl->setCurrentIndex(CB_ListPageCtrl->currentIndex() - 1);
        CB_ListPageCtrlChange();
    }
}

void TCastListPanel::SBT_NextClick()
{
    if (CB_ListPageCtrl->currentIndex() < CB_ListPageCtrl->count() - 1) {
        CB_ListPageCtrl->setCurrentIndex(CB_ListPageCtrl->currentIndex() + 1);
        CB_ListPageCtrlChange();
    }
}

void TCastListPanel::SBT_endClick()
{
    if (CB_ListPageCtrl->currentIndex() != CB_ListPageCtrl->count() - 1) {
        CB_ListPageCtrl->setCurrentIndex(CB_ListPageCtrl->count() - 1);
        CB_ListPageCtrlChange();
    }
}

void TCastListPanel::Btn_listDelClick()
{
    if (busy() || CastList->count() == 0)
        return;
    std::vector<Bet> selected;
    for (int row = CastList->count() - 1; row >= 0; --row)
        if (CastList->item(row)->isSelected() && size_t(row) < shown_.size())
            selected.push_back(shown_[size_t(row)]);
    CastItems& items = host_.castItems();
    items.DeleteFirstOccurrences(selected);
    if (items.empty())
        setListCommandsEnabled(false);
    ShowCastList();
}

void TCastListPanel::Btn_listClearClick()
{
    if (busy())
        return;
    CastItems& items = host_.castItems();
    if (!items.empty())
        items.clear();
    ShowCastList();
    setListCommandsEnabled(false);
}

void TCastListPanel::Btn_ListAddClick()
{
    QStringList lines;
    for (int row = 0; row < CastList->count(); ++row)
        if (CastList->item(row)->isSelected())
            lines << CastList->item(row)->text().trimmed();
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

std::vector<Bet> TCastListPanel::selectedBets() const
{
    std::vector<Bet> rows;
    for (int i = 0; i < CastList->count() && size_t(i) < shown_.size(); ++i)
        if (CastList->item(i)->isSelected())
            rows.push_back(shown_[size_t(i)]);
    return rows;
}

void TCastListPanel::PopM_ListSelectAllClick()
{
    for (int row = 0; row < CastList->count(); ++row)
        CastList->item(row)->setSelected(true);
}

void TCastListPanel::PopM_ListSelectOtherClick()
{
    for (int row = 0; row < CastList->count(); ++row)
        CastList->item(row)->setSelected(!CastList->item(row)->isSelected());
}

void TCastListPanel::Btn_ShrinClick()
{
    PM_SS->popup(QCursor::pos());
}

void TCastListPanel::shrinkCommand(int K)
{
    if (busy())
        return;
    CastItems& items = host_.castItems();
    if (items.empty()) {
        Btn_Shrin->setEnabled(false);
        return;
    }
    if (ListShrinkNeedsWarning(items.size()) &&
        showMessage(QString::fromUtf16(ListShrinkWarning), QStringLiteral("警告"), MsgIcon::Warning, BtnYes | BtnNo,
                    BtnYes) != BtnYes)
        return;
    BusyGuard wait;
    const ListWork work(*this);
    const bool shorter = ShrinkCastItems(items, host_.castHistories(), K, [this] { return host_.conditionText(); },
                                         [this](const QString& s) { host_.setStatus(s); });
    ShowCastList();
    if (shorter)
        host_.setUndoEnabled(true);
}

void TCastListPanel::Btn_CastClick()
{
    if (busy())
        return;
    CastItems& items = host_.castItems();
    // 1. Read the pads.
    const PadSelection sel = host_.selection();
    CastInput in;
    in.castType = host_.castType();
    in.SelectedReds = sel.selectedReds();
    in.SelectedBlues = sel.selectedBlues();
    const int r = int(in.SelectedReds.size());
    // Each status text before a long step is painted before the step runs (the list is busy then).
    auto status = [this](const QString& s) { showStatusNow(s); };

    // 2. Large-selection warning, asked before the list is emptied: 否 leaves the list, its view,
    // the undo history and the list commands as they were.
    if (CastNeedsLargeWarning(in.castType, r) &&
        showMessage(QString::fromUtf16(LargeSelectionWarning), QStringLiteral("警告"), MsgIcon::Warning, BtnYes | BtnNo,
                    BtnYes) != BtnYes)
        return;
    // A covering design is read first: a design file that cannot be read leaves the list as it was.
    if (in.castType != 4)
        items.clear();

    // 3. Generate. The list counts as busy from here on, also while a picker is waited for.
    const ListWork work(*this);
    bool generate = true;
    if (in.castType == 1) {
        QStringList captions;
        for (int n : in.SelectedReds)
            captions << QString::number(n);
        in.Bankers = TdragFrm::Pick(host_.mainWindow(), captions);
    } else if (in.castType == 4) {
        generate = false;
        const QString db = host_.appDir() + QStringLiteral("DB/master.mdb");
        auto askDownload = [&](const QString& question) {
            if (showMessage(question, QStringLiteral("询问"), MsgIcon::Question, BtnYes | BtnNo, BtnYes) == BtnYes) {
                if (host_.openDownloadPage())
                    host_.setStatus(QString::fromUtf16(DownloadStatus));
            }
        };
        if (!QFileInfo::exists(db)) {
            askDownload(MasterDbMissingQuestion(db));
        } else if (!host_.pickDesign(r, in.MasterKey, in.designLines)) {
            askDownload(NoDesignQuestion(r));
        } else {
            generate = true;
        }
        items.clear();
    } else if (in.castType == 5) {
        in.injection = TaffusionFrm::Pick(host_.mainWindow(), InjectableNumbers(in.SelectedReds));
    }
    if (generate) {
        BusyGuard wait;
        try {
            CastResult res = GenerateCast(in, status);
            items = std::move(res.items);
            ShowCastList();
            host_.setStatus(res.status);
        } catch (...) {
            ShowCastList();
            throw;
        }
    } else {
        ShowCastList();
    }

    // 4. A new undo history; 5. the list commands.
    host_.castHistories().StartCastHistory(items, [this] { return host_.conditionText(); });
    host_.setUndoEnabled(false);
    setListCommandsEnabled(true);
}
