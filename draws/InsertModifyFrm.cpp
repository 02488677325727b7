/*
 * Runs the entry window for a single draw and the command that deletes selected draws. Control
 * flows through Qt's change signals: a new issue text looks up the stored draw and fills the
 * number edits, and each edit that changes redraws its own ball. Committing reads the edits back,
 * has them checked and put in order, writes one row to the database and then reloads the host's
 * tables. Both opening functions build the window first, give it up when its pictures are missing,
 * and only then set an issue, because the handlers are connected at the end of the constructor.
 */
#include "draws/InsertModifyFrm.h"

#include "draws/DrawEntry.h"
#include "draws/DrawStore.h"
#include "draws/Metrics.h"
#include "platform/BusyGuard.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/Pictures.h"
#include "platform/WindowPlace.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The length limit also keeps later conversions in range: seven digits reach at most 9999999,
// which fits an int. The pattern accepts an empty text, so an edit can be cleared.
QLineEdit* numberEdit(int maxLength, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(maxLength);
    // The digit filter: only 0..9 can be typed or pasted.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setAlignment(Qt::AlignCenter);
    return e;
}

} // namespace

TInsertModifyFrm::TInsertModifyFrm(DrawsHost& host, QWidget* owner)
    : QWidget(owner, Qt::Window), host_(host)
{
    // Closing the window destroys it, so a pointer returned by the opening functions is valid only
    // until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("InsertModifyFrm"));
    setWindowTitle(QStringLiteral("开奖号码添加/修改"));

    auto* outer = new QVBoxLayout(this);
    auto* issueRow = new QHBoxLayout;
    issueRow->addWidget(new QLabel(QStringLiteral("期号："), this));
    ED_termNo = numberEdit(7, this);
    ED_termNo->setObjectName(QStringLiteral("ED_termNo"));
    ED_termNo->setFixedWidth(90);
    issueRow->addWidget(ED_termNo);
    issueRow->addStretch();
    outer->addLayout(issueRow);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("开奖红球："), this), 0, 0, 1, 6);
    grid->addWidget(new QLabel(QStringLiteral("开奖蓝球："), this), 0, 7);
    for (int f = 1; f <= 7; ++f) {
        ED_Red[f] = numberEdit(2, this);
        ED_Red[f]->setFixedWidth(48);
        ED_Red[f]->setObjectName(f <= 6 ? QStringLiteral("ED_Red%1").arg(f) : QStringLiteral("ED_Blue"));
        RedBall[f] = new QLabel(this);
        RedBall[f]->setObjectName(f <= 6 ? QStringLiteral("RedBall%1").arg(f) : QStringLiteral("BlueBall"));
        RedBall[f]->setFixedSize(kBallSide, kBallSide);
        // Reds 1..6 go to columns 0..5 and the blue to column 7; column 6 stays empty as the gap
        // between them.
        const int column = f <= 6 ? f - 1 : 7;
        grid->addWidget(ED_Red[f], 1, column, Qt::AlignCenter);
        grid->addWidget(RedBall[f], 2, column, Qt::AlignCenter);
    }
    grid->setColumnMinimumWidth(6, 16);
    // Second names for slot 7, not further widgets, so loops over 1..7 cover the blue as well.
    ED_Blue = ED_Red[7];
    BlueBall = RedBall[7];
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Btn_Commit = new QPushButton(QStringLiteral("提交"), this);
    Btn_Commit->setObjectName(QStringLiteral("Btn_Commit"));
    buttons->addWidget(Btn_Commit);
    outer->addLayout(buttons);

    adjustSize();
    CentreOnOwner(this, owner);
    // FormCreate: the blank balls (the shipped pictures must be there; the balls are drawn anew
    // at the window's pixel ratio).
    for (int f = 1; f <= 7 && ok_; ++f) {
        // The picture is read only to learn whether it loads. The first failure ends the loop
        // through ok_.
        ok_ = !ReadBmpImage(blankBallPath(f)).isNull();
        showBall(f, 0);
    }
    // Returns before any signal is connected; the opening functions see ok() false and delete the
    // window, which was never shown.
    if (!ok_) {
        showMessage(QStringLiteral("程序结构不完整,请重新安装!"), QStringLiteral("Corvane"), MsgIcon::Warning);
        host_.terminateProgram();
        return;
    }

    connect(ED_termNo, &QLineEdit::textChanged, this, [this] { guarded([this] { ED_termNoChange(); }); });
    for (int f = 1; f <= 7; ++f)
        connect(ED_Red[f], &QLineEdit::textChanged, this, [this, f] { guarded([this, f] { ED_NumberChange(f); }); });
    connect(Btn_Commit, &QPushButton::clicked, this, [this] { guarded([this] { Btn_CommitClick(); }); });
    // While long work reads the draw tables 提交 waits for it: disabled, so a click is not lost
    // without a word.
    Btn_Commit->setEnabled(!host_.busyState().busy());
    // With the button as context, the connection ends when the button is destroyed, so the host's
    // longer-lived busy state cannot call into a closed window.
    connect(&host_.busyState(), &BusyState::busyChanged, Btn_Commit, [this](bool busy) { Btn_Commit->setEnabled(!busy); });
}

QString TInsertModifyFrm::blankBallPath(int field) const
{
    return host_.appDir() + (field <= 6 ? QStringLiteral("balls/red.bmp") : QStringLiteral("balls/blue.bmp"));
}

void TInsertModifyFrm::ED_NumberChange(int field)
{
    const QString text = ED_Red[field]->text();
    int shown = 0;   // the blank ball
    if (!text.isEmpty()) {
        bool isNumber = false;
        const int n = text.toInt(&isNumber);
        if (!isNumber)
            return;
        // A red edit holding 34, or a blue one holding 17, shows the blank ball; the text stays as
        // typed and is judged only on commit.
        if (n >= 1 && n <= (field <= 6 ? 33 : 16))   // a ball there is a picture of
            shown = n;
    }
    showBall(field, shown);
}

void TInsertModifyFrm::showBall(int field, int number)
{
    RedBall[field]->setPixmap(BallPixmap(field <= 6 ? BallColour::Red : BallColour::Blue, number, kBallSide, *RedBall[field]));
}

void TInsertModifyFrm::showIssue(const QString& issue)
{
    ED_termNo->setText(issue);
}

void TInsertModifyFrm::ED_termNoChange()
{
    bool isNumber = false;
    const int issue = ED_termNo->text().toInt(&isNumber);
    BallRow row{};
    // No issue typed (the edit was erased) finds no row, like an issue that is not stored.
    const bool found = isNumber && host_.drawDatabase().findDraw(issue, row);
    // Slot 0 of a row is the issue, so slots 1..7 match the edits directly. Every issue change
    // overwrites numbers already typed, hence the issue has to be entered first.
    for (int f = 1; f <= 7; ++f)
        ED_Red[f]->setText(found ? QString::number(row[f]) : QString());
}

void TInsertModifyFrm::Btn_CommitClick()
{
    // The method is public and can be called without the button, so the disabled state alone does
    // not cover it.
    if (host_.busyState().busy())
        return;
    std::array<QString, 8> fields;
    for (int f = 1; f <= 7; ++f)
        fields[f] = ED_Red[f]->text();
    if (const auto problem = CheckDrawEntry(ED_termNo->text(), fields)) {
        // A focus of 0 means the issue edit, 1..7 the number edit of that slot.
        showMessage(problem->text, problem->caption, MsgIcon::Error);
        (problem->focus == 0 ? ED_termNo : ED_Red[problem->focus])->setFocus();
        return;
    }
    std::array<int, 7> InputReds{};
    for (int j = 1; j <= 6; ++j)
        InputReds[j] = fields[j].toInt();
    const int InputBlue = fields[7].toInt();
    // The check also sorts the reds in place: 12, 5, 33, 1, 20, 8 come back as 1, 5, 8, 12, 20,
    // 33. When it refuses, only this local copy may be partly reordered, and the edits stay as
    // typed.
    if (const std::optional<Notice> problem = CheckDrawNumbers(InputReds, InputBlue)) {
        showNotice(*problem);
        return;
    }
    // Shows the reds in the order in which they are stored; changed texts redraw their balls
    // through ED_NumberChange.
    for (int j = 1; j <= 6; ++j)
        ED_Red[j]->setText(QString::number(InputReds[j]));

    const BallRow row{ED_termNo->text().toInt(), InputReds[1], InputReds[2], InputReds[3],
                      InputReds[4], InputReds[5], InputReds[6], InputBlue};
    // A negative result means the row was stored. Otherwise the exception skips both the success
    // message and the reload.
    if (host_.drawDatabase().storeDraws({row}) >= 0)
        throw AppError(QStringLiteral("数据库错误：第%1期的开奖数据未能保存").arg(row[0]));
    showMessage(QStringLiteral("提交成功!"), QStringLiteral("Corvane"), MsgIcon::Information);
    host_.LoadBallsFromDB();
}

TInsertModifyFrm* OpenDrawEntryForNewIssue(DrawsHost& host)
{
    auto* w = new TInsertModifyFrm(host, host.mainWindow());
    if (!w->ok()) {
        delete w;
        return nullptr;
    }
    w->showIssue(ProposedIssue(host.issues()));
    w->show();
    return w;
}

TInsertModifyFrm* OpenDrawEntryForSelectedIssue(DrawsHost& host)
{
    auto* w = new TInsertModifyFrm(host, host.mainWindow());
    if (!w->ok()) {
        delete w;
        return nullptr;
    }
    const QStringList selected = host.selectedIssues();
    // The fallback is looked up like any other issue, so its numbers appear if it is stored.
    w->showIssue(selected.isEmpty() ? QStringLiteral("2003001") : selected.first());
    w->show();
    return w;
}

void DeleteSelectedDraws(DrawsHost& host)
{
    if (host.busyState().busy())
        return;
    host.setStatus(QStringLiteral("开始删除选定的记录..."));
    BusyGuard hourglass;
    std::vector<int32_t> issues;
    for (const QString& issue : host.selectedIssues()) {
        // This loop only collects issue numbers; the rows go together in the single deleteDraws
        // call below. A text that is not a number is skipped.
        host.setStatus(QStringLiteral("正在删除第") + issue + QStringLiteral("期的开奖数据..."));
        bool isNumber = false;
        const int n = issue.toInt(&isNumber);
        if (isNumber)
            issues.push_back(n);
    }
    host.drawDatabase().deleteDraws(issues);
    host.LoadBallsFromDB();
    host.setStatus(QStringLiteral("删除操作完成!"));
}
