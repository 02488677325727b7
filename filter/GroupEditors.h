#pragma once
// The group-condition editors: the picker TComAreaFilterEditFrm, which ticks numbers (1 … 33),
// hit counts (0 … 6) or gap values (1 … 28) with quick-selection buttons and writes the ticked
// values back when its X button is pressed; and the generator TDivRandAreaEditFrm, which turns a
// choice of remainder classes or zones into batch conditions with a tolerance.
//
// Where a picker's result goes is its opener's business: the opener hands over a write-back
// function, which answers false when the target no longer holds what the picker was opened for
// (a grid row deleted or replaced meanwhile); nothing is written then.
#include "filter/BatchFilter.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The quick-selection buttons of the picker.
enum class PickButton { Odd, Even, Prime, Composite, Big, Small, Mod0, Mod1, Mod2, All, Clear };
// Whether the button ticks an item of this value, in a list of `itemCount` items (清 ticks none).
bool PickButtonTicks(PickButton b, int value, int itemCount);

class TComAreaFilterEditFrm : public QWidget {
    Q_OBJECT
public:
    // Items lo … hi; the values of `current` within them ticked; `caption` shown in Panel1.
    TComAreaFilterEditFrm(QWidget* parent, int lo, int hi, const QString& current, const QString& caption,
                          std::function<bool(const QString&)> writeBack);

    // Where the result goes (0: the batch window; 1 … 5: the gap edits of the filter tab), and in
    // the batch window the column (0 = an edit, 1 = 号码组合, 2 = 开出个数) and the row.
    int TargetMode = 0, TargetCol = 0, TargetRow = 0;

    void press(PickButton b);
    QString tickedText() const;
    void SpeedButton1Click();
    // Shows the picker centred on `main` (where it is, when there is none).
    void showCentredOn(QWidget* main);

private:
    QLabel* Panel1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;   // X: write back and close
    QWidget* CheckListBox1 = nullptr;      // the check list: one box per value, six to a row
    std::vector<QCheckBox*> items_;        // its boxes, in value order
    std::vector<QPushButton*> buttons_;    // SpeedButton2 … 12: 奇 偶 质 合 大 小 0 1 2 全 清
    int lo_;
    std::function<bool(const QString&)> writeBack_;
};

// The picker of the gap condition 间距 `gap` (1 … 5) of the filter tab (mode `gap`): gaps 1 … 28,
// the values of `current` ticked; X hands the ticked list to `write`. Shown at once over `main`.
TComAreaFilterEditFrm* OpenGapPicker(QWidget* main, int gap, const QString& current,
                                     std::function<void(const QString&)> write);

class TDivRandAreaEditFrm : public QWidget {
    Q_OBJECT
public:
    // latestReds: the reds of the latest draw (连出 / 独出); apply: replaces the batch conditions.
    TDivRandAreaEditFrm(QWidget* parent, std::vector<int> latestReds, std::function<void(const GeneratedBatch&)> apply);

    void RG_TClick();
    void CB_DChange();
    void CB_AChange();
    void selectAll(bool on);
    void invert();
    void selectDrawn(bool drawn);   // 连出区/余数 (true), 独出区/余数 (false)
    void ShowSelectionCount();
    void BitBtn1Click();

private:
    QRadioButton* RG_T_Remainder = nullptr;   // 余数
    QRadioButton* RG_T_Zone = nullptr;        // 区间
    QComboBox* CB_D = nullptr;
    QComboBox* CB_A = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QLabel* Panel2 = nullptr;
    QRadioButton* RG_V_With = nullptr;        // 有出号
    QRadioButton* RG_V_Without = nullptr;     // 不出号
    QComboBox* CB_Min = nullptr;
    QComboBox* CB_Max = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton *LB_SelectAll = nullptr, *LB_ClearAll = nullptr, *LB_Select = nullptr, *LB_Select0 = nullptr,
                *LB_Select1 = nullptr;

    void fillClasses(const QStringList& captions);
    int classOf(int red) const;
    std::vector<int> latest_;
    std::function<void(const GeneratedBatch&)> apply_;
};
