// The widgets of the bet-filter panel, bound to the filter model.
#include "filter/FilterTab.h"

#include "draws/TabWidgets.h"

#include "filter/ConditionFile.h"
#include "filter/FilterControls.h"
#include "filter/FilterHost.h"
#include "filter/FilterTabDialogs.h"
#include "filter/NumberListMenu.h"
#include "filter/QuickInput.h"
#include "filter/SingleLineEdit.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/FlowLayout.h"
#include "platform/PageControl.h"
#include "platform/PhraseWrap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

using namespace FilterControls;

namespace {

const char* const kControlName = "filterControl";
// On the buttons of the pages that carry PM_ck1: the page whose conditions the menu ticks.
const char* const kMenuPage = "filterMenuPage";

// The edits that carry the number-list menu PM_1.
bool numberListEdit(const QString& name)
{
    static const QStringList names = {ED_R1F_Comster, ED_R2F_Comster, ED_R3F_Comster, ed_R4F_Comster,
                                      ed_R5F_Comster, ed_R6F_Comster, ED_Cfilter2,    ED_Cfilter3,
                                      ED_Cfilter4,    ed_List1,       ed_list2,       ED_Filter_betterComArea1};
    return names.contains(name);
}

// The count edits of 号码组合一 … 三, which carry the count menu.
bool groupCountEdit(const QString& name)
{
    static const QStringList names = {ED_Filter_ComNos1, ED_Filter_ComNos2, ED_Filter_ComNos3};
    return names.contains(name);
}

// The gap (1 … 5) whose picker the button opens; 0 for any other control.
int gapOfPickerButton(const QString& name)
{
    static const QStringList buttons = {SB_filter_dis1, SB_filter_dis2, SB_filter_dis3, SB_filter_dis4, SB_filter_dis5};
    return int(buttons.indexOf(name)) + 1;
}

// The row and column combos of 行列图一 … 三, a few characters wide.
bool matrixLineCombo(const QString& name)
{
    static const QStringList names = {CB_Filter_HLT1_H, CB_Filter_HLT1_L, CB_Filter_HLT2_H,
                                      CB_Filter_HLT2_L, CB_Filter_HLT3_H, CB_Filter_HLT3_L};
    return names.contains(name);
}

const char* const pageCaptions[8] = {"基本过滤", "高级过滤", "红球1-3", "红球4-6", "自定义一", "自定义二", "自定义三", "增强过滤"};
const char* const pageNames[8] = {"TabS_Filter1", "TabS_Filter2", "TabS_Filter3", "TabS_Filter4",
                                  "TabS_Filter5", "TabS_Filter6", "TabS_Filter8", "TabS_Filter7"};
const char* const panelNames[8] = {"PN_1", "PN_2", "PN_8", "PN_9", "PN_7", "PN_15", "", "PN_Add"};

}   // namespace

FilterTab::FilterTab(FilterModel& model, FilterHost& host, QWidget* parent) : QWidget(parent), model_(model), host_(host)
{
    setObjectName("PN_Filter_Contents");   // PN_Filter is the panel that holds the tab
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    pageCtrl_ = new PageControl(this);
    pageCtrl_->setObjectName("PageCtrl_Filter");
    outer->addWidget(pageCtrl_, 1);

    // A page's panel and its scroll area are made with the page's controls (page()). The tab
    // bar measures its captions once, when it is first laid out after the batch.
    pageCtrl_->beginBatch();
    for (int i = 0; i < 8; ++i) {
        auto* pageWidget = new QWidget;
        pageWidget->setObjectName(pageNames[i]);
        auto* pageLayout = new QVBoxLayout(pageWidget);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageCtrl_->addTab(pageWidget, QString::fromUtf8(pageCaptions[i]));
    }
    pageCtrl_->endBatch();
    // 全选 / 全取消 of the page whose panel the menu was opened on.
    PM_ck1 = new QMenu(this);
    PM_ck1->setObjectName("PM_ck1");
    QAction* all = PM_ck1->addAction(QStringLiteral("全选"));
    all->setObjectName("PM_CK_SelectAll");
    QAction* none = PM_ck1->addAction(QStringLiteral("全取消"));
    none->setObjectName("PM_CK_SelectNone");
    connect(all, &QAction::triggered, this, [this] { guarded([this] { TickPageConditions(model_, PM_ck1Page, true); }); });
    connect(none, &QAction::triggered, this, [this] { guarded([this] { TickPageConditions(model_, PM_ck1Page, false); }); });

    // The first page is built now; the others when first shown (or when a control of theirs is
    // asked for), so start-up builds only what is in sight.
    buildPage(FilterPage::Basic);
    for (int i = 1; i < 8; ++i) {
        auto* fill = new FillWhenShown(pageCtrl_->widget(i), [this, i] { buildPage(FilterPage(i)); });
        fill->refresh();
    }
    pageCtrl_->setCurrentIndex(0);

    auto* column = new QFrame(this);
    column->setObjectName("PN_3");
    auto* columnLayout = new QVBoxLayout(column);
    buildButtons(columnLayout);
    outer->addWidget(column);

    // Each control was set from the model as it was made (makeControl).
    model_.setListener([this](const QString& name) { refresh(name); });
}

FilterTab::~FilterTab() { model_.setListener(nullptr); }

void FilterTab::buildPage(FilterPage p)
{
    const int i = int(p);
    if (i < 0 || i >= int(built_.size()) || built_[size_t(i)])
        return;
    built_[size_t(i)] = true;
    switch (p) {
    case FilterPage::Basic:
    case FilterPage::Advanced:
        buildRangePage(page(p), p);
        break;
    case FilterPage::Red13:
        buildPositionPage(page(p), 1);
        break;
    case FilterPage::Red46:
        buildPositionPage(page(p), 4);
        break;
    default:
        buildCustomPage(page(p), p);
        return;
    }
    QWidget* panel = page(p);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(panel, &QWidget::customContextMenuRequested, this, [this, p, panel](const QPoint& at) {
        PM_ck1Page = p;
        PM_ck1->popup(panel->mapToGlobal(at));
    });
    // A disabled button keeps a right click to itself (as Qt's buttons keep every mouse event
    // while disabled), so the sub-boxes of a per-position panel that is off would hide the menu
    // their panel carries: the tab opens it over them (eventFilter).
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
        b->setProperty(kMenuPage, int(p));
        b->installEventFilter(this);
    }
}

QWidget* FilterTab::page(FilterPage p)
{
    const int i = int(p);
    QWidget* pageWidget = pageCtrl_->widget(i);
    if (!pageWidget) return nullptr;
    if (QLayoutItem* item = pageWidget->layout()->itemAt(0))
        if (auto* scroll = qobject_cast<QScrollArea*>(item->widget())) return scroll->widget();
    auto* panel = new QWidget;
    panel->setObjectName(QString(panelNames[i]).isEmpty() ? QString(pageNames[i]) + "_Panel" : QString(panelNames[i]));
    // On a narrow window the rows keep their full captions and the page scrolls.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(panel);
    pageWidget->layout()->addWidget(scroll);
    if (pageWidget->isVisible()) scroll->show();   // made while its page is being shown
    return panel;
}

QWidget* FilterTab::makeControl(const QString& name, QWidget* parent)
{
    const ControlDef* def = FilterCatalogue::control(name);
    if (!def) return nullptr;
    QWidget* w = nullptr;
    switch (def->kind) {
    case ControlKind::CheckBox: {
        auto* box = new PhraseCheckBox(def->caption, parent);
        connect(box, &QCheckBox::clicked, this, [this, name](bool on) { guarded([&] { model_.setChecked(name, on); }); });
        w = box;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new SingleLineValidator(def->maxLength, &refreshing_, edit));
        edit->installEventFilter(this);
        // A filtered edit takes its characters as keys only: no input method composes into it.
        if (def->keys != KeyFilter::None) edit->setAttribute(Qt::WA_InputMethodEnabled, false);
        connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& t) { guarded([&] { model_.setText(name, t); }); });
        if (numberListEdit(name)) {
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(edit, &QWidget::customContextMenuRequested, this, [this, name, edit](const QPoint& at) {
                QMenu* menu = numberListMenu(name, edit);
                menu->exec(edit->mapToGlobal(at));
                menu->deleteLater();
            });
        }
        if (name == QLatin1String(ED_filter_Comends) || groupCountEdit(name)) {
            edit->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(edit, &QWidget::customContextMenuRequested, this, [this, name, edit](const QPoint& at) {
                QMenu* menu = name == QLatin1String(ED_filter_Comends) ? endsMenu(name, edit) : countMenu(name);
                menu->exec(edit->mapToGlobal(at));
                menu->deleteLater();
            });
        }
        w = edit;
        break;
    }
    case ControlKind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(def->typeable);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(combo, &QComboBox::activated, this, [this, name](int i) { guarded([&] { model_.choose(name, i); }); });
        if (def->typeable) {
            combo->lineEdit()->setValidator(new SingleLineValidator(def->maxLength, &refreshing_, combo->lineEdit()));
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, name](const QString& t) { guarded([&] { model_.setText(name, t); }); });
        }
        w = combo;
        break;
    }
    case ControlKind::Radio: {
        auto* group = new QGroupBox(def->caption, parent);
        auto* layout = new QHBoxLayout(group);
        layout->setContentsMargins(4, 2, 4, 2);
        auto* buttons = new QButtonGroup(group);
        for (int i = 0; i < def->items.size(); ++i) {
            auto* rb = new QRadioButton(def->items[i], group);
            rb->setObjectName(def->itemNames.value(i));
            buttons->addButton(rb, i);
            layout->addWidget(rb);
        }
        connect(buttons, &QButtonGroup::idClicked, this, [this, name](int i) { guarded([&] { model_.setIndex(name, i); }); });
        w = group;
        break;
    }
    case ControlKind::Label:
        w = new QLabel(def->caption, parent);
        break;
    case ControlKind::Button: {
        auto* b = new QToolButton(parent);
        b->setText(def->caption);
        if (name == QLatin1String(SB_Filter_betterComArea))
            connect(b, &QToolButton::clicked, this, [this] { emit betterSumEditorRequested(); });
        else if (const int t = gapOfPickerButton(name); t > 0)
            connect(b, &QToolButton::clicked, this, [this, t] { emit gapPickerRequested(t); });
        w = b;
        break;
    }
    case ControlKind::Panel: {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::StyledPanel);
        w = f;
        break;
    }
    }
    w->setObjectName(name);
    w->setProperty(kControlName, name);
    if (!def->hint.isEmpty()) w->setToolTip(def->hint);
    widgets_.insert(name, w);
    refresh(name);
    return w;
}

void FilterTab::refresh(const QString& name)
{
    QWidget* w = widgets_.value(name);
    if (!w) return;
    const ControlDef* def = FilterCatalogue::control(name);
    if (!def) return;
    const QScopedValueRollback fromModel(refreshing_, true);
    w->setEnabled(model_.enabled(name));
    switch (def->kind) {
    case ControlKind::CheckBox: {
        auto* box = static_cast<QCheckBox*>(w);
        box->setChecked(model_.checked(name));
        break;
    }
    case ControlKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(w);
        const QString t = model_.text(name);
        if (edit->text() != t) edit->setText(t);
        break;
    }
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(w);
        QSignalBlocker block(combo);
        const QStringList items = model_.items(name);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        combo->setCurrentIndex(model_.index(name));
        if (combo->isEditable() && combo->currentText() != model_.text(name)) combo->setEditText(model_.text(name));
        break;
    }
    case ControlKind::Radio: {
        auto* buttons = w->findChild<QButtonGroup*>();
        if (QAbstractButton* b = buttons ? buttons->button(model_.index(name)) : nullptr) b->setChecked(true);
        break;
    }
    case ControlKind::Label: {
        // Set only when it differs: setting a label's text, even the same, drops its measured size.
        auto* label = static_cast<QLabel*>(w);
        const QString t = model_.text(name);
        if (label->text() != t) label->setText(t);
        break;
    }
    default:
        break;
    }
}

namespace {

// Labels that join the controls on both sides of them: "→", "—", "与", "余" and the ≤…≤ of a range.
bool joiningLabel(const ControlDef* c)
{
    static const QStringList joins = {QStringLiteral("→"), QStringLiteral("—"), QStringLiteral("与"), QStringLiteral("余")};
    return c->kind == ControlKind::Label && (c->caption.startsWith(QStringLiteral("≤")) || joins.contains(c->caption));
}

// Labels that close what stands before them rather than open what follows: the last of a line,
// "个", "数", and a caption just before a range ("除 3 余数和值", then "[ ] ≤…≤ [ ]").
bool closingLabel(const ControlDef* c, bool endsLine, bool beforeRange)
{
    return c->kind == ControlKind::Label && !joiningLabel(c) &&
           (endsLine || beforeRange || c->caption == QStringLiteral("个") || c->caption == QStringLiteral("数"));
}

// Whether a control stays on the line of the one before it when a narrow page wraps the line:
// a caption stays with what it opens, a joining label with both its neighbours, a closing label
// and a "..." button with what they follow, and the first control after a box whose caption
// opens a phrase ("第", "除", "包含除").
struct Place {
    bool endsLine = false;      // the next control starts a line of its own
    bool beforeRange = false;   // the next controls are "[ ] ≤…≤ [ ]"
};

bool tiedToPrevious(const ControlDef* c, Place at, const ControlDef* prev, Place prevAt)
{
    if (!prev || c->kind == ControlKind::CheckBox)
        return false;
    if (prev->kind == ControlKind::CheckBox)
        return prev->caption.size() <= 3;
    if (joiningLabel(prev) || joiningLabel(c) || closingLabel(c, at.endsLine, at.beforeRange) || c->kind == ControlKind::Button)
        return true;
    return prev->kind == ControlKind::Label && !closingLabel(prev, prevAt.endsLine, prevAt.beforeRange);
}

} // namespace

// One condition as a row of its controls, in reading order; each sub-box after the first
// control starts a line of its own, indented under the condition's box. A line that is wider
// than the page goes on, indented, on the next line, breaking only between groups of controls
// that belong together.
QWidget* FilterTab::sectionRow(const QString& section, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* lines = new QVBoxLayout(row);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    FlowLayout* layout = nullptr;
    FlowLayout* lead = nullptr;
    const ControlDef* prev = nullptr;
    Place prevAt;
    auto newLine = [&](int indent) {
        layout = new FlowLayout;
        layout->setContentsMargins(indent, 0, 0, 0);
        layout->setWrapIndent(20);
        lines->addLayout(layout);
        prev = nullptr;
    };
    auto countPart = [](const ControlDef* c) {
        return c->kind == ControlKind::Label &&
               (c->caption == QStringLiteral("包含号码个数") || c->caption == QStringLiteral("开出个数"));
    };
    const auto controls = FilterCatalogue::controlsOf(section);
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlDef* c = controls[i];
        const bool first = i == 0;
        // The zone count of 自定义区间 belongs to no box: it stands on a line of its own above.
        if (c->name == QLatin1String(LB_ComArea) || c->name == QLatin1String(CB_ComArea)) {
            QWidget* w = makeControl(c->name, row);
            if (!lead) {
                lead = new FlowLayout;
                lines->insertLayout(0, lead);
                lead->addWidget(w);
            } else {
                lead->addTied(w);
            }
            continue;
        }
        if (!layout || (!first && c->kind == ControlKind::CheckBox) || countPart(c))
            newLine(first ? 0 : 20);
        QWidget* w = makeControl(c->name, row);
        if (c->kind == ControlKind::Edit && c->maxLength > 0) w->setFixedWidth(14 + 9 * std::max(c->maxLength, 2));
        else if (c->kind == ControlKind::Edit) w->setFixedWidth(90);
        if (c->kind == ControlKind::Combo && c->dynamicItems) {
            auto* combo = static_cast<QComboBox*>(w);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(matrixLineCombo(c->name) ? 2 : 6);
        }
        const ControlDef* next = i + 1 < controls.size() ? controls[i + 1] : nullptr;
        const ControlDef* afterNext = i + 2 < controls.size() ? controls[i + 2] : nullptr;
        Place at;
        at.endsLine = !next || next->kind == ControlKind::CheckBox || countPart(next);
        at.beforeRange = next && next->kind == ControlKind::Edit && afterNext && joiningLabel(afterNext) &&
                         afterNext->caption.startsWith(QStringLiteral("≤"));
        if (tiedToPrevious(c, at, prev, prevAt))
            layout->addTied(w);
        else
            layout->addWidget(w);
        prev = c;
        prevAt = at;
        // A long caption takes its line alone; the parameters follow on the next.
        if (first && c->kind == ControlKind::CheckBox && c->caption.size() > 15)
            newLine(20);
    }
    return row;
}

namespace {

QLabel* note(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

// A label that opens a window when clicked, shown as a link.
QLabel* linkLabel(const QString& name, const QString& text, const QString& hint, QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    l->setObjectName(name);
    l->setToolTip(hint);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return l;
}

}   // namespace

void FilterTab::buildCustomPage(QWidget* panel, FilterPage p)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    std::vector<QString> sections;
    for (const ControlDef& c : FilterCatalogue::controls()) {
        if (c.kind != ControlKind::CheckBox || c.section.isEmpty()) continue;
        const SectionDef* s = FilterCatalogue::section(c.section);
        if (s && s->page == p && s->box == c.name) sections.push_back(s->name);
    }
    if (p == FilterPage::Enhanced) {
        auto* head = new QHBoxLayout;
        QLabel* hlt = linkLabel("LB_Filter_HLT", QStringLiteral("[行列图(矩阵)分析]过滤"), QStringLiteral("打开行列图管理窗口并进行选择"), panel);
        connect(hlt, &QLabel::linkActivated, this, [this] { emit matrixManagerRequested(); });
        head->addWidget(hlt);
        noHLT_ = note("LB_Filter_NoHLT", QStringLiteral("(请先设置)"), panel);
        head->addWidget(noHLT_);
        head->addStretch(1);
        layout->addLayout(head);
    }
    for (const QString& section : sections) {
        if (p == FilterPage::Enhanced && section == QStringLiteral("自定义分析一")) {
            auto* head = new QHBoxLayout;
            QLabel* zone = linkLabel("LB_Filter_ComArea", QStringLiteral("[自定义分析]过滤"), QStringLiteral("打开自定义区间管理窗口并进行选择"), panel);
            connect(zone, &QLabel::linkActivated, this, [this] { emit zoneManagerRequested(); });
            head->addWidget(zone);
            noComArea_ = note("LB_Filter_NoComArea", QStringLiteral("(请先设置)"), panel);
            head->addWidget(noComArea_);
            head->addStretch(1);
            layout->addLayout(head);
        }
        if (section == QStringLiteral("表达式过滤")) {
            auto* frame = new QFrame(panel);
            frame->setObjectName("PN_Filter_Expression");
            frame->setFrameShape(QFrame::StyledPanel);
            auto* fl = new QVBoxLayout(frame);
            fl->setContentsMargins(4, 4, 4, 4);
            fl->addWidget(sectionRow(section, frame), 1);
            QLabel* n = note("Label14", QStringLiteral("①必须输入整数；\n②整数间可用空格,-~/\\等任意符号分隔；\n③计算结果若为小数则四舍五入处理；"), frame);
            n->setEnabled(false);
            n->setWordWrap(false);
            fl->addWidget(n);
            layout->addWidget(frame);
            continue;
        }
        if (section == QStringLiteral("余数比"))
            layout->addWidget(note("Label59", QStringLiteral("多个间距之间，使用非数字字符分隔，如1-2-3"), panel));
        layout->addWidget(sectionRow(section, panel));
    }
    if (p == FilterPage::Custom3)
        layout->addWidget(note("Label25",
                               QStringLiteral("位数不足时前面自动补“0”，比如除3余数比“24”表示“024”，即除3余0/1/2的号码分别出0/2/4个；\n"
                                              "而除3余数模式“12121”，则表示“012121”，即红球一除3余0，红球二除3余1，红球三除3余2…；\n"
                                              "区间比的过滤以区间模式实现，如三区间比222和321分别对应三区间模式112233和111223。"),
                               panel));
    layout->addStretch(1);
    setSchemeNotes(noComAreaShown_, noHLTShown_);
}

void FilterTab::setSchemeNotes(bool noComArea, bool noHLT)
{
    noComAreaShown_ = noComArea;
    noHLTShown_ = noHLT;
    if (noComArea_) noComArea_->setVisible(noComArea);
    if (noHLT_) noHLT_->setVisible(noHLT);
}

void FilterTab::buildRangePage(QWidget* panel, FilterPage p)
{
    // As many columns as the page's width holds (one at 1024 pixels, two on wider screens).
    auto* columns = new ColumnLayout(panel);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacings(16, 2);
    std::vector<QString> sections;
    for (const ControlDef& c : FilterCatalogue::controls()) {
        if (c.kind != ControlKind::CheckBox || c.section.isEmpty()) continue;
        const SectionDef* s = FilterCatalogue::section(c.section);
        if (s && s->page == p && s->box == c.name) sections.push_back(s->name);
    }
    // The boxes and the ≤…≤ labels of the plain ranges share their widths, so the bounds of the
    // rows stand one below the other.
    std::vector<QWidget*> boxes, labels;
    for (const QString& section : sections) {
        columns->addWidget(sectionRow(section, panel));
        const auto controls = FilterCatalogue::controlsOf(section);
        if (controls.size() == 4 && controls[2]->kind == ControlKind::Label) {
            boxes.push_back(widgets_.value(controls[0]->name));
            labels.push_back(widgets_.value(controls[2]->name));
        }
    }
    for (const std::vector<QWidget*>* group : {&boxes, &labels}) {
        int widest = 0;
        for (QWidget* w : *group) widest = std::max(widest, w->sizeHint().width());
        for (QWidget* w : *group) w->setMinimumWidth(widest);
    }
}

void FilterTab::buildPositionPage(QWidget* panel, int first)
{
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 6, 6, 6);
    const char* const sections[6] = {"红球一", "红球二", "红球三", "红球四", "红球五", "红球六"};
    for (int k = first; k < first + 3; ++k) {
        const auto controls = FilterCatalogue::controlsOf(QString::fromUtf8(sections[k - 1]));
        auto* row = new QWidget(panel);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->addWidget(makeControl(controls[0]->name, row), 0, Qt::AlignTop);
        auto* frame = static_cast<QFrame*>(makeControl(controls[1]->name, row));
        // Each sub-box starts a line; the lines stand in as many columns as the frame's width holds.
        auto* columns = new ColumnLayout(frame);
        columns->setContentsMargins(4, 2, 4, 2);
        columns->setSpacings(12, 0);
        QHBoxLayout* line = nullptr;
        QWidget* lineWidget = nullptr;
        std::vector<QWidget*> subBoxes;
        for (size_t i = 2; i < controls.size(); ++i) {
            const ControlDef* c = controls[i];
            if (c->kind == ControlKind::CheckBox || !line) {
                if (line) line->addStretch(1);
                lineWidget = new QWidget(frame);
                line = new QHBoxLayout(lineWidget);
                line->setContentsMargins(0, 0, 0, 0);
                line->setSpacing(3);
                columns->addWidget(lineWidget);
            }
            QWidget* w = makeControl(c->name, lineWidget);
            if (c->kind == ControlKind::Edit && c->maxLength > 0) w->setFixedWidth(34);
            if (c->kind == ControlKind::CheckBox) subBoxes.push_back(w);
            line->addWidget(w);
        }
        if (line) line->addStretch(1);
        int widest = 0;
        for (QWidget* w : subBoxes) widest = std::max(widest, w->sizeHint().width());
        for (QWidget* w : subBoxes) w->setMinimumWidth(widest);
        rowLayout->addWidget(frame, 1);
        layout->addWidget(row);
    }
    layout->addStretch(1);
}

void FilterTab::buildButtons(QVBoxLayout* column)
{
    struct B {
        const char *name, *caption, *hint;
        void (FilterTab::*action)();     // a signal or a handler of the tab
        QPushButton* FilterTab::*kept;   // the member that keeps the button, if any
    };
    const B list[] = {
        {"Btn_autoSelectNo", "智能选号", "", &FilterTab::autoSelectRequested, nullptr},
        {"Btn_SaveSelectedBall", "保存选号结果", "", &FilterTab::saveSelectedBallRequested, nullptr},
        {"Btn_LoadSelectedBall", "载入选号结果", "", &FilterTab::loadSelectedBallRequested, nullptr},
        {"Btn_Cast", "投注", "", &FilterTab::castRequested, &FilterTab::Btn_Cast},
        {"Btn_Shrin", "投注列表缩水", "", &FilterTab::shrinkRequested, &FilterTab::Btn_Shrin},
        {"Btn_Filter", "过滤", "", &FilterTab::filterRequested, &FilterTab::Btn_Filter},
        {"Btn_UndoFilter", "撤销过滤操作", "返回某次过滤操作前的结果", &FilterTab::undoFilterRequested,
         &FilterTab::Btn_UndoFilter},
        {"Btn_SaveFilter", "保存过滤条件", "将当前的过滤条件保存为一个文件", &FilterTab::Btn_SaveFilterClick, nullptr},
        {"Btn_LoadFilter", "载入过滤条件", "载入之前保存的过滤条件", &FilterTab::Btn_LoadFilterClick, nullptr},
        {"Btn_filterChk", "过滤条件验证", "验证过滤条件的准确性", &FilterTab::filterCheckRequested, nullptr},
    };
    for (const B& b : list) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption));
        button->setObjectName(b.name);
        if (*b.hint) button->setToolTip(QString::fromUtf8(b.hint));
        column->addWidget(button);
        if (b.kept) this->*b.kept = button;
        connect(button, &QPushButton::clicked, this, [this, action = b.action] { (this->*action)(); });
    }
    setUndoFilterEnabled(false);
    column->addStretch(1);
}

void FilterTab::setCastEnabled(bool on) { Btn_Cast->setEnabled(on); }
void FilterTab::setFilterEnabled(bool on) { Btn_Filter->setEnabled(on); }
void FilterTab::setUndoFilterEnabled(bool on) { Btn_UndoFilter->setEnabled(on); }

void FilterTab::placeShrinkButton(QWidget* shrink)
{
    QPushButton* own = std::exchange(Btn_Shrin, nullptr);
    if (!own)
        return;   // placed already
    QWidget* column = own->parentWidget();
    delete column->layout()->replaceWidget(own, shrink);   // the item that held the column's button
    delete own;
    shrink->setParent(column);
    shrink->show();
}

void FilterTab::Btn_SaveFilterClick()
{
    guarded([&] { SaveConditionsWithDialogs(model_, host_.fileDialogState()); });
}

void FilterTab::Btn_LoadFilterClick()
{
    guarded([&] {
        std::optional<BusyGuard> wait;
        const bool loaded = LoadConditionsWithDialogs(
            model_, host_.fileDialogState(), [&](const QString& text) { emit statusText(text); },
            [&](bool on) {
                if (on && !wait) wait.emplace();
                if (!on) wait.reset();
            });
        wait.reset();
        if (loaded) emit conditionsLoaded();
    });
}

// The key filters act on typed characters only: pasted text and text set by code pass them. A
// typed key that does not fit is dropped here; pasted or dropped text is held to the length
// limit by the edit's validator, and text set by code keeps its length.
bool FilterTab::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        const QVariant p = watched->property(kMenuPage);
        if (!button || button->isEnabled() || !p.isValid())
            return QWidget::eventFilter(watched, event);   // an enabled button passes it on to its panel
        PM_ck1Page = FilterPage(p.toInt());
        PM_ck1->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // ED_Cfilter2DblClick … ED_Cfilter4DblClick: a double click takes the whole group, so what
        // is typed next replaces it.
        static const QStringList groups = {ED_Cfilter2, ED_Cfilter3, ED_Cfilter4};
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && groups.contains(edit->objectName()) && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            edit->selectAll();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
        return QWidget::eventFilter(watched, event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    const ControlDef* def = edit ? FilterCatalogue::control(edit->property(kControlName).toString()) : nullptr;
    if (!def) return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::InputMethod) {
        // Text an input method commits is typed text too: each character passes the key
        // filter and the length limit as a key would; nothing is composed in a filtered edit.
        if (def->keys == KeyFilter::None) return QWidget::eventFilter(watched, event);
        auto* im = static_cast<QInputMethodEvent*>(event);
        const QString committed = im->commitString();
        const int room = def->maxLength > 0 ? def->maxLength - int(edit->text().size() - edit->selectedText().size())
                                            : int(committed.size());
        QString admitted;
        for (const QChar ch : committed)
            if (admitted.size() < room && ch.unicode() >= 0x20 && !filterKey(def->keys, ch).isNull()) admitted += ch;
        if (admitted == committed && im->preeditString().isEmpty()) return QWidget::eventFilter(watched, event);
        if (!admitted.isEmpty()) {
            QInputMethodEvent filtered;
            filtered.setCommitString(admitted);
            QApplication::sendEvent(edit, &filtered);
        }
        return true;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    QChar ch;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ch = QChar('\r');
    else if (key->key() == Qt::Key_Backspace) ch = QChar('\b');
    else if (key->text().size() == 1) ch = key->text().at(0);
    else return QWidget::eventFilter(watched, event);
    // Control characters other than Enter and Backspace (copy, paste, select all) pass.
    if (ch.unicode() < 0x20 && ch != QChar('\r') && ch != QChar('\b')) return QWidget::eventFilter(watched, event);

    if (filterKey(def->keys, ch).isNull()) return true;   // discarded
    if (ch == QChar('\r')) {
        if (def->keys == KeyFilter::Digits) emit analysisFrequencyRequested();
        return def->keys != KeyFilter::None;
    }
    if (ch != QChar('\b') && def->maxLength > 0 && edit->text().size() - edit->selectedText().size() >= def->maxLength)
        return true;   // the edit is full
    return QWidget::eventFilter(watched, event);
}

QMenu* FilterTab::numberListMenu(const QString& name, QLineEdit* edit)
{
    FilterModel* model = &model_;
    return MakeNumberListMenu(
        host_.numberLists(), edit, [edit] { edit->copy(); },
        [edit, model, name] {
            edit->paste();
            model->setText(name, edit->text());
        },
        [model, name](const QString& list) { model->setText(name, list); }, true);
}

QMenu* FilterTab::endsMenu(const QString& name, QLineEdit* edit)
{
    auto* menu = new QMenu(this);
    menu->setObjectName("PM_2");
    QAction* paste = menu->addAction(QStringLiteral("粘贴"));
    paste->setObjectName(QStringLiteral("N10"));
    connect(paste, &QAction::triggered, this, [this, name, edit] {
        edit->paste();
        guarded([&] { model_.setText(name, edit->text()); });
    });
    menu->addSeparator();
    menu->actions().constLast()->setObjectName(QStringLiteral("N18"));
    const struct {
        const char* caption;
        int cls;
        const char* name;
    } items[] = {{"遗漏值0的尾数", 0, "N01"}, {"遗漏值1的尾数", 1, "N110"}, {"遗漏值2的尾数", 2, "N21"}, {"遗漏值3-5的尾数", 3, "N351"},
                 {"遗漏值大于5的尾数", 5, "N51"}};
    for (const auto& it : items) {
        QAction* a = menu->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(QString::fromLatin1(it.name));
        const int cls = it.cls;
        connect(a, &QAction::triggered, this, [this, name, cls] {
            guarded([&] { model_.setText(name, EndsByYL(host_.drawTables(), cls)); });
        });
    }
    return menu;
}

QMenu* FilterTab::countMenu(const QString& name)
{
    auto* menu = new QMenu(this);
    menu->setObjectName("pmPM_ComNo");
    auto set = [this, name](const QString& text) { guarded([&] { model_.setText(name, text); }); };
    QAction* title = menu->addAction(QStringLiteral("个数"));
    title->setObjectName(QStringLiteral("N31"));
    title->setToolTip(QStringLiteral("选择开出个数的起始和结束"));
    title->setEnabled(false);
    menu->addSeparator();
    menu->actions().constLast()->setObjectName(QStringLiteral("N32"));
    menu->setToolTipsVisible(true);
    // The start counts' submenus and, by start and end, the end items.
    const char* const startNames[6] = {"N02", "N111", "N210", "N33", "N41", "N52"};
    const char* const endNames[6][7] = {{"N03", "N112", "N211", "N34", "N42", "N53", "N62"}, {"N113", "N213", "N38", "N46", "N58", "N67"},
                                        {"N212", "N37", "N45", "N57", "N66"}, {"N35", "N44", "N56", "N65"}, {"N43", "N54", "N64"},
                                        {"N55", "N63"}};
    for (int s = 0; s <= 5; ++s) {
        QMenu* sub = menu->addMenu(QString::number(s));
        sub->setObjectName(QString::fromLatin1(startNames[s]));
        sub->setToolTipsVisible(true);
        sub->menuAction()->setToolTip(QStringLiteral("快速输入号码个数：起始"));
        for (int e = s; e <= 6; ++e) {
            QAction* a = sub->addAction(QString::number(e));
            a->setObjectName(QString::fromLatin1(endNames[s][e - s]));
            a->setToolTip(QStringLiteral("快速输入号码个数：结束"));
            connect(a, &QAction::triggered, this, [set, s, e] { set(CountRangeText(s, e)); });
        }
    }
    QAction* six = menu->addAction(QStringLiteral("6"));
    six->setObjectName(QStringLiteral("N61"));
    six->setToolTip(QStringLiteral("快速输入号码个数：6"));
    connect(six, &QAction::triggered, this, [set] { set(QStringLiteral("6")); });
    menu->addSeparator();
    menu->actions().constLast()->setObjectName(QStringLiteral("N40"));
    const struct {
        const char *caption, *text, *name;
    } classes[] = {{"奇数个", "1 3 5", "N47"}, {"偶数个", "0 2 4 6", "N48"}, {"质数个", "2 3 5", "N49"}, {"合数个", "0 1 4 6", "N50"}};
    for (const auto& c : classes) {
        const QString text = QString::fromUtf8(c.text);
        connect(menu->addAction(QString::fromUtf8(c.caption)), &QAction::triggered, this, [set, text] { set(text); });
        menu->actions().constLast()->setObjectName(QString::fromLatin1(c.name));
    }
    return menu;
}
