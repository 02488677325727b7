#pragma once
// Small fixtures of the filter tests: three draws and the 28 bets of reds 01–08 with blue 01.
#include "draws/DrawTables.h"
#include "bets/CastItems.h"

#include <QFile>
#include <algorithm>
#include <vector>

namespace filterfix {

// 2024001: 01 02 03 04 05 06 + 01; 2024002: 03 09 15 21 27 33 + 02; 2024003: 02 04 07 08 20 30 + 03.
// After the last draw the reds 2, 4, 7, 8, 20, 30 have omission 0, 3 9 15 21 27 33 omission 1,
// 1 5 6 omission 2, every other red 3.
inline DrawTables threeDraws()
{
    DrawTables t;
    t.Balls = {BallRow{2024001, 1, 2, 3, 4, 5, 6, 1}, BallRow{2024002, 3, 9, 15, 21, 27, 33, 2},
               BallRow{2024003, 2, 4, 7, 8, 20, 30, 3}};
    BuildStateTables(t);
    return t;
}

// The shipped draw history (data/draws.txt, "2003001:10-11-12-13-26-28-11" per line) with its
// state tables; empty when the file cannot be read.
inline DrawTables shippedHistory()
{
    DrawTables t;
    QFile f(QStringLiteral(TEST_DATA_DIR "/draws.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return t;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split(':');
        const QList<QByteArray> nums = parts[1].split('-');
        BallRow row{parts[0].toInt()};
        for (int k = 0; k < 7; ++k)
            row[size_t(k + 1)] = nums[k].toInt();
        t.Balls.push_back(row);
    }
    BuildStateTables(t);
    return t;
}

inline Bet bet(std::initializer_list<int> reds, int blue = 1) { return Bet::make(reds, blue); }

// The 28 bets of six reds out of 01–08 (ascending), blue 01, in lexicographic order.
inline std::vector<Bet> bets28()
{
    std::vector<Bet> out;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) {
            // the bet without a and b
            std::vector<int> r;
            for (int n = 1; n <= 8; ++n)
                if (n != a && n != b)
                    r.push_back(n);
            Bet x;
            for (int k = 0; k < 6; ++k)
                x.reds[size_t(k)] = uint8_t(r[size_t(k)]);
            x.blue = 1;
            out.push_back(x);
        }
    return out;
}

}  // namespace filterfix
