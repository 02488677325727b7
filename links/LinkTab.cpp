#include "links/LinkTab.h"

#include "draws/GridExport.h"
#include "draws/TabWidgets.h"
#include "links/LinkReport.h"
#include "links/LinkSearch.h"
#include "links/LinksHost.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

QComboBox* numberCombo(QWidget* parent, int last, const QString& name)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(name);
    cb->addItem(QStringLiteral("ALL"));
    for (int n = 1; n <= last; ++n)
        cb->addItem(QString::number(n));
    cb->setMaxVisibleItems(20);
    return cb;
}

} // namespace

TLinkTab::TLinkTab(LinksHost& host, QWidget* parent)
    : QWidget(parent)
    , host_(host)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(3);
    for (int k = 1; k <= 6; ++k) {
        CB_LinkBall[k] = numberCombo(this, 33, QStringLiteral("CB_LinkBall%1").arg(k));
        bar->addWidget(CB_LinkBall[k]);
    }
    CB_LinkBlue = numberCombo(this, 16, QStringLiteral("CB_LinkBlue"));
    bar->addWidget(CB_LinkBlue);
    ck_NoPosition = new QCheckBox(QStringLiteral("红球不对位"), this);
    ck_NoPosition->setStyleSheet(QStringLiteral("color: blue;"));
    bar->addWidget(ck_NoPosition);
    auto condition = [this, bar](QComboBox*& kind, QComboBox*& op, QLineEdit*& value, const QString& first,
                                 const QString& suffix) {
        kind = new QComboBox(this);
        kind->setObjectName(QStringLiteral("cb_link") + suffix);
        QStringList items = LinkKindItems();
        items[0] = first;
        kind->addItems(items);
        kind->setMaxVisibleItems(22);
        op = new QComboBox(this);
        op->setObjectName(QStringLiteral("cb_linkO") + suffix);
        op->addItems(LinkOperatorItems());
        op->setFixedWidth(64);   // the list shows the whole texts
        op->view()->setMinimumWidth(op->view()->sizeHintForColumn(0) + 24);
        value = new QLineEdit(this);
        value->setObjectName(QStringLiteral("ed_link") + suffix);
        value->setToolTip(QStringLiteral("按『回车』即计算结果"));
        value->setFixedWidth(40);
        value->installEventFilter(this);
        bar->addWidget(kind);
        bar->addWidget(op);
        bar->addWidget(value);
    };
    condition(cb_link, cb_linkO, ed_link, QStringLiteral("条件关联一"), QString());
    auto* andLabel = new QLabel(QStringLiteral("AND"), this);
    andLabel->setStyleSheet(QStringLiteral("color: blue;"));
    bar->addWidget(andLabel);
    condition(cb_link2, cb_linkO2, ed_link2, QStringLiteral("条件关联二"), QStringLiteral("2"));
    LB_LinkReport = new QLabel(QStringLiteral("<u>关联报告</u>"), this);
    LB_LinkReport->setObjectName(QStringLiteral("LB_LinkReport"));
    LB_LinkReport->setStyleSheet(QStringLiteral("color: blue;"));
    LB_LinkReport->setCursor(Qt::PointingHandCursor);
    LB_LinkReport->installEventFilter(this);
    bar->addWidget(LB_LinkReport);
    bar->addStretch();
    outer->addLayout(bar);

    grid_ = new GridModel(this);
    InitLinkGridColumns(*grid_);
    grid_->setRowCount(2);
    ESG_Link = new GridView(grid_, this);
    ESG_Link->setObjectName(QStringLiteral("ESG_Link"));
    ESG_Link->setRowHeight(18);
    UseCompactGridFont(*ESG_Link);
    outer->addWidget(ESG_Link, 1);

    auto search = [this] { guarded([this] { CB_LinkBall1Click(); }); };
    for (int k = 1; k <= 6; ++k)
        connect(CB_LinkBall[k], &QComboBox::activated, this, search);
    for (QComboBox* cb : {CB_LinkBlue, cb_link, cb_linkO, cb_link2, cb_linkO2})
        connect(cb, &QComboBox::activated, this, search);
    connect(ck_NoPosition, &QCheckBox::clicked, this, search);
    connect(ESG_Link, &GridView::keyPressed, this,
            [this](int key, Qt::KeyboardModifiers m) { guarded([&] { ESG_LinkKeyDown(key, m); }); });
    connect(ESG_Link, &GridView::mouseEntered, this, [this] {
        host_.setStatus(QStringLiteral("提示：[Ctrl+C]-复制选定　[Ctrl+S]-导出结果　双击左键进入上下期详细分析"));
    });
    connect(ESG_Link, &GridView::mouseLeft, this, [this] { host_.setStatus(QString()); });
}

bool TLinkTab::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == ed_link || watched == ed_link2) && e->type() == QEvent::KeyPress) {
        // Digits, Backspace and Enter pass; Enter searches. Typing alone does not search.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            guarded([this] { CB_LinkBall1Click(); });
            return true;
        }
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return false;
        if (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Cut)
            || k->matches(QKeySequence::SelectAll))
            return false;
        const QString t = k->text();
        if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128)
            return false;
        return !t.isEmpty();
    }
    if (watched == LB_LinkReport && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        guarded([this] { LB_LinkReportClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TLinkTab::InitLinkGrid()
{
    if (!host_.startingUp()) {
        grid_->setColCount(16);
        return;
    }
    for (int k = 1; k <= 6; ++k)
        CB_LinkBall[k]->setCurrentIndex(0);
    CB_LinkBlue->setCurrentIndex(0);
    ck_NoPosition->setChecked(false);
    for (QComboBox* cb : {cb_link, cb_linkO, cb_link2, cb_linkO2})
        cb->setCurrentIndex(0);
    ed_link->clear();
    ed_link2->clear();
    host_.setStatus(QStringLiteral("正在创建号码上下关联数据表格..."));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    InitLinkGridColumns(*grid_);
    host_.setStatus(QString());
    CB_LinkBall1Click();
}

void TLinkTab::CB_LinkBall1Click()
{
    grid_->setColCount(16);
    LinkQuery q;
    for (int k = 1; k <= 6; ++k)
        q.red[static_cast<size_t>(k)] = std::max(0, CB_LinkBall[k]->currentIndex());
    q.blue = std::max(0, CB_LinkBlue->currentIndex());
    q.positional = !ck_NoPosition->isChecked();
    q.cond1 = {cb_link->currentIndex(), cb_linkO->currentIndex(), ed_link->text()};
    q.cond2 = {cb_link2->currentIndex(), cb_linkO2->currentIndex(), ed_link2->text()};
    const LinkSearchResult res = SearchLinkTerms(host_.drawTables(), q, host_.expressions());
    FillLinkGrid(*grid_, host_.drawTables(), res.matches);
    switch (res.failure) {
    case LinkFailure::None:
        if (!res.matches.empty())
            ESG_Link->setCurrentCell(grid_->rowCount() - 1, std::max(0, ESG_Link->currentCol()));
        break;
    case LinkFailure::BadValue1:
    case LinkFailure::BadValue2:
        showMessage(QStringLiteral("条件值只允许是整数，请检查！"), QStringLiteral("提示"), MsgIcon::Warning);
        (res.failure == LinkFailure::BadValue1 ? ed_link : ed_link2)->setFocus();
        break;
    case LinkFailure::ExpressionError:
        showMessage(QStringLiteral("本次使用了表达式做为关联条件，但表达式无法正常完成计算，请检查表达式是否正确！"),
                    QStringLiteral("提示"), MsgIcon::Warning);
        break;
    }
}

void TLinkTab::LoadExpressionNames(const QStringList& names)
{
    for (QComboBox* cb : {cb_link, cb_link2}) {
        const int keep = cb->currentIndex();
        while (cb->count() > LinkFirstExpression)
            cb->removeItem(cb->count() - 1);
        cb->addItems(names);
        cb->setCurrentIndex(keep >= 0 && keep < cb->count() ? keep : 0);
    }
}

void TLinkTab::ESG_LinkKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    ExportSettings exp;
    exp.pageTitle = QStringLiteral("号码关联数据表格");
    exp.header = ExportHeader::WholeCaption;
    exp.status = [this](const QString& t) { host_.setStatus(t); };
    ExportGrid(*grid_, key, modifiers, exp);
}

void TLinkTab::LB_LinkReportClick()
{
    LinkReportBar bar;
    for (int k = 1; k <= 6; ++k) {
        bar.redIndex[static_cast<size_t>(k)] = CB_LinkBall[k]->currentIndex();
        bar.redText[static_cast<size_t>(k)] = CB_LinkBall[k]->currentText();
    }
    bar.blueIndex = CB_LinkBlue->currentIndex();
    bar.blueText = CB_LinkBlue->currentText();
    bar.noPosition = ck_NoPosition->isChecked();
    bar.cond1 = {cb_link->currentIndex(), cb_linkO->currentIndex(), ed_link->text()};
    bar.cond1Text = cb_link->currentText();
    bar.cond2 = {cb_link2->currentIndex(), cb_linkO2->currentIndex(), ed_link2->text()};
    bar.cond2Text = cb_link2->currentText();
    QString refusal;
    const QStringList lines = LinkReportLines(*grid_, bar, refusal);
    if (!refusal.isEmpty()) {
        host_.setStatus(refusal);
        return;
    }
    host_.showHtml(QStringLiteral("双色球条件关联报告--《Corvane》自动生成　　　提示：在状态栏上点右键可保存关联报告"),
                   lines.join(QStringLiteral("\r\n")));
}
