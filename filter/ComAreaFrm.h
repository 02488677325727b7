#pragma once
// The zone-scheme manager "Corvane—自定义区间管理(不含蓝球)" and its number picker.
#include "filter/UserSchemes.h"

#include <QDialog>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class FilterHost;
class SchemeStore;

class TComAreaFrm : public QWidget {
    Q_OBJECT
public:
    // Window-modal over the main window; lists the schemes.
    TComAreaFrm(SchemeStore& store, FilterHost& host, QWidget* parent = nullptr);
    ~TComAreaFrm() override;

    int shownRows() const { return shownRows_; }

    void ListAreaSchemes();
    void ShowZoneRows(int count);
    void CB_AreaSchemeChange();
    void CB_1Change();
    void Btn_SaveClick();
    void Btn_DeleteClick();
    void Btn_OKClick();
    // Opens the number picker on row r; returns it (owned by this window).
    class TNosSelectFrm* PickZoneNumbers(int r);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* CB_AreaScheme = nullptr;
    QComboBox* CB_1 = nullptr;
    QPushButton* Btn_Save = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Delete = nullptr;
    QLabel* StatB_1 = nullptr;
    std::array<QLineEdit*, 10> ZoneNameEdits{};
    std::array<QLineEdit*, 10> ZoneNosEdits{};
    std::array<QToolButton*, 10> ZonePickButtons{};

    int currentScheme() const;   // 1-based index of the scheme the name box names, 0 for none
    // The place of the refused scheme named `name` (trimmed) in RefusedComAreaFilters, -1 for none.
    int refusedIndex(const QString& name) const;
    // Writes Areas.txt from the lists, then makes them the store's.
    void storeZoneSchemes(const ComAreaFilterList& list, const std::vector<RefusedComAreaFilter>& refused);
    void fillRows(int scheme, int count);

    SchemeStore& store_;
    FilterHost& host_;
    int shownRows_ = 0;
    bool closed_ = false;
};

// The number picker of one zone row: 33 check items and eleven set buttons.
class TNosSelectFrm : public QDialog {
    Q_OBJECT
public:
    TNosSelectFrm(QLineEdit* target, int zoneRow, QWidget* parent);

    int ZoneRow = 0;

    // Checks exactly the numbers for which `pick` is true.
    void setChecked(const std::function<bool(int)>& pick);
    // Button by caption: 大 小 奇 偶 质 合 一 二 三 清 选.
    void press(const QString& caption);
    QString checkedText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QListWidget* CheckListBox1 = nullptr;
    QLineEdit* target_;
};
