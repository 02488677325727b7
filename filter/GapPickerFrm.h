#pragma once
// The picker of the gap conditions 间距一 … 间距五 (the "..." buttons of 自定义三): a borderless,
// always-on-top check list of the gaps 1 … 28 with quick-selection buttons; its "X" writes the
// ticked values back into the gap's edit as a blank-separated list. Closing it any other way
// writes nothing back.
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;

class TGapPickerFrm : public QWidget {
    Q_OBJECT
public:
    // `gap` 1 … 5; `current` the edit's text (its values 1 … 28 are ticked); `write` receives the
    // list at "X".
    TGapPickerFrm(int gap, const QString& current, std::function<void(const QString&)> write, QWidget* parent = nullptr);

    QLabel* Panel1 = nullptr;
    QListWidget* CheckListBox1 = nullptr;

    // Buttons by caption: 奇 偶 质 合 大 小 0 1 2 全 (each only adds ticks) and 清 (removes all).
    void press(const QString& caption);
    QString checkedText() const;
    // "X": writes back and closes.
    void SpeedButton1Click();

private:
    std::function<void(const QString&)> write_;
};
