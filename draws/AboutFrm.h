#pragma once
// The about window (TaboutFrm): product name, the program's version and the maker's support
// contacts (version history page, e-mail, instant-messenger contact page; build settings).
// A contact the build did not set is not shown; with neither e-mail nor messenger number, 技术支持
// says that none is set. Window-modal over the main window: the main window takes no input while
// it is open.
#include <QDialog>
#include <QString>

// The maker's pages and contacts the about window shows (empty: not set).
struct MakerContacts {
    QString historyUrl;   // version history page
    QString mail;         // support e-mail address
    QString qq;           // support messenger number
    QString qqContact;    // messenger contact page, %1 standing for the number
    // As the build set them.
    static MakerContacts built();
};

class QLabel;
class QPushButton;

class TaboutFrm : public QDialog {
    Q_OBJECT
public:
    explicit TaboutFrm(QWidget* owner, const MakerContacts& contacts = MakerContacts::built());

    void LB_VerClick();
    void LB_MailClick();
    void LB_QQClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MakerContacts contacts_;

    // --- controls ----------------------------------------------------------------
    QLabel* img1 = nullptr;
    QLabel* LB_Name = nullptr;
    QLabel* LB_Ver = nullptr;
    QLabel* LB_Support = nullptr;
    QLabel* LB_Mail = nullptr;
    QLabel* LB_QQ = nullptr;
    QPushButton* Btn_OK = nullptr;
};

// Menu_HelpAboutClick: a new about window, shown window-modal over the owner.
TaboutFrm* OpenAboutWindow(QWidget* owner);
