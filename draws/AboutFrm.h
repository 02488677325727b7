#pragma once
// The about window (TaboutFrm): product name, the program's version and the maker's support
// contacts (version history page, e-mail, instant-messenger contact page; build settings).
// Window-modal over the main window: the main window takes no input while it is open.
#include <QDialog>

class QLabel;
class QPushButton;

class TaboutFrm : public QDialog {
    Q_OBJECT
public:
    explicit TaboutFrm(QWidget* owner);

    QLabel* img1 = nullptr;
    QLabel* LB_Name = nullptr;
    QLabel* LB_Ver = nullptr;
    QLabel* LB_Support = nullptr;
    QLabel* LB_Mail = nullptr;
    QLabel* LB_QQ = nullptr;
    QPushButton* Btn_OK = nullptr;

    void LB_VerClick();
    void LB_MailClick();
    void LB_QQClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Menu_HelpAboutClick: a new about window, shown window-modal over the owner.
TaboutFrm* OpenAboutWindow(QWidget* owner);
