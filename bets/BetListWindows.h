#pragma once
// The small windows of the bet list: the export window (投注列表自定义导出), the prize check
// (投注列表对奖), the red count (红球统计) and the blue replacement (蓝球替换/增加).
// Each reads its controls and calls the logic of BetFiles, PrizeCheck or ListTools. The controls
// are each window's own; tests find them by their object names.
#include "bets/BetListHost.h"
#include "bets/PrizeCheck.h"
#include "draws/DrawTables.h"
#include "platform/GridModel.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class GridView;

// 投注列表自定义导出. `save` runs the list's save command (直接保存).
class TExportListFrm : public QDialog {
    Q_OBJECT
public:
    TExportListFrm(BetListHost& host, std::function<void()> save, QWidget* parent);
    void Btn_ExportClick();

private:
    BetListHost& host_;
    std::function<void()> save_;
    QRadioButton *RadioB_Save = nullptr, *RadioB_Export = nullptr;
    QGroupBox* GroupB_1 = nullptr;
    QCheckBox* ck_1 = nullptr;
    QComboBox *CB_Rmark = nullptr, *CB_bmark = nullptr, *CB_1 = nullptr;
    QPushButton* Btn_Export = nullptr;
};

// 投注列表对奖.
class TchkFrm : public QDialog {
    Q_OBJECT
public:
    TchkFrm(BetListHost& host, const DrawTables& draws, QWidget* parent);
    void ComboBox1Change();
    void BitBtn1Click();
    void LB_1Click(int tag);

private:
    BetListHost& host_;
    const DrawTables& draws_;
    std::array<int, 6> reds_{};
    int blue_ = 0;
    PrizeCheckResult result_;
    QComboBox* ComboBox1 = nullptr;
    QLabel *LB_Red = nullptr, *LB_Blue = nullptr, *Label6 = nullptr;
    std::array<QLabel*, 7> LB{};   // LB_1 .. LB_6
    QPushButton* BitBtn1 = nullptr;
};

// 红球统计.
class TRedBallCountFrm : public QDialog {
    Q_OBJECT
public:
    TRedBallCountFrm(BetListHost& host, QWidget* parent);
    GridModel ExtStringGrid1, ExtStringGrid2;   // shown by the views of the same names
    void RadioButton1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void ExtStringGrid2FixedCellClick(int col);

private:
    BetListHost& host_;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    GridView *View1 = nullptr, *View2 = nullptr;
};

// 蓝球替换/增加. `changed` is run after the list changed (ShowCastList).
class TBlueReplaceFrm : public QDialog {
    Q_OBJECT
public:
    TBlueReplaceFrm(BetListHost& host, std::function<void()> changed, QWidget* parent);
    void CB_1Change();
    void CB_3Change();
    void RadioButton2Click();
    void BitBtn1Click();

private:
    BetListHost& host_;
    std::function<void()> changed_;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QComboBox *CB_1 = nullptr, *CB_2 = nullptr, *CB_3 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QLabel *LB_Rtype1 = nullptr, *LB_Rtype2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};
