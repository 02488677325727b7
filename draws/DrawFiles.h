#pragma once
// The draw text line ("2004088:02-10-19-22-24-32-14": the issue in columns 1-7, the six reds
// and the blue as two-digit fields in columns 9-10, 12-13, ... 27-28, any separators) and
// the checks of a whole draw text before anything of it is stored. Used by the draw file
// window (import/export) and by the online import, which reads the same lines from the
// update site's page. Plain logic: no widgets, no messages.
#include "draws/DrawTables.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class DrawDatabase;

// One draw as a line: the issue, ":", the six reds in the given order and the blue, each as
// two digits, joined by "-".
QString DrawLineText(const BallRow& row);

// Reads the fixed columns of a line into row. False when a field is not a whole number (an
// empty or short line, a one-digit red that shifts the columns); text after column 28 is
// ignored and the separator columns are not read.
bool ReadDrawLine(const QString& line, BallRow& row);

// Every stored row of table balls as a line, in ascending issue order (the export).
QStringList ExportDrawLines(DrawDatabase& db);

// The result of checking a draw file's lines: either every line is a draw (rows, one per
// line, reds in line order), or the first bad line (1-based) and what is wrong with it.
struct DrawFileCheck {
    enum Problem { None, Format, Numbers };
    Problem problem = None;
    int line = 0;                    // the bad line, 1-based
    std::array<int, 7> reds{};       // Numbers: the line's reds at [1..6], for the draw check's message
    int blue = 0;                    // Numbers: the line's blue
    std::vector<BallRow> rows;       // None: every draw, in line order
};

// Checks every line: Format for a line that cannot be read or whose issue lies outside
// 1000000..9999999; Numbers for reds outside 1..33 or repeated, or a blue outside 1..16.
DrawFileCheck CheckDrawFileLines(const QStringList& lines);

// The draw lines of the update site's page: every run of decimal digits of the line is a
// number; the first is the issue, the next six the reds, the eighth the blue, further numbers
// are ignored. False with fewer than eight numbers, a number beyond 32 bits, or a draw that
// fails the acceptance rule (IsValidDrawRow).
bool ReadPageDrawLine(const QString& line, BallRow& row);
