#pragma once
// The matrix distribution view (TShowHLTFrm): how draws or bets fall on a matrix scheme, one
// small HTML table per draw or bet with its six reds marked, and a blank clickable matrix for
// picking reds on the main window's pad. Window-modal over the window it opens from (the main
// window, or the matrix-scheme manager), a dialog that window owns (kept above it); it reads the
// draws, the bet list and the pads through the filter subsystem's host.
#include "filter/MatrixPageView.h"
#include "filter/UserSchemes.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class FilterHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class QToolButton;

// The number each cell of the scheme's grid shows, row by row (RowCount × ColCount): the lowest
// red placed there, 0 for none.
std::vector<int> MatrixCellNumbers(const HLTFilter& scheme);
// The HTML of the empty scheme, one line each (header row, one line per row, closing tag).
QStringList SeedTable(const HLTFilter& scheme);
// The table of one draw or bet: the seed with a title row (`title` already formatted: the issue,
// or 第n注) and the six reds marked.
QString CreateHLT(const QStringList& seed, int colCount, const QString& title, const std::array<int, 6>& reds);
// The whole page: heading, the tables `perRow` to a row, the rule and the footer.
QString DistributionPage(const QString& heading, const QStringList& tables, int perRow);
// The footer line after the rule.
QString DistributionFooter();

class TShowHLTFrm : public QWidget {
    Q_OBJECT
public:
    // Opens on matrix scheme `scheme` (1-based) of the host's schemes; its scheme box lists them
    // as they are now. A scheme chosen in the box later is copied from the host's schemes as they
    // stand then, so a scheme saved in the editor meanwhile shows as saved.
    TShowHLTFrm(FilterHost& host, int scheme, bool betListMode, QWidget* parent = nullptr);
    ~TShowHLTFrm() override;

    const QString& page() const { return page_; }
    bool chosen(int n) const { return n >= 1 && n <= 33 && chosen_[size_t(n)]; }

    void Btn_1Click();
    void CB_SchemeChange();
    void ExtStringGrid1CellClick(int row, int col);   // data cell, 1-based
    void CheckBox1Click();

private:
    QComboBox* CB_1 = nullptr;
    QComboBox* CB_2 = nullptr;
    QComboBox* CB_Scheme = nullptr;
    QComboBox* CB_3 = nullptr;
    QToolButton* Btn_1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    MatrixPageView* WebBrowSer_1 = nullptr;   // the page, painted as a browser shows it
    QWidget* PN_SelfClick = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QTableWidget* ExtStringGrid1 = nullptr;
    QLabel* StatB_1 = nullptr;

    void initESGTable();
    void paintCell(int n);
    // A status of the refresh in StatB_1, painted at once when `now` (else now and then).
    void showProgress(const QString& text, bool now);

    FilterHost& host_;
    HLTFilter scheme_;   // a copy of the scheme shown
    bool betListMode_;
    QStringList seed_;
    QString page_;
    std::array<bool, 34> chosen_{};
    QElapsedTimer shownAt_;   // when the refresh's status was last painted
};
