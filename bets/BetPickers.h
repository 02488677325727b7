#pragma once
// The two pickers of the cast: the banker picker TdragFrm (type 1) and the injection window
// TaffusionFrm (type 5). Each is a tool window, window-modal over the main window (so the main
// window takes no input while it is open); Pick() shows it, waits in a local event loop until
// the user closes it, and returns what the window leaves behind. The controls are each window's
// own; tests find them by their object names (RxCkL_drag, checklist, CB_Min, CB_Max).
#include "bets/CastGen.h"

#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;

// A check list laid out in four columns, filled column by column.
class CheckColumns : public QWidget {
    Q_OBJECT
public:
    CheckColumns(const QStringList& captions, bool checked, QWidget* parent);
    QStringList checkedCaptions() const;   // in list order
    void setAll(bool checked);

private:
    std::vector<QCheckBox*> items_;   // in list order
};

class TdragFrm : public QWidget {
    Q_OBJECT
public:
    TdragFrm(const QStringList& captions, QWidget* owner);
    // Shows the picker over `owner` with the captions of the selected reds (no leading zero),
    // nothing checked; returns the three Bankers slots ("-" when unused).
    static std::array<QString, 3> Pick(QWidget* owner, const QStringList& captions);

    std::array<QString, 3> Bankers{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    CheckColumns* RxCkL_drag = nullptr;
};

class TaffusionFrm : public QWidget {
    Q_OBJECT
public:
    TaffusionFrm(const QStringList& captions, QWidget* owner);
    // Shows the window with the unselected reds (all checked); returns the checked numbers and
    // the two combo values.
    static InjectionChoice Pick(QWidget* owner, const std::vector<int>& injectable);

    InjectionChoice Choice;

    void N1Click();   // 全选
    void N2Click();   // 全取消
signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    CheckColumns* checklist = nullptr;
    QComboBox* CB_Min = nullptr;
    QComboBox* CB_Max = nullptr;
};
