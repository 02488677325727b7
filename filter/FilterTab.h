#pragma once
// The bet-filter panel of the main window's first tab (投注过滤): the page control with the
// pages 基本过滤, 高级过滤, 红球1-3, 红球4-6 (and the pages of the custom and scheme conditions,
// whose controls their own windows code adds), the tolerance 允许错误, and the button column.
// Every control is built from the condition catalogue and bound to a FilterModel: user
// actions go to the model (clicked, activated, textEdited), the model's changes come back
// to the widgets.
#include "filter/FilterModel.h"

#include <QHash>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>


class FilterHost;
class QPushButton;
class PageControl;
class QVBoxLayout;

class FilterTab : public QWidget {
    Q_OBJECT
public:
    FilterTab(FilterModel& model, FilterHost& host, QWidget* parent = nullptr);
    ~FilterTab() override;

    FilterModel& model() { return model_; }

    // The buttons of the column whose state other windows decide: 投注 (Btn_Cast) follows the
    // pads' selection, 过滤 (Btn_Filter) the bet list, 撤销过滤操作 (Btn_UndoFilter) the undo
    // history. Btn_UndoFilter starts disabled.
    void setCastEnabled(bool on);
    void setFilterEnabled(bool on);
    void setUndoFilterEnabled(bool on);
    // Puts `shrink` (the bet list's 投注列表缩水, which owns its command) where the column's own
    // Btn_Shrin stands; the column's button is removed.
    void placeShrinkButton(QWidget* shrink);

    // The folder the condition-file dialogs open in.

    // Shows the notes "(请先设置)" of the scheme conditions exactly when no scheme of the kind exists.
    void setSchemeNotes(bool noComArea, bool noHLT);

    // Handlers of the condition-file buttons (and the menu items of the same captions).
    void Btn_SaveFilterClick();
    void Btn_LoadFilterClick();

signals:
    // Buttons whose actions live elsewhere; they do nothing until connected.
    void autoSelectRequested();         // Btn_autoSelectNo 智能选号
    void saveSelectedBallRequested();   // Btn_SaveSelectedBall 保存选号结果
    void loadSelectedBallRequested();   // Btn_LoadSelectedBall 载入选号结果
    void castRequested();               // Btn_Cast 投注
    void shrinkRequested();             // Btn_Shrin 投注列表缩水
    void filterRequested();             // Btn_Filter 过滤
    void undoFilterRequested();         // Btn_UndoFilter 撤销过滤操作
    void filterCheckRequested();        // Btn_filterChk 过滤条件验证
    // Enter in an edit with the digits key filter: the analysis tab recomputes its
    // frequency-distribution columns (ck_Analysis_frqClick).
    void analysisFrequencyRequested();
    // A text for panel 0 of the status bar.
    void statusText(const QString& text);
    // The labels that open the scheme managers.
    void zoneManagerRequested();
    void matrixManagerRequested();
    // The "..." buttons: the 出号和值 editor and the gap pickers (t = 1 … 5).
    void betterSumEditorRequested();
    void gapPickerRequested(int t);
    // A condition file was loaded into the tab.
    void conditionsLoaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The panel of page p (inside its scroll area), made with its scroll area when first asked for.
    QWidget* page(FilterPage p);
    // Builds the widget of a catalogue control, bound to the model.
    QWidget* makeControl(const QString& name, QWidget* parent);
    // The number-list menu PM_1 of a number-group edit (the lists the host gives); the menu puts
    // its lists into the control `name`.
    class QMenu* numberListMenu(const QString& name, class QLineEdit* edit);
    // The pop-up menus of the digit list of 自定义尾数个数 (its lists of end digits by omission
    // class read from the draw tables) and of the count lists of 号码组合一 … 三.
    class QMenu* endsMenu(const QString& name, class QLineEdit* edit);
    class QMenu* countMenu(const QString& name);

    void buildPage(FilterPage p);
    void buildRangePage(QWidget* page, FilterPage p);
    void buildPositionPage(QWidget* page, int first);
    void buildCustomPage(QWidget* page, FilterPage p);
    QWidget* sectionRow(const QString& section, QWidget* parent);
    void buildButtons(QVBoxLayout* column);
    void refresh(const QString& name);

    FilterModel& model_;
    FilterHost& host_;
    PageControl* pageCtrl_ = nullptr;
    // The pop-up menu of the pages 基本过滤, 高级过滤, 红球1-3 and 红球4-6: 全选 (PM_CK_SelectAll) and
    // 全取消 (PM_CK_SelectNone) tick or untick every condition of PM_ck1Page, the page it was
    // last opened on.
    class QMenu* PM_ck1 = nullptr;
    FilterPage PM_ck1Page = FilterPage::Basic;
    QHash<QString, QWidget*> widgets_;
    // The buttons of the column that the tab switches or replaces.
    QPushButton* Btn_Cast = nullptr;
    QPushButton* Btn_Shrin = nullptr;   // null once the shrink menu's button stands in its place
    QPushButton* Btn_Filter = nullptr;
    QPushButton* Btn_UndoFilter = nullptr;
    class QLabel* noComArea_ = nullptr;
    class QLabel* noHLT_ = nullptr;
    bool noComAreaShown_ = true, noHLTShown_ = true;
    std::array<bool, 8> built_{};
    bool refreshing_ = false;   // the widgets are being set from the model
};
