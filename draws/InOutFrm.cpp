/*
 * Imports draws from a text file into the draw database and exports the stored draws as text, with
 * an editor in between. One window class serves both directions: its mode decides which buttons
 * are enabled and whether the editor starts with the stored draws. Both directions work on the
 * editor's present text, so edits made there count. An import goes from the editor through
 * ImportDrawFileLines, which checks, stores and then has the host reload its tables; it is refused
 * while the host is busy.
 */
#include "draws/InOutFrm.h"

#include "draws/DrawFiles.h"
#include "draws/DrawStore.h"
#include "draws/Metrics.h"
#include "platform/BusyGuard.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/HoverHints.h"
#include "platform/TextFile.h"
#include "platform/WindowPlace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Corvane");

QString formatBoxText(int line)
{
    return QStringLiteral("第") + QString::number(line) +
           QStringLiteral("行记录的格式不正确!\n正确格式为每行一期开奖数据。\n"
                          "如第2004088期的开奖数据为2、10、19、22、24、32，蓝球12,则该行记录的格式为：\n\n"
                          "2004088:02-10-19-22-24-32-14");
}

const QString kStopped = QStringLiteral("导入过程因错误停止，请检查开奖数据文件!");

} // namespace

// Returns true only when all draws are stored and the host has reloaded. A refused line or a
// failed statement is shown to the user and gives false; an AppError from storeDraws, when the
// transaction cannot begin or commit, passes to the caller.
bool ImportDrawFileLines(DrawsHost& host, const QStringList& lines, const StatusFn& status)
{
    // Checked here as well as through the disabled button, because this function can be called
    // without the window. It returns without a status text.
    if (host.busyState().busy())
        return false;
    status(QStringLiteral("开始导入开奖数据..."));
    BusyGuard hourglass;
    // Every line is checked before anything is written: a bad line stores nothing.
    DrawFileCheck check = CheckDrawFileLines(lines);
    int badLine = check.line;
    // A line with unacceptable numbers gets the specific notice for its reds and blue, in place of
    // the general format box used for other problems.
    if (check.problem == DrawFileCheck::Numbers) {
        hourglass.restore();
        std::array<int, 7> reds = check.reds;
        if (const std::optional<Notice> problem = CheckDrawNumbers(reds, check.blue))
            showNotice(*problem);
        status(kStopped);
        return false;
    }
    if (check.problem == DrawFileCheck::None) {
        const int failed = host.drawDatabase().storeDraws(check.rows, [&status](const BallRow& row) {
            status(QStringLiteral("正在导入第") + QString::number(row[0]) + QStringLiteral("期的开奖数据..."));
        });
        // A negative result means the whole batch is committed. The reload must follow it, as the
        // in-memory tables and tabs still show the old draws until then.
        if (failed < 0) {
            status(QStringLiteral("导入完成!"));
            hourglass.restore();
            host.LoadBallsFromDB();
            return true;
        }
        // storeDraws gives a 0-based index and the box counts from 1, so a failure at index 0 is
        // shown as 1.
        badLine = failed + 1;
    }
    hourglass.restore();
    showMessage(formatBoxText(badLine), kCaption, MsgIcon::Error);
    status(kStopped);
    return false;
}

// The window keeps a reference to the host, so the host must outlive it.
TInOutFrm::TInOutFrm(DrawsHost& host, Mode mode, QWidget* owner)
    : QWidget(owner, Qt::Window), host_(host)
{
    // Closing destroys the window, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("InOutFrm"));
    setWindowTitle(QStringLiteral("开奖号码导入/导出"));
    resize(560, 420);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 0);
    auto* body = new QHBoxLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono = Memo1->font();
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    Memo1->setFont(mono);
    body->addWidget(Memo1, 1);

    auto* side = new QVBoxLayout;
    LB_Hint = new QLabel(this);
    LB_Hint->setObjectName(QStringLiteral("LB_Hint"));
    LB_Hint->setWordWrap(true);
    LB_Hint->setStyleSheet(QStringLiteral("color: red;"));
    LB_Hint->setFixedWidth(150);
    side->addWidget(LB_Hint);
    side->addStretch();
    Btn_SelectFile = new QPushButton(QStringLiteral("选择文件"), this);
    Btn_Inport = new QPushButton(QStringLiteral("导入"), this);
    Btn_Export = new QPushButton(QStringLiteral("导出"), this);
    Btn_SelectFile->setObjectName(QStringLiteral("Btn_SelectFile"));
    Btn_Inport->setObjectName(QStringLiteral("Btn_Inport"));
    Btn_Export->setObjectName(QStringLiteral("Btn_Export"));
    for (QPushButton* b : {Btn_SelectFile, Btn_Inport, Btn_Export})
        side->addWidget(b);
    body->addLayout(side);
    outer->addLayout(body, 1);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    StatusBar1->setMinimumHeight(20);
    outer->addWidget(StatusBar1);

    // The mode is used only in this constructor; afterwards the enabled buttons alone keep the two
    // directions apart.
    const bool importing = mode == ImportMode;
    LB_Hint->setText(importing ? QStringLiteral("提示：\n先选择一个文件，装入到左侧编辑区，再执行导入操作!")
                               : QStringLiteral("提示：\n左侧编辑区，可以先进行编辑，再执行导出操作!"));
    Btn_SelectFile->setEnabled(importing);
    // Disabled in both modes at first, because there is nothing loaded to import. In export mode
    // it stays so: loaded_ is set only by the file button, which is disabled there.
    Btn_Inport->setEnabled(false);
    Btn_Export->setEnabled(!importing);
    // While long work reads the draw tables 导入 waits for it: disabled, so a click is not lost
    // without a word.
    connect(&host_.busyState(), &BusyState::busyChanged, Btn_Inport, [this] { enableImport(); });

    // Btn_SelectFileMouseMove, Btn_InportMouseMove, Btn_ExportMouseMove: the hint of the button
    // the pointer moves onto (a box or file dialog closing over a button leaves the result shown).
    auto* hints = new HoverHints(this, [this](const QString& t) { StatusBar1->setText(t); });
    hints->add(Btn_SelectFile, QStringLiteral("打开历史开奖记录文件!"));
    hints->add(Btn_Inport, QStringLiteral("执行导入操作"));
    hints->add(Btn_Export, QStringLiteral("执行导出操作"));

    // The size is settled before centring, since the centred position depends on it.
    adjustSize();
    CentreOnOwner(this, owner);
    connect(Btn_SelectFile, &QPushButton::clicked, this, [this] { guarded([this] { Btn_SelectFileClick(); }); });
    connect(Btn_Inport, &QPushButton::clicked, this, [this] { guarded([this] { Btn_InportClick(); }); });
    connect(Btn_Export, &QPushButton::clicked, this, [this] { guarded([this] { Btn_ExportClick(); }); });
    // Filled once, on opening: draws stored later do not show up here, and edits change the
    // exported text but not the database.
    if (!importing)
        Memo1->setPlainText(ExportDrawLines(host_.drawDatabase()).join(QLatin1Char('\n')));
}

QStringList TInOutFrm::memoLines() const
{
    return splitLines(Memo1->toPlainText());
}

// Cancelling the dialog keeps the editor text and the import button as they were.
void TInOutFrm::Btn_SelectFileClick()
{
    const FileDialogResult r =
        dialogs().openFile(QStringLiteral("打开"), {QStringLiteral("文本文件 (*.txt *.TXT)")}, 1, host_.appDir());
    if (!r.accepted)
        return;
    const QStringList lines = readTextLines(r.path);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    // Never set back, so the same text can be edited and imported again. Repeating an import adds
    // no second row for an issue, as storeDraws replaces the rows of each issue it stores.
    loaded_ = true;
    enableImport();
}

// Called after a file is loaded and at each busy change. A file loaded during long work therefore
// leaves the button disabled until the host turns idle.
void TInOutFrm::enableImport()
{
    Btn_Inport->setEnabled(loaded_ && !host_.busyState().busy());
}

// The result is not needed here: success and refused lines have already been reported through the
// status label or a box.
void TInOutFrm::Btn_InportClick()
{
    ImportDrawFileLines(host_, memoLines(), [this](const QString& t) { StatusBar1->setText(t); });
}

void TInOutFrm::Btn_ExportClick()
{
    const FileDialogResult r = dialogs().saveFile(QStringLiteral("另存为"), {QStringLiteral("文本文件(*.txt) (*.txt *.TXT)")},
                                                  1, host_.appDir(), QString());
    if (!r.accepted)
        return;
    // The extension test ignores case: "draws.TXT" stays, "draws" becomes "draws.txt" and
    // "draws.csv" becomes "draws.csv.txt".
    QString name = r.path;
    if (name.right(4).toUpper() != QLatin1String(".TXT"))
        name += QStringLiteral(".txt");
    writeTextLines(name, memoLines());
    StatusBar1->setText(QStringLiteral("成功导出至") + r.path);
}

// The main window is the Qt parent and deletes the window if it is still open then. The call
// returns at once, without waiting for the user to finish.
TInOutFrm* OpenDrawImportWindow(DrawsHost& host)
{
    auto* w = new TInOutFrm(host, TInOutFrm::ImportMode, host.mainWindow());
    w->show();
    return w;
}

TInOutFrm* OpenDrawExportWindow(DrawsHost& host)
{
    auto* w = new TInOutFrm(host, TInOutFrm::ExportMode, host.mainWindow());
    w->show();
    return w;
}
