#pragma once
// The expression manager "Corvane—表达式管理": the user's named expressions, edited on the
// manager's own copy of the lists and written to UserSet/Expression.txt after every change.
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QLabel;
class FilterHost;
class HtmlView;
class SchemeStore;

class TexpressionFrm : public QWidget {
    Q_OBJECT
public:
    // Window-modal over the main window, a dialog it owns (kept above it); reads the expressions
    // into the manager's lists.
    TexpressionFrm(SchemeStore& store, FilterHost& host, QWidget* parent = nullptr);
    ~TexpressionFrm() override;

    QStringList ManagedNames, ManagedFormulas;

    void Btn_SaveClick();
    void Btn_OKClick();
    void SB_DeleteClick();
    void SP_ClearClick();
    void SP_TopClick();
    void SP_UPClick();
    void SP_downClick();
    void SP_BottomClick();
    void ListBox1DblClick();
    // A token button: appends its text (or empties the formula for 清除).
    void appendToken(const QString& token);

    static QString helpText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QListWidget* ListBox1 = nullptr;
    QLineEdit* Ed_Expression = nullptr;
    QLineEdit* Ed_Name = nullptr;
    HtmlView* Memo1 = nullptr;   // the help, its ①…⑥ and ⑴…⑹ as tall as its text
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;

    void refreshList(int select = -1);
    void save();
    int firstSelected() const;
    void moveTo(int from, int to);

    SchemeStore& store_;
    FilterHost& host_;
    bool closed_ = false;
};
