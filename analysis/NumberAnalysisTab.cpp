/*
 * Builds a tab with a grid of draws on the left and pages of option boxes on the right, where a
 * ticked box puts its group of columns into the grid and an unticked one hides them. A click goes
 * through groupClick, which drops it while a group is being built, then runGroup, which reads and
 * checks the options, then showGroup, which fills the columns, widens them and places the cursor.
 * A change of range notes the ticks, clears them, rebuilds the grid and runs the noted groups
 * again. building_ marks a group under construction and pagesHeld_ marks pages disabled for a
 * whole rebuild. The scheme and expression pickers work by index into lists kept beside them, so a
 * picker and its list must be replaced together.
 */
#include "analysis/NumberAnalysisTab.h"

#include "analysis/AnalysisHost.h"
#include "analysis/GroupKit.h"
#include "draws/GridExport.h"
#include "draws/TabWidgets.h"
#include "platform/AppError.h"
#include "platform/DesignSize.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogState.h"
#include "platform/GridView.h"
#include "platform/HoverHints.h"
#include "platform/IniFile.h"
#include "platform/OfflineHtml.h"
#include "platform/ScopeGuard.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {
const QString kHint = QStringLiteral("提示");

// Item k shows from + k, so the initial value sits at index initial - from: for 2 to 11 with 8
// chosen at first, index 6. The combo starts disabled because its group's box starts unticked;
// setOptionControlsEnabled switches it on.
QComboBox* numberCombo(QWidget* parent, const char* name, int from, int to, int initial)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(QString::fromLatin1(name));
    for (int v = from; v <= to; ++v)
        cb->addItem(QString::number(v));
    cb->setCurrentIndex(initial - from);
    cb->setEnabled(false);
    return cb;
}

// The pattern also accepts an empty text and a run of digits too long for an int, and setText is
// not held back by a validator. Code that reads such a field must therefore still handle a failed
// conversion, as readInt does.
QLineEdit* digitEdit(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* ed = new QLineEdit(text, parent);
    ed->setObjectName(QString::fromLatin1(name));
    ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ed));
    ed->setFixedWidth(width);
    return ed;
}

// The "#" target leads nowhere: it is there so that QLabel emits linkActivated, which the callers
// connect to. The caption goes into rich text as it is, so it must not contain markup characters.
QLabel* link(QWidget* parent, const char* name, const QString& caption)
{
    auto* lb = new QLabel(QStringLiteral("<a href=\"#\">") + caption + QStringLiteral("</a>"), parent);
    lb->setObjectName(QString::fromLatin1(name));
    lb->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return lb;
}

// Gives no value for an empty text, for anything that is not a number and for a number outside
// int: " 12 " gives 12, "" and "99999999999" give nothing. The callers decide whether that means a
// default or a message.
std::optional<int> readInt(const QLineEdit* ed)
{
    bool ok = false;
    const int v = ed->text().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}
}  // namespace

// The widths of a column's texts in one font without measuring every text: the advances of
// their characters summed (each character measured once; a small number's shared text weighed
// once for the font, whatever column shows it), and only the widest text of the column
// measured whole. A column of thousands of cells costs a pass over its cells' codes and the
// characters of its own texts.
class TextWidths {
public:
    // The table of advances has one double for each of the 65,536 UTF-16 units, about half a
    // megabyte, and the measured values hold for one font. fitColumns therefore keeps one object
    // and replaces it when the grid's font differs.
    explicit TextWidths(const QFont& font) : font_(font), whole_(font), parts_(font), advances_(0x10000, -1.0) {}
    const QFont& font() const { return font_; }

    // The widths the texts of rows 1 … last and the last title levels of columns first …
    // first + count - 1 need, up to `limit`: each column's widest estimate, and the first text of
    // that estimate (in row order) measured whole unless the estimate reaches the limit already.
    std::vector<int> columnsNeed(const GridModel& g, int first, int count, int limit)
    {
        // Filled at the first call and then reused for all columns and later calls, so it relies
        // on the shared texts and their codes staying the same while this object lives.
        if (sharedEstimates_.empty()) {
            // The shared texts are weighed once for the font; the empty text (code 0) never
            // widens a column.
            sharedEstimates_.resize(size_t(GridModel::sharedTextCount()) + 1);
            // A negative estimate can never pass the bar, so empty cells need no test of their own
            // in the loop below.
            sharedEstimates_[0] = -1;
            for (quint32 code = 1; code <= GridModel::sharedTextCount(); ++code)
                sharedEstimates_[code] = estimate(g.sharedText(code));
        }
        const double* const sharedEstimate = sharedEstimates_.data();
        std::vector<int> need(size_t(std::max(0, count)));
        for (int k = 0; k < count; ++k) {
            double widest = 0;
            // Because the bar starts above zero, a column of texts without width leaves anyWidest
            // false and is sized by its title alone. The small margin also keeps rounding noise in
            // the sums from replacing the first widest text by an equal one.
            double bar = 0.01;   // widest + 0.01: a text must weigh more to widen the column
            QStringView widestText;
            bool anyWidest = false;
            // A text weighed again cannot widen the column (the widest estimate only grows), so
            // the storage of the own texts met lately is remembered and such a text skipped.
            std::array<const QChar*, 64> seen{};
            g.forEachCellText(
                first + k, 1,
                [&](quint32 code) {
                    if (sharedEstimate[code] > bar) {
                        widest = sharedEstimate[code];
                        bar = widest + 0.01;
                        widestText = g.sharedText(code);
                        anyWidest = true;
                    }
                },
                [&](QStringView text) {
                    // The address, less its low four bits, picks one of 64 slots. Two texts
                    // falling into the same slot push each other out, which costs a repeated
                    // estimate but cannot change the result, since an equal estimate does not pass
                    // the bar.
                    const QChar*& s = seen[(reinterpret_cast<quintptr>(text.constData()) >> 4) & 63];
                    if (s == text.constData())
                        return;
                    s = text.constData();
                    const double w = estimate(text);
                    if (w > bar) {
                        widest = w;
                        bar = widest + 0.01;
                        widestText = text;
                        anyWidest = true;
                    }
                });
            // The result is capped at the limit anyway, so neither the title nor the widest text
            // could change it, and measuring a very long text whole is avoided.
            if (widest >= limit) {
                need[size_t(k)] = limit;
                continue;
            }
            // The title counts even when the column has no text wide enough to matter, so a column
            // of empty cells still shows its last title level in full.
            int n = wholeAdvance(GridModel::lastTitleLevel(g.columnTitle(first + k)));
            if (anyWidest)
                n = std::max(n, wholeAdvance(widestText.toString()));
            // The larger of the two measurements wins, because the sum of single characters can
            // differ from the advance of the whole text. With a title of 48, a widest text of 61
            // measured whole, an estimate of 62.6 and a limit of 594, the column needs 63.
            need[size_t(k)] = std::min(limit, std::max(n, qRound(widest)));
        }
        return need;
    }

private:
    // A text measured whole; the titles and the widest texts of the columns come back at every
    // range change, so each is measured once (the font does not change).
    int wholeAdvance(const QString& text)
    {
        // Bounds the memory taken by imported texts, which may differ at every load. Dropping the
        // whole cache costs new measurements and nothing else.
        if (wholeAdvances_.size() > 8192)
            wholeAdvances_.clear();
        auto it = wholeAdvances_.constFind(text);
        if (it == wholeAdvances_.constEnd())
            it = wholeAdvances_.insert(text, whole_.horizontalAdvance(text));
        return *it;
    }


    // The first pass stops at a character without an advance; measureCharacters then fills in all
    // that the text lacks, and the next pass gives the sum. Once a font's usual characters are
    // known, a text costs one pass. Kerning between characters is not seen here, which is why
    // columnsNeed measures the winning text whole.
    double estimate(QStringView text)
    {
        for (;;) {
            // The sum in a loop that calls nothing; a character not measured yet ends it.
            double sum = 0;
            bool complete = true;
            for (QChar ch : text) {
                const double a = advances_[ch.unicode()];
                if (a < 0) {
                    complete = false;
                    break;
                }
                sum += a;
            }
            if (complete)
                return sum;
            if (!measureCharacters(text))
                return whole_.horizontalAdvance(text.toString());   // a surrogate pair: the text measured whole
        }
    }
    // Measures the characters not measured yet; false for a text with a surrogate.
    Q_DECL_COLD_FUNCTION bool measureCharacters(QStringView text)
    {
        for (QChar ch : text) {
            // Half of a surrogate pair has no width of its own, so it is left at -1 and the text
            // goes back to be measured whole. Advances found before it in the same text are kept.
            if (ch.isSurrogate())
                return false;
            if (advances_[ch.unicode()] < 0)
                advances_[ch.unicode()] = parts_.horizontalAdvance(ch);
        }
        return true;
    }

    QFont font_;
    // whole_ gives whole pixels for a complete text, while parts_ gives fractions for single
    // characters. Rounding each character would add up: ten characters of 6.4 make 64, but 60 if
    // each were first rounded to 6.
    QFontMetrics whole_;
    QFontMetricsF parts_;
    std::vector<double> advances_;          // by UTF-16 unit; -1 until measured (surrogates stay so)
    std::vector<double> sharedEstimates_;   // by shared-text code (made on first use)
    QHash<QString, int> wholeAdvances_;
};

// The controls come before the grid is given its titles, and DetailModel must exist before either,
// because the view made in buildControls takes its address.
NumberAnalysisTab::NumberAnalysisTab(const DrawTables& tables, AnalysisHost& host, QWidget* parent)
    : QWidget(parent), tables_(tables), host_(host)
{
    setObjectName(QStringLiteral("TabS_Main5_Contents"));
    buildControls();
    // The titles only: the grid of the draws is built when the tab is first filled.
    ::BuildDetailGrid(DetailModel, DrawTables{}, 0, -1);
}

// Defined here and not in the class, because destroying the pointer textWidths_ needs the complete
// type TextWidths, which exists in this source alone.
NumberAnalysisTab::~NumberAnalysisTab() = default;

// Puts the bar above the option pages, at index 0 of the panel's layout. The cast holds because
// buildControls gives the panel a QVBoxLayout; another kind of layout there would break it. The
// width is set again since the bar was not there when buildControls set it.
void NumberAnalysisTab::setRangeBar(QWidget* bar)
{
    bar->setParent(rightPanel_);
    static_cast<QVBoxLayout*>(rightPanel_->layout())->insertWidget(0, bar);
    SetDesignWidth(rightPanel_, 262);   // and as wide as the range bar needs
}

// The order inside matters: the pages come first, then a box for each catalogue entry, and only
// then the layouts, which fetch the boxes through box(id). A group missing from the catalogue
// would have no box to place.
void NumberAnalysisTab::buildControls()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    ESG_Detail = new GridView(&DetailModel, this);
    ESG_Detail->setObjectName(QStringLiteral("ESG_Detail"));
    row->addWidget(ESG_Detail, 1);

    rightPanel_ = new QWidget(this);
    auto* right = new QVBoxLayout(rightPanel_);
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(2);
    PageCtrl_Analysis = new QTabWidget(rightPanel_);
    PageCtrl_Analysis->setObjectName(QStringLiteral("PageCtrl_Analysis"));
    right->addWidget(PageCtrl_Analysis, 1);
    row->addWidget(rightPanel_);

    // The four arrays run in parallel, and the catalogue's sheet number indexes them, so an
    // entry's sheet must be 0, 1 or 2 and a new page needs an element in each.
    QWidget* sheets[3];
    QGridLayout* grids[3];
    const char* captions[3] = {"基本", "高级", "蓝球"};
    const char* names[3] = {"TabS_Analysis1", "TabS_Analysis2", "TabS_Analysis3"};
    for (int s = 0; s < 3; ++s) {
        sheets[s] = new QWidget(PageCtrl_Analysis);
        sheets[s]->setObjectName(QString::fromLatin1(names[s]));
        grids[s] = new QGridLayout(sheets[s]);
        grids[s]->setContentsMargins(4, 4, 4, 4);
        grids[s]->setVerticalSpacing(3);
        PageCtrl_Analysis->addTab(sheets[s], QString::fromUtf8(captions[s]));
    }
    for (const GroupInfo& info : GroupCatalogue()) {
        auto* cb = new QCheckBox(QString::fromUtf8(info.caption), sheets[info.sheet]);
        cb->setObjectName(QString::fromLatin1(info.box));
        boxes_[static_cast<size_t>(info.id)] = cb;
        const GroupId id = info.id;
        // clicked is emitted for the user's click but not for setChecked. Code that changes a tick
        // can therefore do so without starting a group, and has to call groupClick itself where
        // the columns should follow.
        connect(cb, &QCheckBox::clicked, this, [this, id] { guarded([this, id] { groupClick(id); }); });
    }

    // 基本: fourteen boxes in two columns, then the number group.
    {
        QGridLayout* g = grids[0];
        int i = 0;
        for (GroupId id : {GroupId::Sum, GroupId::Odd, GroupId::Even, GroupId::Prime, GroupId::End, GroupId::Link,
                           GroupId::Constant, GroupId::Ac, GroupId::Spaces, GroupId::Like, GroupId::Yl, GroupId::Zf,
                           GroupId::Funny}) {
            g->addWidget(box(id), i / 2, i % 2);
            ++i;
        }
        // The thirteen boxes above fill rows 0 to 6, the last (i = 12) at row 6, column 0. One
        // more would still fit beside it; a second more would land on row 7, where the number
        // group starts.
        int r = 7;
        g->addWidget(box(GroupId::List), r++, 0, 1, 2);
        ed_AnalysisList = new QLineEdit(sheets[0]);
        ed_AnalysisList->setObjectName(QStringLiteral("ed_AnalysisList"));
        ED_AnalysisList2 = new QLineEdit(sheets[0]);
        ED_AnalysisList2->setObjectName(QStringLiteral("ED_AnalysisList2"));
        for (QLineEdit* ed : {ed_AnalysisList, ED_AnalysisList2}) {
            ed->setToolTip(QStringLiteral("输入号码序列后请按『回车键』对号码组合进行分析"));
            // Both fields stay disabled until the box is ticked, so Return in either of them finds
            // a ticked box and computes the group anew instead of hiding it.
            ed->setEnabled(false);
            AttachNumberListMenu(ed, [this]() -> const NumberListSource& { return host_.numberLists(); });
            connect(ed, &QLineEdit::returnPressed, this, [this] { guarded([this] { groupClick(GroupId::List); }); });
        }
        LB_AnalysisList = new QLabel(QStringLiteral("同出忽略"), sheets[0]);
        LB_AnalysisList->setObjectName(QStringLiteral("LB_AnalysisList"));
        LB_AnalysisList->setEnabled(false);
        g->addWidget(ed_AnalysisList, r++, 0, 1, 2);
        g->addWidget(LB_AnalysisList, r, 0);
        g->addWidget(ED_AnalysisList2, r++, 1);
        // The empty row after the last one takes all spare height, which keeps the controls
        // together at the top of the page. The other pages end in the same way.
        g->setRowStretch(r, 1);
    }

    // 高级: hot/cold with its panel, zones, remainders, tail omission, schemes, expression,
    // frequency and imported data.
    {
        QWidget* p = sheets[1];
        QGridLayout* g = grids[1];
        int r = 0;
        g->addWidget(box(GroupId::Hot), r++, 0, 1, 3);
        // The edits and the button are children of this frame, so enabling or disabling the frame
        // switches them all in one call.
        PN_analysis_hot = new QFrame(p);
        PN_analysis_hot->setObjectName(QStringLiteral("PN_analysis_hot"));
        PN_analysis_hot->setFrameShape(QFrame::StyledPanel);
        PN_analysis_hot->setEnabled(false);
        auto* hl = new QGridLayout(PN_analysis_hot);
        hl->setContentsMargins(3, 2, 3, 2);
        hl->setVerticalSpacing(1);
        ED_analysis_hot1 = digitEdit(PN_analysis_hot, "ED_analysis_hot1", QStringLiteral("6"), 28);
        ED_analysis_hot2 = digitEdit(PN_analysis_hot, "ED_analysis_hot2", QStringLiteral("2"), 28);
        ED_analysis_hot3 = digitEdit(PN_analysis_hot, "ED_analysis_hot3", QStringLiteral("6"), 28);
        SBT_analysis_hot = new QPushButton(QStringLiteral("刷新"), PN_analysis_hot);
        SBT_analysis_hot->setObjectName(QStringLiteral("SBT_analysis_hot"));
        SBT_analysis_hot->setToolTip(QStringLiteral("按设定刷新统计数据"));
        auto* line1 = new QHBoxLayout;
        line1->addWidget(new QLabel(QStringLiteral("热:"), PN_analysis_hot));
        line1->addWidget(ED_analysis_hot1);
        line1->addWidget(new QLabel(QStringLiteral("期内出"), PN_analysis_hot));
        line1->addWidget(ED_analysis_hot2);
        line1->addWidget(new QLabel(QStringLiteral("次以上"), PN_analysis_hot));
        line1->addStretch(1);
        auto* line2 = new QHBoxLayout;
        line2->addWidget(new QLabel(QStringLiteral("冷:"), PN_analysis_hot));
        line2->addWidget(ED_analysis_hot3);
        line2->addWidget(new QLabel(QStringLiteral("期内未出现"), PN_analysis_hot));
        line2->addStretch(1);
        auto* line3 = new QHBoxLayout;
        line3->addWidget(new QLabel(QStringLiteral("温:  其余号码"), PN_analysis_hot));
        line3->addStretch(1);
        line3->addWidget(SBT_analysis_hot);
        hl->addLayout(line1, 0, 0);
        hl->addLayout(line2, 1, 0);
        hl->addLayout(line3, 2, 0);
        g->addWidget(PN_analysis_hot, r++, 0, 1, 3);
        connect(SBT_analysis_hot, &QPushButton::clicked, this, [this] { guarded([this] { groupClick(GroupId::Hot); }); });

        // The literal hint lists the zones for the initial choice of eight: seven zones of four
        // numbers up to 28, then 29 to 33. A different initial value needs a different text here;
        // once the group runs, showGroup replaces it with the hint for the chosen count.
        CB_analysis_area = numberCombo(p, "CB_analysis_area", 2, 11, 8);
        CB_analysis_area->setToolTip(QString::fromUtf8("1[1～4]　2[5～8]　3[9～12]　4[13～16]　5[17～20]　6[21～24]　7[25～28]　8[29～33]"));
        CB_analysis_div = numberCombo(p, "CB_analysis_div", 2, 11, 8);
        g->addWidget(box(GroupId::Area), r, 0);
        g->addWidget(new QLabel(QStringLiteral("区间数"), p), r, 1, Qt::AlignRight);
        g->addWidget(CB_analysis_area, r++, 2);
        g->addWidget(box(GroupId::Div), r, 0);
        g->addWidget(new QLabel(QStringLiteral("除数"), p), r, 1, Qt::AlignRight);
        g->addWidget(CB_analysis_div, r++, 2);
        g->addWidget(box(GroupId::EndYl), r++, 0, 1, 3);

        CB_Analysis_ComArea = new QComboBox(p);
        CB_Analysis_ComArea->setObjectName(QStringLiteral("CB_Analysis_ComArea"));
        CB_Analysis_SelfHLT = new QComboBox(p);
        CB_Analysis_SelfHLT->setObjectName(QStringLiteral("CB_Analysis_SelfHLT"));
        CB_Analysis_Expression = new QComboBox(p);
        CB_Analysis_Expression->setObjectName(QStringLiteral("CB_Analysis_Expression"));
        box(GroupId::ComArea)->setToolTip(QStringLiteral("选择定义好的区间方案进行分析"));
        box(GroupId::Hlt)->setToolTip(QStringLiteral("选择定义好的行列图方案进行分析"));
        // Each scheme box with its links: 使用 (the zone manager) or 分布 (the matrix scheme's
        // distribution view), and 设置... (its manager); its picker on the line below.
        struct SchemeRow {
            GroupId id;
            QComboBox* combo;
            const char* setName;
            const char* setHint;
            void (AnalysisHost::*open)();
            const char* extraName;      // the second link, if any
            const char* extraCaption;
            const char* extraHint;
            void (NumberAnalysisTab::*extra)();
        };
        const SchemeRow rows[] = {
            {GroupId::ComArea, CB_Analysis_ComArea, "LB_Analysis_ComAreaSet", "打开自定义区间管理窗口并进行选择",
             &AnalysisHost::openZoneSchemeManager, "LB_Analysis_ComArea", "使用", nullptr,
             &NumberAnalysisTab::LB_Analysis_ComAreaSetClick},
            {GroupId::Hlt, CB_Analysis_SelfHLT, "LB_Analysis_HLTSet", "打开行列图管理窗口并进行选择",
             &AnalysisHost::openMatrixSchemeManager, "LB_Analysis_HLT", "分布", "查看此方案的历史分布情况",
             &NumberAnalysisTab::LB_Analysis_HLTClick},
            {GroupId::Expression, CB_Analysis_Expression, "LB_Analysis_ExpressionSet", "打开表达式管理窗口并进行选择",
             &AnalysisHost::openExpressionManager, nullptr, nullptr, nullptr, nullptr},
        };
        // Each scheme takes two grid rows: the box with its links on the first, the picker across
        // all three columns on the second. Hence r moves on twice in one pass.
        for (const SchemeRow& s : rows) {
            s.combo->setEnabled(false);
            s.combo->setMinimumWidth(90);
            g->addWidget(box(s.id), r, 0);
            auto* links = new QHBoxLayout;
            links->setSpacing(6);
            links->addStretch(1);
            // A null name means there is no second link, and the other extra fields are then not
            // looked at; the expression row relies on this.
            if (s.extraName) {
                QLabel* extra = link(p, s.extraName, QString::fromUtf8(s.extraCaption));
                if (s.extraHint)
                    extra->setToolTip(QString::fromUtf8(s.extraHint));
                // Copied out of the row because the handler runs long after this function has
                // returned, when the local array that s refers to is gone. The pointer in open is
                // copied for the same reason.
                auto handler = s.extra;
                connect(extra, &QLabel::linkActivated, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
                links->addWidget(extra);
            }
            QLabel* set = link(p, s.setName, QStringLiteral("设置..."));
            set->setToolTip(QString::fromUtf8(s.setHint));
            auto open = s.open;
            connect(set, &QLabel::linkActivated, this, [this, open] { guarded([this, open] { (host_.*open)(); }); });
            links->addWidget(set);
            g->addLayout(links, r++, 1, 1, 2);
            g->addWidget(s.combo, r++, 0, 1, 3);
        }
        // activated reports a choice made by the user and not a setCurrentIndex from code, so
        // refilling the picker in setZoneSchemes runs no group. The host learns the choice before
        // the group is computed.
        connect(CB_Analysis_ComArea, &QComboBox::activated, this, [this](int i) {
            guarded([this, i] {
                host_.zoneSchemeChosen(i);
                box(GroupId::ComArea)->setChecked(true);
                groupClick(GroupId::ComArea);
            });
        });
        connect(CB_Analysis_SelfHLT, &QComboBox::activated, this, [this](int i) {
            guarded([this, i] {
                host_.matrixSchemeChosen(i);
                box(GroupId::Hlt)->setChecked(true);
                groupClick(GroupId::Hlt);
            });
        });
        connect(CB_Analysis_Expression, &QComboBox::activated, this, [this](int i) {
            guarded([this, i] {
                // The stored number counts from one while the combo counts from zero: choosing the
                // third expression stores 3. It is written before the group runs, so the choice is
                // recorded even if the group then fails.
                writeUsedIndex(QStringLiteral("UserSet/Expression.txt"), QStringLiteral("Expression"), QStringLiteral("Used"), i + 1);
                groupClick(GroupId::Expression);
            });
        });

        g->addWidget(box(GroupId::Frq), r, 0);
        auto* frqRow = new QHBoxLayout;
        frqRow->addWidget(new QLabel(QStringLiteral("期数"), p));
        ed_analysis_frq = digitEdit(p, "ed_analysis_frq", QStringLiteral("10"), 36);
        SB_Analysis_frq = new QPushButton(QStringLiteral("分析"), p);
        SB_Analysis_frq->setObjectName(QStringLiteral("SB_Analysis_frq"));
        const QString rule = QStringLiteral("号码排列规则：按出现次数多→少排列，次数相同按遗漏值小→大排列，遗漏值相同按再上一次出现时的遗漏值小→大排列…");
        for (QWidget* w : {static_cast<QWidget*>(box(GroupId::Frq)), static_cast<QWidget*>(ed_analysis_frq),
                           static_cast<QWidget*>(SB_Analysis_frq)})
            w->setToolTip(rule);
        ed_analysis_frq->setEnabled(false);
        SB_Analysis_frq->setEnabled(false);
        frqRow->addWidget(ed_analysis_frq);
        frqRow->addWidget(SB_Analysis_frq);
        g->addLayout(frqRow, r++, 1, 1, 2);
        connect(SB_Analysis_frq, &QPushButton::clicked, this, [this] { guarded([this] { ck_Analysis_frqClick(); }); });
        for (QLineEdit* ed : {ed_analysis_frq, ED_analysis_hot1, ED_analysis_hot2, ED_analysis_hot3})
            connect(ed, &QLineEdit::returnPressed, this, [this] { guarded([this] { ck_Analysis_frqClick(); }); });
        // textEdited is emitted for typing but not for setText. Texts set through setHotColdTexts
        // and setFrequencyPeriodText are therefore not announced again, which prevents an endless
        // exchange if a receiver mirrors them back.
        const std::array<QLineEdit*, 3> hot{ED_analysis_hot1, ED_analysis_hot2, ED_analysis_hot3};
        for (int i = 0; i < 3; ++i)
            connect(hot[size_t(i)], &QLineEdit::textEdited, this, [this, i](const QString& t) { emit hotColdTextEdited(i, t); });
        connect(ed_analysis_frq, &QLineEdit::textEdited, this, &NumberAnalysisTab::frequencyPeriodTextEdited);

        g->addWidget(box(GroupId::Custom), r++, 0, 1, 3);
        // Read-only, so the path gets here through the file dialog in readImported and not by
        // typing.
        ED_Analysis_Custom = new QLineEdit(p);
        ED_Analysis_Custom->setObjectName(QStringLiteral("ED_Analysis_Custom"));
        ED_Analysis_Custom->setReadOnly(true);
        ED_Analysis_Custom->setToolTip(QStringLiteral("从文件载入数据"));
        ED_Analysis_Custom->setEnabled(false);
        SB_Analysis_Custom = new QPushButton(QStringLiteral("..."), p);
        SB_Analysis_Custom->setObjectName(QStringLiteral("SB_Analysis_Custom"));
        SB_Analysis_Custom->setFixedWidth(28);
        SB_Analysis_Custom->setEnabled(false);
        connect(SB_Analysis_Custom, &QPushButton::clicked, this, [this] { guarded([this] { SB_Analysis_CustomClick(); }); });
        g->addWidget(ED_Analysis_Custom, r, 0, 1, 2);
        g->addWidget(SB_Analysis_Custom, r++, 2);
        g->setRowStretch(r, 1);
    }

    // 蓝球
    {
        QWidget* p = sheets[2];
        QGridLayout* g = grids[2];
        int r = 0;
        for (GroupId id : {GroupId::BOe, GroupId::BPrime, GroupId::BYl, GroupId::BZf})
            g->addWidget(box(id), r++, 0, 1, 3);
        CB_analysis_bArea = numberCombo(p, "CB_analysis_bArea", 2, 8, 4);
        CB_analysis_bDiv = numberCombo(p, "CB_analysis_bDiv", 2, 10, 4);
        g->addWidget(box(GroupId::BArea), r, 0);
        g->addWidget(new QLabel(QStringLiteral("区间数"), p), r, 1, Qt::AlignRight);
        g->addWidget(CB_analysis_bArea, r++, 2);
        g->addWidget(box(GroupId::BDiv), r, 0);
        g->addWidget(new QLabel(QStringLiteral("除数"), p), r, 1, Qt::AlignRight);
        g->addWidget(CB_analysis_bDiv, r++, 2);
        g->addWidget(box(GroupId::BFrq), r++, 0, 1, 3);
        g->setRowStretch(r, 1);
    }
    // A new choice in one of these combos computes its group again at once. They are enabled only
    // while the group's box is ticked, so groupClick does not end up hiding the columns here.
    const std::pair<QComboBox*, GroupId> optionCombos[] = {{CB_analysis_area, GroupId::Area},
                                                           {CB_analysis_div, GroupId::Div},
                                                           {CB_analysis_bArea, GroupId::BArea},
                                                           {CB_analysis_bDiv, GroupId::BDiv}};
    for (const auto& [cb, id] : optionCombos) {
        const GroupId gid = id;
        connect(cb, &QComboBox::activated, this, [this, gid] { guarded([this, gid] { groupClick(gid); }); });
    }
    // The hint of the option combo the pointer moves onto; a divisor's hint is its tooltip too.
    auto* hints = new HoverHints(this, [this](const QString& t) { host_.setStatus(t); }, HoverHints::ClearOnLeave);
    hints->add(CB_analysis_area, [this] { return CB_analysis_area->toolTip(); });
    for (QComboBox* cb : {CB_analysis_div, CB_analysis_bDiv}) {
        hints->add(cb, [this, cb] {
            // Made each time the pointer arrives, since the divisor may have changed meanwhile.
            // The second argument is 33 for the red divisor and 16 for the blue one.
            const QString hint = DivisorHint(cb->currentText().toInt(), cb == CB_analysis_div ? 33 : 16);
            // replace changes the string it is called on, so it works on a copy: the tooltip gets
            // its line breaks while the returned hint stays on one line for the status text.
            cb->setToolTip(QString(hint).replace(QStringLiteral("  "), QStringLiteral("\r\n")));
            return hint;
        });
    }

    // The column of the options, 262 wide, or as wide as their captions need at a larger font.
    SetDesignWidth(rightPanel_, 262);
    // Set before the first fitColumns, which measures the texts in the grid's own font; a later
    // change of font would leave widths that were fitted to the old one until the next fit.
    UseCompactGridFont(*ESG_Detail);
    ESG_Detail->setRowHeight(18);
    connect(ESG_Detail, &GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers m) { ESG_DetailKeyDown(key, m); });
    connect(ESG_Detail, &GridView::mouseEntered, this, [this] { host_.setStatus(ExportHints::analysis()); });
    connect(ESG_Detail, &GridView::mouseLeft, this, [this] { host_.setStatus(QString()); });
    connect(ESG_Detail, &GridView::cellClicked, this, [this](int row, int col) { ESG_DetailCellClick(row, col); });
    connect(ESG_Detail, &GridView::fixedCellClicked, this, [this](int row, int col) { ESG_DetailFixedCellClick(row, col); });
    // The host takes the column before the row, the reverse of the order in the signal. Both are
    // int, so a swap would compile unnoticed.
    connect(ESG_Detail, &GridView::cellDoubleClicked, this, [this](int row, int col) {
        guarded([this, row, col] { host_.ESG_DetailDblClick(DetailModel, col, row); });
    });
}

// No key is filtered here: each key press of the grid arrives with its modifiers, and ExportGrid
// decides what to do with it. The dialog state is the host's own, the same one that readImported
// uses.
void NumberAnalysisTab::ESG_DetailKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    ExportSettings s;
    s.pageTitle = QStringLiteral("号码分析表格");
    s.header = ExportHeader::LastLevel;
    s.status = [this](const QString& t) { host_.setStatus(t); };
    s.dialogs = &host_.fileDialogState();
    ExportGrid(DetailModel, key, modifiers, s);
}

// In the selection rectangle x is the column and y the row, and both corners are included, hence
// colCount() - 1: with 40 columns the row is taken from 0 to 39. Clicks in other columns leave the
// selection alone.
void NumberAnalysisTab::ESG_DetailCellClick(int row, int col)
{
    // A click in the issue column takes the whole row, so Ctrl+C copies it.
    if (col == 0)
        DetailModel.setSelection(QRect(QPoint(0, row), QPoint(DetailModel.colCount() - 1, row)));
}

// The test for more than one row matters because the selection starts at row 1; in a grid of
// titles alone it would run backwards from 1 to 0. Fixed cells of the first column below the title
// act like issue cells and take their row.
void NumberAnalysisTab::ESG_DetailFixedCellClick(int row, int col)
{
    // A click on a title takes that column from the first row to the last.
    if (row == 0 && DetailModel.rowCount() > 1)
        DetailModel.setSelection(QRect(QPoint(col, 1), QPoint(col, DetailModel.rowCount() - 1)));
    else if (col == 0)
        ESG_DetailCellClick(row, col);
}

// The leading :: is needed: inside the class the plain name finds this two-argument method and not
// the free function. The columns are fitted once their texts are in place, and the cursor then
// goes to the last row, which showGroup treats as the average row.
void NumberAnalysisTab::BuildDetailGrid(int a, int b)
{
    ::BuildDetailGrid(DetailModel, tables_, a, b);
    fitColumns(0, DetailModel.colCount());
    ESG_Detail->setCurrentCell(DetailModel.rowCount() - 1, 0);
}

// Clearing a tick by code emits no clicked, so groupClick is called for each cleared box and takes
// the hiding path in runGroup. While building_ is busy groupClick would do nothing and leave the
// columns standing, so this must not run during a build.
void NumberAnalysisTab::ClearAnalysisChecks()
{
    for (GroupId id : UntickOrder()) {
        QCheckBox* cb = box(id);
        if (cb->isChecked()) {
            cb->setChecked(false);
            groupClick(id);
        }
    }
}

void NumberAnalysisTab::CB_Analysis_StartChange(int a, int b)
{
    if (building_.busy())
        return;
    // Noted before ClearAnalysisChecks wipes the ticks, since the boxes are the only place they
    // are kept here.
    std::array<bool, GroupCount> ticked{};
    for (const GroupInfo& info : GroupCatalogue())
        ticked[static_cast<size_t>(info.id)] = box(info.id)->isChecked();
    // The option pages are disabled once for all the groups rebuilt (not once per group), and
    // enabled again before any box a group shows and at the end.
    PageCtrl_Analysis->setEnabled(false);
    // While this is set, the pages hook in showGroup does nothing, so a finished group cannot
    // enable the pages while others are still to come.
    pagesHeld_ = true;
    // Runs at each way out, including an exception from the grid or a group. It may find the pages
    // already released by a message, which releasePages tolerates.
    ScopeGuard release([this] { releasePages(); });
    ClearAnalysisChecks();
    BuildDetailGrid(a, b);
    for (GroupId id : RetickOrder()) {
        if (!ticked[static_cast<size_t>(id)])
            continue;
        box(id)->setChecked(true);
        groupClick(id);
    }
}

// Has an effect once per hold: the first call enables the pages and later ones return at once.
// After a message has released them in the middle of a rebuild they are not held again, and each
// remaining group switches them through its own hook.
void NumberAnalysisTab::releasePages()
{
    if (!pagesHeld_)
        return;
    pagesHeld_ = false;
    PageCtrl_Analysis->setEnabled(true);
}

// A click that arrives while a group is being built is dropped, because the grid's columns are
// changing at that moment. When an AppError arrives here, the guard in showGroup has already been
// destroyed, so building_ is free again and the next group can run. Other exceptions pass on to
// the caller.
void NumberAnalysisTab::groupClick(GroupId id)
{
    if (building_.busy())
        return;
    // A group that cannot be built (a number no integer holds in its list or its scheme) ends
    // alone, with its message: a range change, and the reload of the draws that runs one, go on
    // with the other groups.
    try {
        runGroup(id);
    } catch (const AppError& e) {
        releasePages();
        // Clears a progress text that the failed group may have left, as it never reached its
        // closing one.
        host_.setStatus(QString());
        showMessage(e.message(), QStringLiteral("Corvane"), MsgIcon::Error);
    }
}

// Works even while the pages are held disabled: Qt remembers the state asked for a child of a
// disabled parent and applies it when the parent is enabled. Groups without options of their own
// fall to the default and change nothing.
void NumberAnalysisTab::setOptionControlsEnabled(GroupId id, bool on)
{
    switch (id) {
    case GroupId::Frq:
        ed_analysis_frq->setEnabled(on);
        SB_Analysis_frq->setEnabled(on);
        break;
    case GroupId::Hot: PN_analysis_hot->setEnabled(on); break;
    case GroupId::Area: CB_analysis_area->setEnabled(on); break;
    case GroupId::Div: CB_analysis_div->setEnabled(on); break;
    case GroupId::BArea: CB_analysis_bArea->setEnabled(on); break;
    case GroupId::BDiv: CB_analysis_bDiv->setEnabled(on); break;
    case GroupId::List:
        ed_AnalysisList->setEnabled(on);
        ED_AnalysisList2->setEnabled(on);
        LB_AnalysisList->setEnabled(on);
        break;
    case GroupId::Custom:
        ED_Analysis_Custom->setEnabled(on);
        SB_Analysis_Custom->setEnabled(on);
        break;
    case GroupId::Expression: CB_Analysis_Expression->setEnabled(on); break;
    case GroupId::ComArea: CB_Analysis_ComArea->setEnabled(on); break;
    case GroupId::Hlt: CB_Analysis_SelfHLT->setEnabled(on); break;
    default: break;
    }
}

// Changes the mark alone. Columns and option controls stay as they are until groupClick runs for
// the group.
void NumberAnalysisTab::setGroupTicked(GroupId id, bool on)
{
    box(id)->setChecked(on);
}

// Returns the texts as typed, including empty ones and numbers that do not fit an int, so they can
// be copied to another place without loss.
std::array<QString, 3> NumberAnalysisTab::hotColdTexts() const
{
    return {ED_analysis_hot1->text(), ED_analysis_hot2->text(), ED_analysis_hot3->text()};
}

QString NumberAnalysisTab::frequencyPeriodText() const
{
    return ed_analysis_frq->text();
}

void NumberAnalysisTab::setHotColdTexts(const std::array<QString, 3>& texts)
{
    ED_analysis_hot1->setText(texts[0]);
    ED_analysis_hot2->setText(texts[1]);
    ED_analysis_hot3->setText(texts[2]);
}

void NumberAnalysisTab::setFrequencyPeriodText(const QString& text)
{
    ed_analysis_frq->setText(text);
}

// A field that holds no usable number silently keeps the default from AnalysisOptions, because
// this runs for each group, including those that do not use the field. runGroup reads the hot/cold
// and frequency fields again where their group needs them and reports errors there. The combos
// hold nothing but numbers, so their conversion cannot fail.
AnalysisOptions NumberAnalysisTab::currentOptions() const
{
    AnalysisOptions o;
    o.frqIssues = readInt(ed_analysis_frq).value_or(o.frqIssues);
    o.hot1 = readInt(ED_analysis_hot1).value_or(o.hot1);
    o.hot2 = readInt(ED_analysis_hot2).value_or(o.hot2);
    o.hot3 = readInt(ED_analysis_hot3).value_or(o.hot3);
    o.area = CB_analysis_area->currentText().toInt();
    o.div = CB_analysis_div->currentText().toInt();
    o.blueArea = CB_analysis_bArea->currentText().toInt();
    o.blueDiv = CB_analysis_bDiv->currentText().toInt();
    o.list = ed_AnalysisList->text();
    o.listIgnore = ED_AnalysisList2->text();
    return o;
}

// Reads the three fields in order and stops at the first bad one. With "6", "" and "6", hot1 is
// stored, the message for an empty count appears, the focus goes to the second field and the third
// is not read. On false, o may be partly changed, and runGroup gives it up.
bool NumberAnalysisTab::readHotCold(AnalysisOptions& o)
{
    struct Edit {
        QLineEdit* ed;
        const char* empty;
        const char* bad;
        int* value;
    };
    const Edit edits[] = {
        {ED_analysis_hot1, "定义热号的期数不能为空！", "定义热号的期数有误，请修改！", &o.hot1},
        {ED_analysis_hot2, "定义热号的次数不能为空！", "定义热号的次数有误，请修改！", &o.hot2},
        {ED_analysis_hot3, "定义冷号的期数不能为空！", "定义冷号的期数有误，请修改！", &o.hot3},
    };
    for (const Edit& e : edits) {
        const QString text = e.ed->text().trimmed();
        const std::optional<int> v = readInt(e.ed);
        if (text.isEmpty() || !v) {
            // Done before the message and before setFocus, because a widget inside a disabled page
            // cannot take the focus.
            releasePages();
            showMessage(QString::fromUtf8(text.isEmpty() ? e.empty : e.bad), kHint, MsgIcon::Warning);
            e.ed->setFocus();
            return false;
        }
        *e.value = *v;
    }
    return true;
}

// A path that still names a file is used again without asking, so running the group anew reloads
// the same file. No result means the user cancelled or the file could not be read; neither ends
// the group with an error.
std::optional<QStringList> NumberAnalysisTab::readImported()
{
    // Asked once the column stands and the status reads "从文件载入数据...".
    QString path = ED_Analysis_Custom->text().trimmed();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        const FileDialogResult r =
            host_.fileDialogState().open(QString(), {QStringLiteral("投注列表(.txt) (*.TXT *.txt)")});
        if (r.accepted)
            ED_Analysis_Custom->setText(r.path);
        // Read again from the field: after a cancelled dialog it still holds the old, unusable
        // text, and the next test then gives up.
        path = ED_Analysis_Custom->text().trimmed();
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;   // no file: the column is built or shown, not filled
    try {
        return readTextLines(path);
    } catch (const AppError& e) {
        // Reported here and not passed on, so groupClick does not treat the whole group as failed
        // and the column remains.
        showMessage(e.message(), kHint, MsgIcon::Warning);
        return std::nullopt;
    }
}

// The folder is created first since it may not exist yet. Paths are made by plain joining, so
// appDir() has to end with a separator, and file is relative to it.
void NumberAnalysisTab::writeUsedIndex(const QString& file, const QString& section, const QString& key, int value)
{
    QDir().mkpath(host_.appDir() + QStringLiteral("UserSet"));
    IniFile(host_.appDir() + file).update([&](IniDocument& d) { d.writeInteger(section, key, value); });
}

// Works from the box's present state: unticked hides the columns and returns, ticked completes the
// options for its group and ends in showGroup. Each early return in the switch leaves the columns
// uncomputed. Callers change the tick first and then call this.
void NumberAnalysisTab::runGroup(GroupId id)
{
    QCheckBox* cb = box(id);
    AnalysisOptions o = currentOptions();
    // The hot/cold edits are checked before the box state is acted on.
    if (id == GroupId::Hot && !readHotCold(o))
        return;
    if (!cb->isChecked()) {
        setOptionControlsEnabled(id, false);
        HideAnalysisGroup(DetailModel, id);
        return;
    }
    setOptionControlsEnabled(id, true);
    switch (id) {
    case GroupId::Frq: {
        // currentOptions has already put a default in place of an unreadable text, so the field is
        // read once more to tell the two apart. The controls were enabled above, which lets the
        // user correct the number and try again.
        const std::optional<int> n = readInt(ed_analysis_frq);
        if (!n) {
            releasePages();
            showMessage(QStringLiteral("“期数”定义有误，请修改！"), kHint, MsgIcon::Warning);
            ed_analysis_frq->setFocus();
            return;
        }
        o.frqIssues = *n;
        break;
    }
    case GroupId::List: {
        // A group found is shown again first; both lists are read before a column is added or
        // written (a number no integer holds in either throws here, and ends this group alone).
        const ColumnGroups::GroupSpec spec = MakeGroupSpec(id, tables_, o);
        const int c = ColumnGroups::findGroup(DetailModel, spec.key);
        if (c >= 0)
            ColumnGroups::setGroupVisible(DetailModel, c, static_cast<int>(spec.columns.size()), true);
        const bool any = NumberListHasNumbers(o.list);
        // Called for its exception alone. An empty ignore list is allowed, so the answer is not
        // used.
        NumberListHasNumbers(o.listIgnore);
        if (!any) {
            host_.setStatus(QStringLiteral("自定义号码组合中未读取到有效的号码数据。"));
            // Nothing is computed for an empty list; the cursor goes to the last row but stays in
            // its column.
            ESG_Detail->setCurrentCell(DetailModel.rowCount() - 1, ESG_Detail->currentCol());
            return;
        }
        break;
    }
    case GroupId::Custom:
        o.importSource = [this] { return readImported(); };
        break;
    case GroupId::Expression: {
        if (CB_Analysis_Expression->count() == 0) {
            releasePages();
            showMessage(QStringLiteral("没有任何可用的“表达式”！请先设置"), kHint, MsgIcon::Warning);
            host_.openExpressionManager();
            // With the tick gone, the nested call takes the hiding path, which disables the picker
            // and hides any columns of the group. It returns before the switch, so the recursion
            // is one level deep. The box stays unticked even if the manager has just supplied an
            // expression.
            cb->setChecked(false);
            runGroup(id);
            return;
        }
        // Happens when setExpressions was given no valid selection. The first expression is taken
        // and stored as 1, the same counting from one as in the picker's handler.
        if (CB_Analysis_Expression->currentIndex() < 0) {
            CB_Analysis_Expression->setCurrentIndex(0);
            writeUsedIndex(QStringLiteral("UserSet/Expression.txt"), QStringLiteral("Expression"), QStringLiteral("Used"), 1);
        }
        const int i = CB_Analysis_Expression->currentIndex();
        o.expressionName = CB_Analysis_Expression->currentText();
        // Names and formulas come as two lists, so a name without a formula at its index gets an
        // empty one instead of a read past the end.
        o.expressionFormula = i < expressionFormulas_.size() ? expressionFormulas_[i] : QString();
        CB_Analysis_Expression->setToolTip(PlainToolTip(o.expressionFormula));
        break;
    }
    case GroupId::ComArea:
    case GroupId::Hlt: {
        const bool zones = id == GroupId::ComArea;
        QComboBox* picker = zones ? CB_Analysis_ComArea : CB_Analysis_SelfHLT;
        const int count = zones ? static_cast<int>(zoneSchemes_.size()) : static_cast<int>(matrixSchemes_.size());
        if (picker->count() == 0 || count == 0) {
            // No scheme: the scheme manager opens for the user to define one and the box is
            // unticked again.
            releasePages();
            if (zones)
                host_.openZoneSchemeManager();
            else
                host_.openMatrixSchemeManager();
            cb->setChecked(false);
            runGroup(id);
            return;
        }
        // The host is told of the default just as if the user had picked it, because
        // setCurrentIndex does not emit activated. The index passed here counts from zero.
        if (picker->currentIndex() < 0) {
            picker->setCurrentIndex(0);
            if (zones)
                host_.zoneSchemeChosen(0);
            else
                host_.matrixSchemeChosen(0);
        }
        // The count is at least 1 after the test above, so the bounds are valid: with three
        // schemes the index ends between 0 and 2, even if picker and list should differ in length.
        const int i = std::clamp(picker->currentIndex(), 0, count - 1);
        if (zones)
            o.zone = zoneSchemes_[size_t(i)];
        else
            o.matrix = matrixSchemes_[size_t(i)];
        break;
    }
    default: break;
    }
    showGroup(id, o);
}

// Both links of the zone row open the same manager; this one serves the link beside the settings
// link.
void NumberAnalysisTab::LB_Analysis_ComAreaSetClick()
{
    host_.openZoneSchemeManager();
}

// The view counts schemes from one. Without a selection the index is -1 and n becomes 0, which the
// test turns away; with two schemes, 1 and 2 pass.
void NumberAnalysisTab::LB_Analysis_HLTClick()
{
    const int n = CB_Analysis_SelfHLT->currentIndex() + 1;
    if (n < 1 || n > static_cast<int>(matrixSchemes_.size())) {
        showMessage(QStringLiteral("未能检查到可用行列图方案"), kHint, MsgIcon::Information);
        return;
    }
    host_.openMatrixView(n);
}

void NumberAnalysisTab::showGroup(GroupId id, const AnalysisOptions& o)
{
    // Held until the function is left, also by an exception, so clicks handled while the columns
    // are filled find the tab busy.
    BusyGuard building(building_, BusyGuard::NoCursor);
    ColumnGroups::GroupHooks hooks;
    hooks.status = [this](const QString& t) { host_.setStatus(t); };
    hooks.pages = [this](bool on) {
        if (!pagesHeld_)
            PageCtrl_Analysis->setEnabled(on);
    };
    const ColumnGroups::GroupSpec spec = MakeGroupSpec(id, tables_, o);
    const int count = static_cast<int>(spec.columns.size());
    // The outcome tells whether columns were appended, whether values were computed and where the
    // group starts; a negative first means there is no group to fit or move to.
    const ColumnGroups::GroupOutcome out = ColumnGroups::showGroup(DetailModel, spec, hooks);
    // A group that was merely shown again keeps its widths, including any the user has changed.
    if (out.computed && out.first >= 0)
        fitColumns(out.first, count);
    if (id == GroupId::Area)
        CB_analysis_area->setToolTip(RedAreaHint(o.area));
    // Each group says where the cursor goes (the catalogue's cursor rules).
    const GroupCursor& rule = groupInfo(id).cursor;
    const CursorCol colRule = out.appended ? rule.colNew : rule.colFound;
    // Stays the current column unless the rule names one. For a group of 10 columns starting at
    // 12, First gives 12 and Last gives 12 + 10 - 1 = 21.
    int col = ESG_Detail->currentCol();
    if (out.first >= 0 && colRule == CursorCol::First)
        col = out.first;
    else if (out.first >= 0 && colRule == CursorCol::Last)
        col = out.first + count - 1;
    // The average row is the last row of the grid. Under the other rule the user's row is kept, so
    // the new columns can be read for the same draw.
    const bool toAverage = (out.appended ? rule.rowNew : rule.rowFound) == CursorRow::Average;
    ESG_Detail->setCurrentCell(toAverage ? DetailModel.rowCount() - 1 : ESG_Detail->currentRow(), col);
    // New columns may bring the horizontal scroll bar only when the view lays itself out again:
    // the current cell is brought into sight once more after that.
    QTimer::singleShot(0, ESG_Detail, [view = ESG_Detail] { view->ensureCellVisible(view->currentRow(), view->currentCol()); });
}

void NumberAnalysisTab::fitColumns(int first, int count)
{
    // The widths are the design widths for the original's small font; a column whose texts (in
    // bold, as marked cells are) or last title level need more is widened so nothing is cut, but
    // never past the grid's visible width: a text longer than that (an imported line of any
    // length) is cut at the grid's edge rather than putting the columns after it out of reach.
    constexpr int kRoom = 6;
    // At least 1, as the view may have no width before it is laid out. Then the limit is 1 - 6 =
    // -5, the need comes out as 1, and no normal column is widened.
    const int sight = std::max(1, ESG_Detail->viewport()->width());
    QFont bold = ESG_Detail->font();
    bold.setBold(true);
    // A new font makes the measured advances useless, so the object is replaced; otherwise its
    // caches serve one range change after another.
    if (!textWidths_ || textWidths_->font() != bold)
        textWidths_ = std::make_unique<TextWidths>(bold);
    const int from = std::max(0, first);
    // The range is cut to the columns that exist, so a caller may pass a group that ends beyond
    // them.
    const int to = std::min(first + count, DetailModel.colCount());
    if (from >= to)
        return;
    // The limit leaves space for the margin added below. In a view 600 wide it is 594, and a text
    // needing 700 makes a column of exactly 600.
    const std::vector<int> needs = textWidths_->columnsNeed(DetailModel, from, to - from, sight - kRoom);
    GridModel::UpdateGuard batch(DetailModel);
    for (int c = from; c < to; ++c) {
        const int need = needs[size_t(c - from)] + kRoom;
        // Columns grow but never shrink here, which keeps the design width as the minimum and
        // leaves a column the user has widened as it is.
        if (need > DetailModel.columnWidth(c))
            DetailModel.setColumnWidth(c, need);
    }
}

// Clearing the path is what makes readImported open the dialog; with the old path still there it
// would load the same file again without asking.
void NumberAnalysisTab::SB_Analysis_CustomClick()
{
    ED_Analysis_Custom->clear();
    groupClick(GroupId::Custom);
}

// Adding items to an empty combo makes Qt select the first, so the selection is set explicitly
// afterwards, to -1 if selected is out of range. runGroup then takes the first when the group is
// run. Index i must mean the same expression in names and formulas.
void NumberAnalysisTab::setExpressions(const QStringList& names, const QStringList& formulas, int selected)
{
    CB_Analysis_Expression->clear();
    CB_Analysis_Expression->addItems(names);
    expressionFormulas_ = formulas;
    CB_Analysis_Expression->setCurrentIndex(selected >= 0 && selected < names.size() ? selected : -1);
}

// runGroup takes the scheme by the picker's index, so both are filled from the same list in the
// same order. Columns already shown are not computed again here; the caller has to run the group
// for that.
void NumberAnalysisTab::setZoneSchemes(const std::vector<ZoneSchemeData>& schemes, int selected)
{
    zoneSchemes_ = schemes;
    CB_Analysis_ComArea->clear();
    for (const ZoneSchemeData& z : schemes)
        CB_Analysis_ComArea->addItem(z.name);
    CB_Analysis_ComArea->setCurrentIndex(selected >= 0 && selected < int(schemes.size()) ? selected : -1);
}

// Besides runGroup, the distribution link relies on this list: LB_Analysis_HLTClick checks the
// picker's position against its size. Without a valid selection that link gives its message, even
// though schemes exist, until one is chosen.
void NumberAnalysisTab::setMatrixSchemes(const std::vector<MatrixSchemeData>& schemes, int selected)
{
    matrixSchemes_ = schemes;
    CB_Analysis_SelfHLT->clear();
    for (const MatrixSchemeData& m : schemes)
        CB_Analysis_SelfHLT->addItem(m.name);
    CB_Analysis_SelfHLT->setCurrentIndex(selected >= 0 && selected < int(schemes.size()) ? selected : -1);
}
