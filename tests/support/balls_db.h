#pragma once
// Draw databases for the tests and benchmarks: table balls as the build ships it (or unkeyed, as
// older installations kept it), filled with the given draws.
#include "data/balls_table.h"
#include "draws/DrawTables.h"

#include <QString>
#include <vector>

// Creates the SQLite file at path (its folder must exist) with table balls holding the rows in
// the given order. Throws AppError when the file cannot be made or a row cannot be stored.
void writeBallsDatabase(const QString& path, const std::vector<BallRow>& rows, BallsKey key = BallsKey::Issue);
