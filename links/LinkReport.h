#pragma once
// The link report (关联报告): an HTML page about the next draws of the current association
// search: the conditions used, the number of matches, counts per red, per tail, overall
// characteristics, five ratio tables, and the same for the blue. Every text that comes from the
// user (combo texts, value boxes, expression names) is HTML-escaped.
#include "links/LinkSearch.h"

#include <QString>
#include <QStringList>
#include <array>

class GridModel;

struct LinkReportBar {
    std::array<int, 7> redIndex{};      // [1..6] combo item indexes, 0 = ALL
    std::array<QString, 7> redText;     // [1..6] combo texts
    int blueIndex = 0;
    QString blueText;
    bool noPosition = false;
    LinkCondition cond1, cond2;
    QString cond1Text, cond2Text;       // texts of the kind combos
};

// The page lines for the grid's rows and the bar, or no lines and the refusal text.
QStringList LinkReportLines(const GridModel& grid, const LinkReportBar& bar, QString& refusal);
