// The 出号和值 editor of 号码组合增强.
#include "filter/BetterSumEditFrm.h"

#include "filter/SchemeSelectors.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Lets the user pick two sum bounds and three optional filters, then hands the resulting list of
// sums to a callback. The constructor derives the largest possible sum from the group, and both
// bound boxes and the later range check depend on it. Closing with the X button is the commit: the
// bounds are parsed and checked, the list is built and written, and only then does the window
// close. A refused bound ends that path early, with nothing written.
QButtonGroup* radioGroup(const QString& name, const QString& caption, const QStringList& items, QWidget* parent,
                         QBoxLayout* into)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto* l = new QHBoxLayout(box);
    auto* g = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* rb = new QRadioButton(items[i], box);
        // The id is the item's position, so checkedId() later gives 0 for 全部 and 1 onwards for the
        // real choices.
        g->addButton(rb, i);
        l->addWidget(rb);
    }
    // One button is checked from the start, so checkedId() does not return -1. This needs at least
    // one item.
    g->button(0)->setChecked(true);
    into->addWidget(box);
    return g;
}

// The boxes are editable, so the text may be anything. Empty or non-numeric text throws, which
// leaves SB_1Click before it writes or closes.
int boundOf(const QComboBox* box)
{
    bool ok = false;
    const int v = box->currentText().trimmed().toInt(&ok);
    if (!ok) throw AppError(QStringLiteral("'%1' 不是有效的整数值").arg(box->currentText()));
    return v;
}

}   // namespace

TbetterComAreaSumEditFrm::TbetterComAreaSumEditFrm(const std::vector<int32_t>& group,
                                                   std::function<void(const QString&)> write, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      limit_(BetterSumLimit(group)),
      write_(std::move(write))
{
    setObjectName(QStringLiteral("betterComAreaSumEditFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    auto* title = new QWidget(this);
    title->setAutoFillBackground(true);
    QPalette pal = title->palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::WindowText, Qt::yellow);
    title->setPalette(pal);
    auto* tl = new QHBoxLayout(title);
    tl->setContentsMargins(6, 2, 2, 2);
    tl->addWidget(new QLabel(QStringLiteral("号码组出号和值编辑界面"), title), 1);
    auto* close = new QToolButton(title);
    close->setObjectName(QStringLiteral("SB_1"));
    close->setText(QStringLiteral("X"));
    connect(close, &QToolButton::clicked, this, [this] { guarded([&] { SB_1Click(); }); });
    tl->addWidget(close);
    root->addWidget(title);

    auto* bounds = new QHBoxLayout;
    bounds->addWidget(new QLabel(QStringLiteral("出号和值介于")));
    CB_1 = new QComboBox;
    CB_2 = new QComboBox;
    for (QComboBox* b : {CB_1, CB_2}) {
        b->setEditable(true);
        for (int v = 0; v <= limit_; ++v) b->addItem(QString::number(v));
    }
    CB_1->setObjectName(QStringLiteral("CB_1"));
    CB_2->setObjectName(QStringLiteral("CB_2"));
    CB_1->setCurrentIndex(0);
    // Items start at 0, so index and value agree: with a limit of 40 there are 41 items and index
    // 40 reads "40". The default range is therefore the full one.
    CB_2->setCurrentIndex(limit_);
    bounds->addWidget(CB_1);
    bounds->addWidget(new QLabel(QStringLiteral("→")));
    bounds->addWidget(CB_2);
    root->addLayout(bounds);
    RG_1 = radioGroup(QStringLiteral("RG_1"), QStringLiteral("奇偶"), {"全部", "奇数", "偶数"}, this, root);
    RG_2 = radioGroup(QStringLiteral("RG_2"), QStringLiteral("质和"), {"全部", "质数", "合数"}, this, root);
    RG_3 = radioGroup(QStringLiteral("RG_3"), QStringLiteral("除3余数"), {"全部", "余0", "余1", "余2"}, this, root);
}

void TbetterComAreaSumEditFrm::SB_1Click()
{
    const int lo = boundOf(CB_1);
    const int hi = boundOf(CB_2);
    // The list holds only sums a bet can have: a bound outside 0 … the group's largest sum is
    // refused, and the window stays open for another.
    for (const int bound : {lo, hi})
        if (bound < 0 || bound > limit_) {
            showMessage(QStringLiteral("出号和值只能介于0和%1之间，请重新输入！").arg(limit_), QStringLiteral("Corvane"),
                        MsgIcon::Warning);
            return;
        }
    // The filters travel as button positions, not as values: 余0 is passed as 1 and 余2 as 3, while
    // 0 means no filter.
    if (write_) write_(BetterSumList(lo, hi, limit_, RG_1->checkedId(), RG_2->checkedId(), RG_3->checkedId()));
    close();
}
