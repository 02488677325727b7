#pragma once
// The editor of the 出号和值 list of 号码组合增强 (TbetterComAreaSumEditFrm): a borderless window
// that lists the sums between two bounds, optionally only the odd/even, prime/composite or
// residue-class ones, into ED_Filter_betterComArea2.
#include <QWidget>
#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;

class TbetterComAreaSumEditFrm : public QWidget {
    Q_OBJECT
public:
    // `group`: the numbers of the group (at least one); `write` receives the list at "X".
    TbetterComAreaSumEditFrm(const std::vector<int32_t>& group, std::function<void(const QString&)> write,
                             QWidget* parent = nullptr);

    // "X": writes the list and closes; a bound that is not a number, or no sum the group can give
    // (below 0 or above its largest sum), keeps the window open.
    void SB_1Click();

private:
    QComboBox* CB_1 = nullptr;
    QComboBox* CB_2 = nullptr;
    QButtonGroup* RG_1 = nullptr;   // 全部, 奇数, 偶数
    QButtonGroup* RG_2 = nullptr;   // 全部, 质数, 合数
    QButtonGroup* RG_3 = nullptr;   // 全部, 余0, 余1, 余2

    int limit_;   // the largest sum the group can give
    std::function<void(const QString&)> write_;
};
