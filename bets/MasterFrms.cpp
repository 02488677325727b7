#include "bets/MasterFrms.h"

#include "bets/CastGen.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/DesignSize.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

// A list whose choice by the keyboard (arrows, Home/End, Page Up/Down, typing a key's start)
// is told as a click is, as a list box tells both.
class KeyChoiceList : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> onKeyChoice;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QListWidgetItem* before = currentItem();
        const QList<QListWidgetItem*> selectedBefore = selectedItems();
        QListWidget::keyPressEvent(e);
        if (onKeyChoice && (currentItem() != before || selectedItems() != selectedBefore))
            onKeyChoice();
    }
};

// Fills `list` with the names of the designs, the list at least `least` wide and as wide as its
// longest name needs (a larger font).
void listDesigns(QListWidget* list, const std::vector<DesignKey>& keys, int least)
{
    int widest = least;
    for (const DesignKey& k : keys) {
        list->addItem(k.text());
        widest = std::max(widest, ListWidthFor(list, k.text()));
    }
    list->setMinimumWidth(widest);
}

} // namespace

TMasterManFrm::TMasterManFrm(const QString& masterPath, QWidget* parent)
    : QDialog(parent), db_(std::make_unique<MasterDb>(masterPath))
{
    setObjectName(QStringLiteral("MasterManFrm"));
    setWindowTitle(QStringLiteral("Corvane - 矩阵管理"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("已有矩阵"), this));
    auto* designs = new KeyChoiceList(this);
    designs->onKeyChoice = [this] { guarded([this] { LST_MasterClick(); }); };
    LST_Master = designs;
    LST_Master->setObjectName(QStringLiteral("LST_Master"));
    LST_Master->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LST_Master->setMinimumWidth(200);
    left->addWidget(LST_Master, 1);
    Stat_2 = new QLabel(this);
    Stat_2->setObjectName(QStringLiteral("Stat_2"));
    Stat_2->setToolTip(QStringLiteral("到网站下载公式文件！"));
    Stat_2->setCursor(Qt::PointingHandCursor);
    Stat_2->setFrameShape(QFrame::StyledPanel);
    left->addWidget(Stat_2);
    lay->addLayout(left);
    auto* right = new QVBoxLayout;
    auto* boxes = new QGridLayout;
    CB_xuanze = new QComboBox(this);
    CB_xuanze->setObjectName(QStringLiteral("CB_xuanze"));
    for (int r = 7; r <= 33; ++r)
        CB_xuanze->addItem(QString::number(r));
    CB_xuanzhong = new QComboBox(this);
    CB_xuanzhong->setObjectName(QStringLiteral("CB_xuanzhong"));
    CB_xuanzhong->addItems({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    CB_baozhong = new QComboBox(this);
    CB_baozhong->setObjectName(QStringLiteral("CB_baozhong"));
    CB_baozhong->addItem(QStringLiteral("4"));
    boxes->addWidget(new QLabel(QStringLiteral("红球数"), this), 0, 0);
    boxes->addWidget(CB_xuanze, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("选中数"), this), 0, 2);
    boxes->addWidget(CB_xuanzhong, 0, 3);
    boxes->addWidget(new QLabel(QStringLiteral("保中数"), this), 0, 4);
    boxes->addWidget(CB_baozhong, 0, 5);
    right->addLayout(boxes);
    LB_Hit = new QLabel(this);
    LB_Hit->setObjectName(QStringLiteral("LB_Hit"));
    right->addWidget(LB_Hit);
    auto* buttons = new QHBoxLayout;
    Btn_Delete = new QPushButton(QStringLiteral("删除选中"), this);
    Btn_Delete->setObjectName(QStringLiteral("Btn_Delete"));
    Btn_Commit = new QPushButton(QStringLiteral("提交"), this);
    Btn_Commit->setObjectName(QStringLiteral("Btn_Commit"));
    buttons->addWidget(Btn_Delete);
    buttons->addStretch(1);
    buttons->addWidget(Btn_Commit);
    right->addLayout(buttons);
    MEMO_Master = new QPlainTextEdit(this);
    MEMO_Master->setObjectName(QStringLiteral("MEMO_Master"));
    MEMO_Master->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MEMO_Master->setMinimumSize(360, 300);
    right->addWidget(MEMO_Master, 1);
    Stat_1 = new QLabel(this);
    Stat_1->setObjectName(QStringLiteral("Stat_1"));
    Stat_1->setFrameShape(QFrame::StyledPanel);
    right->addWidget(Stat_1);
    lay->addLayout(right, 1);

    connect(LST_Master, &QListWidget::itemClicked, this, [this] { guarded([this] { LST_MasterClick(); }); });
    connect(CB_xuanzhong, &QComboBox::activated, this, [this] { guarded([this] { CB_xuanzhongChange(); }); });
    connect(CB_xuanze, &QComboBox::activated, this, [this] { guarded([this] { CB_baozhongChange(); }); });
    connect(CB_baozhong, &QComboBox::activated, this, [this] { guarded([this] { CB_baozhongChange(); }); });
    connect(MEMO_Master, &QPlainTextEdit::textChanged, this, [this] { MEMO_MasterChange(); });
    connect(Btn_Commit, &QPushButton::clicked, this, [this] { guarded([this] { Btn_CommitClick(); }); });
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { guarded([this] { Btn_DeleteClick(); }); });
    MEMO_MasterChange();
    ListMasters();
}

TMasterManFrm::~TMasterManFrm() = default;

void TMasterManFrm::ListMasters()
{
    const std::vector<DesignKey> keys = db_->keys();
    LST_Master->clear();
    listDesigns(LST_Master, keys, 200);
    Stat_2->setText(QStringLiteral("公式数量：") + QString::number(keys.size()));
    if (LST_Master->count() > 0) {
        LST_Master->clearSelection();
        LST_Master->setCurrentRow(0);
        LST_Master->item(0)->setSelected(true);
        LST_MasterClick();
    }
}

void TMasterManFrm::LST_MasterClick()
{
    QListWidgetItem* it = LST_Master->currentItem();
    if (!it || !it->isSelected())
        return;
    const std::optional<DesignKey> key = ParseDesignKey(it->text());
    if (!key)
        return;
    const int a = CB_xuanze->findText(QString::number(key->choose));
    const int b = CB_xuanzhong->findText(QString::number(key->hit));
    if (a < 0 || b < 0)
        return;
    CB_xuanze->setCurrentIndex(a);
    CB_xuanzhong->setCurrentIndex(b);
    CB_xuanzhongChange();
    const int c = CB_baozhong->findText(QString::number(key->keep));
    if (c >= 0)
        CB_baozhong->setCurrentIndex(c);
    CB_baozhongChange();
}

void TMasterManFrm::CB_xuanzhongChange()
{
    const int hit = CB_xuanzhong->currentText().toInt();
    CB_baozhong->clear();
    for (int k = 4; k <= hit; ++k)
        CB_baozhong->addItem(QString::number(k));
    if (CB_baozhong->count() > 0)
        CB_baozhong->setCurrentIndex(0);
    CB_baozhongChange();
}

bool TMasterManFrm::chosenKey(DesignKey& key)
{
    struct Box {
        QComboBox* cb;
        const char* msg;
        int* out;
    };
    for (const Box& b : {Box{CB_xuanze, "请选择红球数!", &key.choose}, Box{CB_xuanzhong, "请选择选中数!", &key.hit},
                         Box{CB_baozhong, "请选择保中数!", &key.keep}}) {
        if (b.cb->currentIndex() < 0 || b.cb->currentText().isEmpty()) {
            showMessage(QString::fromUtf8(b.msg), QStringLiteral("提示"), MsgIcon::Warning);
            b.cb->setFocus();
            return false;
        }
        *b.out = b.cb->currentText().toInt();
    }
    return true;
}

void TMasterManFrm::CB_baozhongChange()
{
    DesignKey key;
    if (!chosenKey(key))
        return;
    QString text;
    if (db_->design(key, text)) {
        MEMO_Master->setPlainText(text);
        LB_Hit->setText(QString::number(key.choose) + QStringLiteral("个红球的中") + QString::number(key.hit) +
                        QStringLiteral("保") + QString::number(key.keep) + QStringLiteral("矩阵公式　共有") +
                        QString::number(DesignLineCount(text)) + QStringLiteral("注"));
        selectKey(key);
    } else {
        LB_Hit->setText(QStringLiteral("选择") + QString::number(key.choose) + QStringLiteral("个红球的中") +
                        QString::number(key.hit) + QStringLiteral("保") + QString::number(key.keep) +
                        QStringLiteral("矩阵公式　还未添加！"));
        MEMO_Master->clear();
    }
}

void TMasterManFrm::selectKey(const DesignKey& key)
{
    const QString text = key.text();
    for (int i = 0; i < LST_Master->count(); ++i)
        if (LST_Master->item(i)->text() == text) {
            // A key chosen among others (Ctrl+click, Shift+arrow) keeps them chosen for 删除选中;
            // a key chosen by the boxes is the only one.
            if (LST_Master->item(i)->isSelected()) {
                LST_Master->setCurrentRow(i, QItemSelectionModel::NoUpdate);
            } else {
                LST_Master->clearSelection();
                LST_Master->setCurrentRow(i);
                LST_Master->item(i)->setSelected(true);
            }
            return;
        }
    LST_Master->clearSelection();
}

void TMasterManFrm::MEMO_MasterChange()
{
    // The memo's lines as a string list counts them: none when empty, and a final line break
    // adds no line.
    Stat_1->setText(QStringLiteral("行数：") + QString::number(splitLines(MEMO_Master->toPlainText()).size()));
}

void TMasterManFrm::Btn_CommitClick()
{
    const QString text = MEMO_Master->toPlainText();
    if (text.isEmpty())
        return;
    DesignKey key;
    if (!chosenKey(key))
        return;
    // Each line a cast can use: six distinct positions among the key's reds.
    if (const std::optional<BadDesignLine> bad = FirstBadDesignLine(text, key.choose)) {
        showMessage(BadDesignLineMessage(*bad, key.choose), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    QString stored = text;
    stored.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n"));
    db_->commit(key, stored);
    showMessage(QStringLiteral("提交完成"), QStringLiteral("提示"), MsgIcon::Information);
    ListMasters();
    CB_xuanze->setCurrentIndex(CB_xuanze->findText(QString::number(key.choose)));
    CB_xuanzhong->setCurrentIndex(CB_xuanzhong->findText(QString::number(key.hit)));
    CB_xuanzhongChange();
    CB_baozhong->setCurrentIndex(std::max(0, CB_baozhong->findText(QString::number(key.keep))));
    CB_baozhongChange();
}

void TMasterManFrm::Btn_DeleteClick()
{
    BusyGuard hg;
    for (int i = LST_Master->count() - 1; i >= 0; --i) {
        QListWidgetItem* it = LST_Master->item(i);
        if (!it->isSelected())
            continue;
        Stat_2->setText(QStringLiteral("删除：") + it->text().trimmed() + QStringLiteral("……"));
        if (const std::optional<DesignKey> key = ParseDesignKey(it->text()))
            db_->remove(*key);
        QApplication::processEvents();
    }
    ListMasters();
}

// ---- picker ---------------------------------------------------------------------------------

TmasterFrm::TmasterFrm(const std::vector<DesignKey>& keys, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("masterFrm"));
    setWindowTitle(QStringLiteral("矩阵公式选择"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);
    LST_Master = new QListWidget(this);
    LST_Master->setObjectName(QStringLiteral("LST_Master"));
    LST_Master->setSelectionMode(QAbstractItemView::SingleSelection);
    listDesigns(LST_Master, keys, 0);
    lay->addWidget(LST_Master);
    lay->addWidget(new QLabel(QStringLiteral("提示：选择一行后关闭"), this));
    resize(260, 300);
}

void TmasterFrm::done(int r)
{
    const QList<QListWidgetItem*> sel = LST_Master->selectedItems();
    MasterKey = sel.isEmpty() ? QString() : sel.first()->text();
    QDialog::done(r);
}

bool PickDesign(const QString& masterPath, int r, QWidget* owner, QString& masterKey, QStringList& designLines)
{
    masterKey.clear();
    designLines.clear();
    MasterDb db(masterPath);
    const std::vector<DesignKey> keys = db.keysFor(r);
    if (keys.empty())
        return false;
    TmasterFrm picker(keys, owner);
    picker.exec();
    masterKey = picker.MasterKey;
    if (masterKey.isEmpty())
        return true;
    const std::optional<DesignKey> key = ParseDesignKey(masterKey);
    QString text;
    if (key && db.design(*key, text))
        designLines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    return true;
}
