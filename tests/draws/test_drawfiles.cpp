// The draw text line: writing, the fixed columns read back, the check of a whole file, the
// page lines of the online import; and the loader's one row per issue.
#include "draws/DrawFiles.h"
#include "draws/DrawStore.h"
#include "draws_host_fixture.h"

#include <gtest/gtest.h>

// Each test feeds literal lines or rows to one step of the draw path and compares the outcome with
// a BallRow, eight ints in the order issue, six reds, blue. Text goes through the writer, the
// fixed-column reader, the whole-file check and the looser page reader. The last two tests seed a
// FakeDrawsHost with rows and look at what loading and storing make of repeated issues. Reds are
// kept in the order given throughout, never sorted.
TEST(DrawLine, WritesTwoDigitFieldsInGivenOrder)
{
    EXPECT_EQ(DrawLineText({2004088, 2, 10, 19, 22, 24, 32, 14}), "2004088:02-10-19-22-24-32-14");
    EXPECT_EQ(DrawLineText({2004088, 32, 2, 24, 10, 22, 19, 1}), "2004088:32-02-24-10-22-19-01");
}

// Only the digit positions count: a space separates as well as a colon or dash, and text after the
// blue is ignored. A digit position holding something else, as in 0x, refuses the line.
TEST(DrawLine, ReadsFixedColumns)
{
    struct Case {
        const char* line;
        bool ok;
        BallRow row;
    };
    const Case cases[] = {
        {"2004088:02-10-19-22-24-32-14", true, {2004088, 2, 10, 19, 22, 24, 32, 14}},
        {"2004088 02 10 19 22 24 32 14", true, {2004088, 2, 10, 19, 22, 24, 32, 14}},
        {"2004088:02-10-19-22-24-32-14 trailing text", true, {2004088, 2, 10, 19, 22, 24, 32, 14}},
        {"2004088:32-02-24-10-22-19-01", true, {2004088, 32, 2, 24, 10, 22, 19, 1}},
        {"2004088:2-10-19-22-24-32-14", false, {}},    // one-digit red shifts the columns
        {"", false, {}},
        {"2005001:01-02-03-04-05-06", false, {}},      // no blue
        {"2004088:0x-10-19-22-24-32-14", false, {}},
    };
    for (const Case& c : cases) {
        BallRow row{};
        EXPECT_EQ(ReadDrawLine(QString::fromLatin1(c.line), row), c.ok) << c.line;
        // The row is compared only after a success, so nothing is promised about its contents when
        // the reader returns false.
        if (c.ok) {
            EXPECT_EQ(row, c.row) << c.line;
        }
    }
}

// Lines are counted from 1, and 0 goes with None. A blank line is a Format problem, not skipped,
// so the bad line in the second case is 2. Numbers means the columns could be read but a red is
// outside 1 to 33 or repeated, or the blue is outside 1 to 16. Seven digits are not enough for an
// issue: 0000123 fails as Format.
TEST(DrawFileCheck, FirstBadLineAndItsKind)
{
    struct Case {
        QStringList lines;
        DrawFileCheck::Problem problem;
        int line;
    };
    const Case cases[] = {
        {{"2005001:01-02-03-04-05-06-07", "2005002:01-02-03-04-05-06-16"}, DrawFileCheck::None, 0},
        {{"2005001:01-02-03-04-05-06-07", "", "2005002:01-02-03-04-05-06-16"}, DrawFileCheck::Format, 2},
        {{"2005001:01-02-03-04-05-06-17"}, DrawFileCheck::Numbers, 1},
        {{"2005001:01-02-03-04-05-05-07"}, DrawFileCheck::Numbers, 1},
        {{"2005001:00-02-03-04-05-06-07"}, DrawFileCheck::Numbers, 1},
        {{"2005001:01-02-03-04-05-34-07"}, DrawFileCheck::Numbers, 1},
        {{"2005001:01-02-03-04-05-06-07", "0000123:01-02-03-04-05-06-07"}, DrawFileCheck::Format, 2},
        {{}, DrawFileCheck::None, 0},
    };
    for (const Case& c : cases) {
        const DrawFileCheck check = CheckDrawFileLines(c.lines);
        EXPECT_EQ(check.problem, c.problem) << c.lines.join('|').toStdString();
        EXPECT_EQ(check.line, c.line) << c.lines.join('|').toStdString();
        // A good file gives one row per line; a bad one gives no rows at all, not even those
        // before the bad line.
        if (c.problem == DrawFileCheck::None)
            EXPECT_EQ(check.rows.size(), static_cast<size_t>(c.lines.size()));
        else
            EXPECT_TRUE(check.rows.empty());
    }
}

// Runs of digits are taken whatever stands between them, so the one-digit 3 that the fixed-column
// reader would refuse is accepted here. The first eight runs make the row and later ones, such as
// 99, are dropped. An issue too long for an int or too short, like 123, refuses the line.
TEST(PageDrawLine, DigitRunsAndTheAcceptanceRule)
{
    struct Case {
        const char* line;
        bool ok;
        BallRow row;
    };
    const Case cases[] = {
        {"2026119:03-08-15-21-27-33-09", true, {2026119, 3, 8, 15, 21, 27, 33, 9}},
        {"  2026119 3,8,15,21,27,33 + 9 extra 99", true, {2026119, 3, 8, 15, 21, 27, 33, 9}},
        {"2005001:01-02-03-04-05-06", false, {}},
        {"2005001:01-02-03-04-05-06-17", false, {}},
        {"2005001:01-01-03-04-05-06-07", false, {}},
        {"99999999999:01-02-03-04-05-06-07", false, {}},
        {"123:01-02-03-04-05-06-07", false, {}},
    };
    for (const Case& c : cases) {
        BallRow row{};
        EXPECT_EQ(ReadPageDrawLine(QString::fromLatin1(c.line), row), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(row, c.row) << c.line;
        }
    }
}

TEST(DrawLoader, RepeatedIssueOfAHandEditedTableIsSkippedAndReported)
{
    // BallsKey::None lets the table hold issue 2005002 twice. Red 1 is in all three rows, so its
    // count after the last draw would be 3 instead of 2 if the repeat were counted.
    FakeDrawsHost host({{2005001, 1, 2, 3, 4, 5, 6, 7}, {2005002, 1, 2, 3, 4, 5, 6, 8}, {2005002, 1, 10, 11, 12, 13, 14, 9}},
                       BallsKey::None);
    ASSERT_EQ(host.load.tables.drawCount(), 2);
    EXPECT_EQ(host.load.issues, QStringList({"2005001", "2005002"}));
    EXPECT_EQ(host.load.skippedRows, QStringList({"2005002"}));
    // the state tables count the draw once
    EXPECT_EQ(host.load.tables.BallYL.back()[33 + 1], 2);
}

TEST(DrawStore, StoreReplacesEveryRowOfAnIssueAndIsAllOrNothing)
{
    FakeDrawsHost host({{2005001, 1, 2, 3, 4, 5, 6, 7}, {2005001, 1, 2, 3, 4, 5, 7, 7}}, BallsKey::None);
    // The result is -1 when every row was stored. Both old rows of 2005001 give way to the single
    // new one, so the replacement goes by issue, not row by row.
    EXPECT_EQ(host.db.storeDraws({{2005001, 9, 10, 11, 12, 13, 14, 1}, {2005002, 1, 2, 3, 4, 5, 6, 2}}), -1);
    EXPECT_EQ(host.stored(), (std::vector<BallRow>{{2005001, 9, 10, 11, 12, 13, 14, 1}, {2005002, 1, 2, 3, 4, 5, 6, 2}}));

    // a failing statement (a text where the primary key wants an integer) rolls everything back
    FakeDrawsHost keyed({{2005001, 1, 2, 3, 4, 5, 6, 7}});
    // The trigger lets 2005002 in and aborts on 2005003. ABORT undoes only the failing statement,
    // so the first insert disappears only if the whole batch is rolled back. The result 1 is the
    // zero-based index of the refused row.
    keyed.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON balls WHEN NEW.期号 = 2005003 BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_EQ(keyed.db.storeDraws({{2005002, 1, 2, 3, 4, 5, 6, 2}, {2005003, 1, 2, 3, 4, 5, 6, 2}}), 1);
    EXPECT_EQ(keyed.stored(), (std::vector<BallRow>{{2005001, 1, 2, 3, 4, 5, 6, 7}}));
}
