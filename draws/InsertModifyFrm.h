#pragma once
// The window 开奖号码添加/修改 (TInsertModifyFrm): one draw typed in (issue and seven numbers,
// each with the picture of its ball) and stored in table balls, a new row or the stored row
// overwritten, then the tables reloaded. Also the main window's 添加 / 修改 / 删除 commands.
// Owned by the main window, shown modeless; every 添加 or 修改 makes a new window. 提交 is
// disabled while long work reads the draw tables (the host's busy state).
#include "draws/DrawsHost.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class TInsertModifyFrm : public QWidget {
    Q_OBJECT
public:
    // Loads the blank ball pictures (FormCreate); when one is missing the program cannot go
    // on: ok() is false and the host was told to end the program.
    TInsertModifyFrm(DrawsHost& host, QWidget* owner);
    bool ok() const { return ok_; }

    // Types the issue into ED_termNo: the numbers stored for it fill the number edits (none
    // stored: they are emptied).
    void showIssue(const QString& issue);

    void ED_termNoChange();
    void ED_NumberChange(int field);           // ED_Red1Change .. ED_Red6Change (1..6), ED_BlueChange (7)
    void Btn_CommitClick();

private:
    QString blankBallPath(int field) const;
    void showBall(int field, int number);   // number 0: the blank ball
    static constexpr int kBallSide = 48;

    DrawsHost& host_;
    bool ok_ = true;

    // --- controls ----------------------------------------------------------------
    QLineEdit* ED_termNo = nullptr;
    std::array<QLineEdit*, 8> ED_Red{};        // [1..6]; [7] is ED_Blue
    QLineEdit* ED_Blue = nullptr;
    std::array<QLabel*, 8> RedBall{};          // [1..6]; [7] is BlueBall
    QLabel* BlueBall = nullptr;
    QPushButton* Btn_Commit = nullptr;
};

// Btn_InsertClick: a new window on the proposed next issue. Btn_ReClick: a new window on the
// earliest selected issue ("2003001" when none is selected). Null when the window could not
// be made (missing pictures).
TInsertModifyFrm* OpenDrawEntryForNewIssue(DrawsHost& host);
TInsertModifyFrm* OpenDrawEntryForSelectedIssue(DrawsHost& host);

// Btn_DelClick: deletes every selected issue (no question asked) in one transaction, then
// reloads the tables, also when nothing was selected.
void DeleteSelectedDraws(DrawsHost& host);
