/*
 * Builds the two picker windows and turns the closing of a window into a return value. Pick makes
 * the window on the heap, ties a copy of its answer to the closed signal and waits in a local
 * event loop. closeEvent reads the controls first and emits closed last, so the answer is complete
 * when it is copied. The window deletes itself after closing, so Pick returns its local copy and
 * does not touch the window again.
 */
#include "bets/BetPickers.h"
#include "platform/WindowPlace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Call this after the layout is filled: adjustSize measures the controls, and the placing then
// works with that size.
void centreOn(QWidget* w, QWidget* owner)
{
    w->adjustSize();
    CentreOnOwner(w, owner);
}

// Shows a picker window-modal over its owner and waits until it has closed.
template <class W>
void showAndWait(W* w)
{
    QEventLoop loop;
    // Nothing else ends the wait, so a picker type has to emit closed from its closeEvent.
    QObject::connect(w, &W::closed, &loop, &QEventLoop::quit);
    w->show();
    w->raise();
    w->activateWindow();
    loop.exec();
}

} // namespace

CheckColumns::CheckColumns(const QStringList& captions, bool checked, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    const int n = int(captions.size());
    // The count divided by four, rounded up. Ten captions give 3 rows, so item 7 lands in row 1,
    // column 2, and item 9 stands alone in the last column. Five captions give 2 rows and fill
    // only 3 columns.
    const int rows = n == 0 ? 1 : (n + 3) / 4;
    for (int i = 0; i < n; ++i) {
        auto* box = new QCheckBox(captions[i], this);
        box->setChecked(checked);
        grid->addWidget(box, i % rows, i / rows);
        items_.push_back(box);
    }
}

QStringList CheckColumns::checkedCaptions() const
{
    QStringList out;
    for (QCheckBox* b : items_)
        if (b->isChecked())
            out << b->text();
    return out;
}

void CheckColumns::setAll(bool checked)
{
    for (QCheckBox* b : items_)
        b->setChecked(checked);
}

// ---------------------------------------------------------------------------------------------

TdragFrm::TdragFrm(const QStringList& captions, QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("dragFrm"));
    setWindowTitle(QStringLiteral("胆号选择(最多三个)"));
    setWindowModality(Qt::WindowModal);
    // Qt frees the window once its close is accepted, so the answer must be taken out while closed
    // is being emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    RxCkL_drag = new CheckColumns(captions, false, this);
    RxCkL_drag->setObjectName(QStringLiteral("RxCkL_drag"));
    lay->addWidget(RxCkL_drag);
    auto* bar = new QStatusBar(this);
    bar->setSizeGripEnabled(false);
    bar->addWidget(new QLabel(QStringLiteral("选好胆码后关闭，主界面产生投注列表"), bar));
    lay->addWidget(bar);
    centreOn(this, owner);
}

void TdragFrm::closeEvent(QCloseEvent* e)
{
    // However the user closes the window, the boxes as they stand are the answer; there is no
    // cancel. Slots fill in list order, not in the order of clicking.
    Bankers = BankersFromChecked(RxCkL_drag->checkedCaptions());
    e->accept();
    emit closed();
}

std::array<QString, 3> TdragFrm::Pick(QWidget* owner, const QStringList& captions)
{
    std::array<QString, 3> result{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    auto* w = new TdragFrm(captions, owner);
    // Connected before showAndWait adds quit: Qt calls slots in the order of connecting, so the
    // copy is made before the loop is told to stop. The captured result is still alive because
    // Pick is waiting.
    QObject::connect(w, &TdragFrm::closed, w, [w, &result] { result = w->Bankers; });
    showAndWait(w);
    return result;
}

// ---------------------------------------------------------------------------------------------

TaffusionFrm::TaffusionFrm(const QStringList& captions, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("affusionFrm"));
    setWindowTitle(QStringLiteral("选择要注入的号码"));
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(this);
    checklist = new CheckColumns(captions, true, this);
    checklist->setObjectName(QStringLiteral("checklist"));
    checklist->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("全选")), &QAction::triggered, this, &TaffusionFrm::N1Click);
    menu->actions().constLast()->setObjectName(QStringLiteral("N1"));
    connect(menu->addAction(QStringLiteral("全取消")), &QAction::triggered, this, &TaffusionFrm::N2Click);
    menu->actions().constLast()->setObjectName(QStringLiteral("N2"));
    connect(checklist, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(checklist->mapToGlobal(p)); });
    lay->addWidget(checklist);

    auto* row = new QHBoxLayout;
    CB_Min = new QComboBox(this);
    CB_Min->setObjectName(QStringLiteral("CB_Min"));
    for (int i = 0; i <= 5; ++i)
        CB_Min->addItem(QString::number(i));
    CB_Min->setCurrentIndex(0);
    CB_Max = new QComboBox(this);
    CB_Max->setObjectName(QStringLiteral("CB_Max"));
    for (int i = 1; i <= 5; ++i)
        CB_Max->addItem(QString::number(i));
    // This combo starts at 1, so index 1 is the entry "2" and the window opens with the range 0 to
    // 2.
    CB_Max->setCurrentIndex(1);
    row->addWidget(new QLabel(QStringLiteral("每注包含以上选中号码"), this));
    row->addWidget(CB_Min);
    row->addWidget(new QLabel(QStringLiteral("→"), this));
    row->addWidget(CB_Max);
    row->addWidget(new QLabel(QStringLiteral("个"), this));
    row->addStretch();
    lay->addLayout(row);
    centreOn(this, owner);
}

void TaffusionFrm::N1Click()
{
    checklist->setAll(true);
}

void TaffusionFrm::N2Click()
{
    checklist->setAll(false);
}

void TaffusionFrm::closeEvent(QCloseEvent* e)
{
    Choice.checked.clear();
    for (const QString& c : checklist->checkedCaptions())
        Choice.checked.push_back(c.toInt());
    // The combos are independent, so Min may be above Max here; GenerateInjection swaps them.
    Choice.Min = CB_Min->currentText().toInt();
    Choice.Max = CB_Max->currentText().toInt();
    e->accept();
    emit closed();
}

InjectionChoice TaffusionFrm::Pick(QWidget* owner, const std::vector<int>& injectable)
{
    QStringList captions;
    for (int n : injectable)
        captions << QString::number(n);
    InjectionChoice result;
    result.checked.clear();
    result.Min = 0;
    result.Max = 2;
    auto* w = new TaffusionFrm(captions, owner);
    // Closed without a choice read (should not happen): the defaults with every number checked.
    result.checked = injectable;
    QObject::connect(w, &TaffusionFrm::closed, w, [w, &result] { result = w->Choice; });
    showAndWait(w);
    return result;
}
