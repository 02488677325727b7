#pragma once
// A tab sheet of the main window whose contents are made the first time the sheet is shown, or
// earlier when something needs them (ensure()). Start-up then makes only what the user sees; a
// sheet's adapter brings the contents it makes up to date with the state of the moment (the issue
// ranges, the user's schemes) as it makes them. Contents made while the sheet is being shown are
// shown within that showing.
#include <QObject>
#include <functional>

class QWidget;

class LazySheet : public QObject {
public:
    // build: makes the contents into `sheet` (its layout included); runs once.
    LazySheet(QWidget* sheet, std::function<void()> build);

    // Makes the contents now unless they are made (a key that acts on them, a check of start-up).
    void ensure();
    bool built() const { return built_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* sheet_;
    std::function<void()> build_;
    bool built_ = false;
};
