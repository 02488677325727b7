#pragma once
// The tab sheet 号码关联: the search bar (reds by position or anywhere, blue, two conditions),
// the result grid ESG_Link of matched draws with their next draws, and the link 关联报告.
#include <QWidget>
#include <array>

class GridModel;
class GridView;
class LinksHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class TLinkTab : public QWidget {
    Q_OBJECT
public:
    TLinkTab(LinksHost& host, QWidget* parent = nullptr);

    // Run by the reload chain after every load: at start-up resets the bar; otherwise cuts the
    // grid back to its base columns. Then (start-up) the first search.
    void InitLinkGrid();
    // The shared change handler of the bar: searches with the bar as it stands.
    void CB_LinkBall1Click();
    // The user expressions changed: items from index 22 on of both condition combos.
    void LoadExpressionNames(const QStringList& names);
    void LB_LinkReportClick();
    // A double click on ESG_Link: the next-draw column of the clicked cell (9 and after) opens in
    // the integer-series detail window; false when the column opens nothing.
    bool ESG_LinkDblClick(int row, int col);

    GridModel& grid() { return *grid_; }
    void ck_link_ExpressionClick();
    void CB_link_ExpressionChange();
    // The handler of one group box (ticked: build or show; unticked: hide).
    void GroupBoxClick(int kind);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ESG_LinkKeyDown(int key, Qt::KeyboardModifiers modifiers);
    QWidget* buildGroupPage();
    void writeUsedExpression(int used);
    QWidget* parameterOf(int kind) const;
    std::array<QWidget*, 13> paramHolders_{};

    LinksHost& host_;
    GridModel* grid_ = nullptr;

    // ---- controls ----
    std::array<QComboBox*, 7> CB_LinkBall{};   // [1..6]
    QComboBox* CB_LinkBlue = nullptr;
    QCheckBox* ck_NoPosition = nullptr;
    QComboBox *cb_link = nullptr, *cb_linkO = nullptr, *cb_link2 = nullptr, *cb_linkO2 = nullptr;
    QLineEdit *ed_link = nullptr, *ed_link2 = nullptr;
    QLabel* LB_LinkReport = nullptr;
    GridView* ESG_Link = nullptr;
    // The option page of the next-draw groups and its boxes (index: LinkGroupKind).
    class QTabWidget* PageCtrl_Link = nullptr;
    std::array<QCheckBox*, 13> GroupBoxes{};
    QComboBox *CB_link_Area = nullptr, *CB_Link_div = nullptr, *CB_link_Area_B = nullptr, *CB_Link_Div_B = nullptr;
    QLineEdit* ED_Link_List = nullptr;
    QCheckBox* ck_link_Expression = nullptr;
    QLabel* Label28 = nullptr;   // 设置...: the expression manager
    QComboBox* CB_link_Expression = nullptr;
};
