#pragma once
// Draw tables for the tests and benchmarks: small histories written out in a test, long made-up
// histories, and the shipped history of data/draws.txt.
#include "draws/DrawTables.h"

#include <QString>
#include <vector>

// The draw tables of these draws (ascending issue), state tables built as the program builds
// them after loading the database.
DrawTables makeTables(std::vector<BallRow> draws);

// Reads a draw text file as the build ships it: one draw a line, "2003001:10-11-12-13-26-28-11"
// (issue, six reds, blue), CR LF; empty lines are passed over. Throws AppError naming the file
// and line when the file cannot be read or a line is not a draw.
std::vector<BallRow> readDrawFile(const QString& path);

// data/draws.txt, the shipped history.
QString shippedDrawFile();

// The shipped history, read once per program, and its draw tables.
const std::vector<BallRow>& shippedDraws();
const DrawTables& shippedTables();

// n made-up draws: six different reds and a blue from a fixed pseudo-random sequence, issues
// counting up 153 a year from 2003001 (a history as long as wanted, the same every time).
std::vector<BallRow> madeUpDraws(int n);
