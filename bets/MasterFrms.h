#pragma once
// The covering-design windows: the manager 矩阵管理 (list, view, add, replace and delete designs)
// and the picker 矩阵公式选择 used by the cast type 矩阵缩水. Both open "DB/master.mdb" on their own
// connection (MasterDb). Their controls are their own; tests find them by their object names.
#include "bets/MasterDb.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TMasterManFrm : public QDialog {
    Q_OBJECT
public:
    TMasterManFrm(const QString& masterPath, QWidget* parent);
    ~TMasterManFrm() override;

    void ListMasters();
    void LST_MasterClick();
    void CB_xuanzhongChange();
    void CB_baozhongChange();
    void MEMO_MasterChange();
    void Btn_CommitClick();
    void Btn_DeleteClick();

private:
    bool chosenKey(DesignKey& key);
    void selectKey(const DesignKey& key);
    std::unique_ptr<MasterDb> db_;
    QListWidget* LST_Master = nullptr;
    QLabel *Stat_2 = nullptr, *Stat_1 = nullptr, *LB_Hit = nullptr;
    QComboBox *CB_xuanze = nullptr, *CB_xuanzhong = nullptr, *CB_baozhong = nullptr;
    QPushButton *Btn_Delete = nullptr, *Btn_Commit = nullptr;
    QPlainTextEdit* MEMO_Master = nullptr;
};

// The picker: a list of keys; closing it leaves the selected key (or none).
class TmasterFrm : public QDialog {
    Q_OBJECT
public:
    TmasterFrm(const std::vector<DesignKey>& keys, QWidget* parent);
    // The key selected when the window closed, empty when none.
    QString MasterKey;

protected:
    void done(int r) override;

private:
    QListWidget* LST_Master = nullptr;
};

// The cast's use of the picker: the keys for r reds (false when there are none); otherwise runs
// the picker and fills the chosen key (empty when none was chosen) and its design lines.
bool PickDesign(const QString& masterPath, int r, QWidget* owner, QString& masterKey, QStringList& designLines);
