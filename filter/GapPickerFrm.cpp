// The picker of the gap conditions.
#include "filter/GapPickerFrm.h"

#include "draws/Metrics.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the header strip, the quick buttons and the 28 checkable items, then ticks what the edit
// already holds. The callback is kept in write_ and runs in SpeedButton1Click().
TGapPickerFrm::TGapPickerFrm(int gap, const QString& current, std::function<void(const QString&)> write, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), write_(std::move(write))
{
    setObjectName(QStringLiteral("ComAreaFilterEditFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    auto* head = new QWidget(this);
    head->setAutoFillBackground(true);
    QPalette pal = head->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::yellow);
    head->setPalette(pal);
    auto* hl = new QHBoxLayout(head);
    hl->setContentsMargins(6, 2, 2, 2);
    // Index 0 is a filler so that the gap number indexes the array directly. The clamp keeps the
    // lookup inside it: a gap of 0 reads 一 and a gap of 9 reads 五.
    const char* const words[6] = {"", "一", "二", "三", "四", "五"};
    Panel1 = new QLabel(QStringLiteral("请通过鼠标点击选择要保留的间距%1的值。").arg(QString::fromUtf8(words[std::clamp(gap, 1, 5)])), head);
    hl->addWidget(Panel1, 1);
    auto* x = new QToolButton(head);
    x->setObjectName(QStringLiteral("SpeedButton1"));
    x->setText(QStringLiteral("X"));
    x->setToolTip(QStringLiteral("关闭，写回数据"));
    connect(x, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    hl->addWidget(x);
    root->addWidget(head);

    auto* buttons = new QHBoxLayout;
    for (const char* c : {"奇", "偶", "质", "合", "大", "小", "0", "1", "2", "全", "清"}) {
        auto* b = new QToolButton;
        const QString caption = QString::fromUtf8(c);
        b->setText(caption);
        // The caption is captured by value because it is a local of the loop. press() compares
        // this same text, so a caption changed here must be changed there too.
        connect(b, &QToolButton::clicked, this, [this, caption] { press(caption); });
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    CheckListBox1 = new QListWidget;
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setViewMode(QListView::IconMode);
    CheckListBox1->setFlow(QListView::LeftToRight);
    CheckListBox1->setWrapping(true);
    CheckListBox1->setGridSize(QSize(52, 22));
    CheckListBox1->setMinimumSize(330, 120);
    for (int v = 1; v <= 28; ++v) {
        auto* item = new QListWidgetItem(QString::number(v));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        CheckListBox1->addItem(item);
    }
    // Value v sits in row v - 1, so a 7 in the edit ticks row 6.
    for (int v : StrToNumbers(current, 1, 28).Numbers) CheckListBox1->item(v - 1)->setCheckState(Qt::Checked);
    root->addWidget(CheckListBox1, 1);
}

void TGapPickerFrm::press(const QString& c)
{
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        const int v = item->text().toInt();
        bool tick = false;
        // The rules test the value read from the item's text, not its row. A rule that does not
        // match leaves the item alone, so 奇 followed by 偶 ends with all 28 ticked.
        if (c == u"奇") tick = v % 2 != 0;
        else if (c == u"偶") tick = v % 2 == 0;
        else if (c == u"质") tick = IsPrime(v);
        else if (c == u"合") tick = !IsPrime(v);
        else if (c == u"大") tick = v >= 15;   // 28 items: 15 … 28
        else if (c == u"小") tick = v <= 14;
        else if (c == u"0" || c == u"1" || c == u"2") tick = v % 3 == c.toInt();
        else if (c == u"全") tick = true;
        else if (c == u"清") {
            item->setCheckState(Qt::Unchecked);
            continue;
        }
        if (tick) item->setCheckState(Qt::Checked);
    }
}

QString TGapPickerFrm::checkedText() const
{
    QStringList out;
    // Walks the rows in order, so the list comes out ascending whatever order the ticks were made
    // in. With nothing ticked the result is an empty string.
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) out << CheckListBox1->item(i)->text();
    return out.join(QLatin1Char(' '));
}

void TGapPickerFrm::SpeedButton1Click()
{
    // The write-back comes before close(), because closing starts the deletion of the window and
    // its list. An empty callback is skipped.
    if (write_) write_(checkedText());
    close();
}
