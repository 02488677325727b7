#pragma once
// The next-issue statistics windows: 智能统计 (one number of the shown draw, TNextTermFrm) and
// the report window 下期概率统计 (the seven numbers, TshowNextTermFrm), with their openers.
#include "links/NextTerm.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class LinksHost;
class QComboBox;
class QLabel;
class QFrame;
class QPlainTextEdit;
class QTextEdit;
class RangeLabel;

class TNextTermFrm : public QWidget {
    Q_OBJECT
public:
    // FormCreate: the start combo holds every issue, item 0 selected, the tally cleared.
    TNextTermFrm(LinksHost& host, QWidget* owner);

    // The number counted (kind 33: a red, 16: the blue) up to the issue endTerm; LB_Title names it.
    void setNumber(int number, int kind, int32_t endTerm);
    void FormShow();                 // counts from the chosen start and writes the text
    void Label54Click(int tag);      // the range labels
    void Panel1DblClick() { close(); }

    NextTally Tally;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    LinksHost& host_;
    DrawTables draws_;   // the history as it was when the window opened

    // ---- controls ----
    QFrame* Panel1 = nullptr;
    QLabel *LB_Title = nullptr, *LB_EndTerm = nullptr;
    QTextEdit* LB_Detail = nullptr;   // the statistics text (tab-aligned, read-only)
    QComboBox* CB_StartTerm = nullptr;
    std::array<RangeLabel*, 7> RangeLabels{};
};

class TshowNextTermFrm : public QWidget {
    Q_OBJECT
public:
    TshowNextTermFrm(QWidget* owner);
    NextBallRateTable NextBallRates{};   // the sorted counts and shares of this report
    // The report's text (Me_1).
    void setReportText(const QString& text);

private:
    QPlainTextEdit* Me_1 = nullptr;
};

// After a reload of the draws (an import, an entry, a deletion): the open statistics windows
// close, since their counts and issue lists belong to the history they were opened on. The list
// holds the windows the opener keeps; it is left holding none.
void CloseNextTermWindows(std::vector<QPointer<TNextTermFrm>>& windows);

// Opens a statistics window for number k of the shown draw (1..6 the reds, 7 the blue); with no
// draw shown, the warning and nothing opens (nullptr).
TNextTermFrm* ShowNextTermStat(LinksHost& host, int k);
// The report openers: over the last n issues, from the current year's first issue, from 2003001.
TshowNextTermFrm* ShowNextTermLastN(LinksHost& host, int n);
TshowNextTermFrm* Menu_NextTermYearClick(LinksHost& host);
TshowNextTermFrm* Menu_NextTermAllClick(LinksHost& host);
