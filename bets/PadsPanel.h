#pragma once
// The number pads of the first tab: 33 red and 16 blue panels, the group toggles, the two
// selection memos and the info line. 投注 and the selection-file buttons stand in the filter
// tab's button column and call in here; whether 投注 may be used is told by castEnabledChanged.
// The selection itself lives in `Selection`; the panels only show it. The controls are the
// panel's own: tests find them by their object names (GB_RedBalls, PN_SR_All, Memo_SelectRed …)
// and a pad's ball by its number on the pad.
#include "bets/Selection.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

class FileDialogState;
class QButtonGroup;
class QGroupBox;
class QMenu;
class QPlainTextEdit;

// A small clickable panel (the pad balls and the group toggles).
class BallPanel : public QLabel {
    Q_OBJECT
public:
    BallPanel(const QString& caption, int tag, QWidget* parent);
    int Tag;
    // Background, text colour, weight and size of the panel.
    void setLook(const QColor& back, const QColor& font, bool bold, int pointSize);
    QColor background() const { return back_; }
    QColor fontColor() const { return fontColor_; }
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QColor back_, fontColor_;
    bool bold_ = false;
    int pointSize_ = 0;
};

class TPadsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPadsPanel(QWidget* parent = nullptr);

    PadSelection Selection;
    int castType() const;   // the checked item of RG_CastType 投注类型, 0..5

    void ArrangeBallPad(int type);
    void N7x51Click(int tag);
    void BallPanelClick(BallPanel* panel);
    void UpdateSelectionInfo();
    void GroupToggleClick(bool redPad, int which);
    void InvertClick(bool redPad);
    // Enter in a memo: true when the key was used (numbers were read).
    bool MemoEnter(bool redPad);
    // The selected-numbers file, through the main window's save and open dialogs.
    void Menu_SelectedBallSaveClick(FileDialogState& dialogs);
    void Menu_SelectedBallLoadClick(FileDialogState& dialogs);
    // Pick-row clicks of the distribution grids select or unselect a pad number.
    void SetRed(int n, bool selected);
    void SetBlue(int b, bool selected);
    // What the number-list popup PM_1 of Memo_SelectRed does to the memo: 复制, 粘贴, and a list of
    // numbers put in place of its text.
    void copyRedMemo();
    void pasteRedMemo();
    void setRedMemoText(const QString& text);

signals:
    // The selection changed (UpdateSelectionInfo): the pick rows of the distribution grids mark it.
    void selectionChanged(const PadSelection& selection);
    // N7x51Click: the user chose pad layout `type` (0..4) in PM_RedBall.
    void layoutChosen(int type);
    // Btn_MasterClick: 矩阵公式 was clicked (the shell opens the covering-design manager).
    void masterManagerRequested();
    // UpdateSelectionInfo: whether the selection makes at least one bet, so 投注 can be used.
    void castEnabledChanged(bool enabled);
    // A right click in Memo_SelectRed: the shell shows the number-list popup PM_1 at `globalPos`.
    void redMemoMenuRequested(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintPanels();

    std::array<BallPanel*, 34> RedBallPanels{};   // [1..33]
    std::array<BallPanel*, 17> BlueBallPanels{};  // [1..16]
    QGroupBox* GB_RedBalls = nullptr;
    QGroupBox* GB_BlueBalls = nullptr;
    QPlainTextEdit* Memo_SelectRed = nullptr;
    QPlainTextEdit* Memo_SelectBlue = nullptr;
    QLabel* PN_info = nullptr;
    QButtonGroup* RG_CastType = nullptr;   // 投注类型, items 0..5
    QMenu* PM_RedBall = nullptr;
    // Group toggles: [0] 全 [1] 奇 [2] 偶 [3] 质 [4] 合 [5] 反
    std::array<BallPanel*, 6> RedToggles{};
    std::array<BallPanel*, 6> BlueToggles{};
    std::array<bool, 5> RedToggleOn{};
    std::array<bool, 5> BlueToggleOn{};
};
