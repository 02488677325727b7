// The text of the filter tab's single-line edits: line breaks as blanks, and the length limit
// held for whatever the user enters.
#include "filter/SingleLineText.h"

#include <gtest/gtest.h>

namespace {

TEST(SingleLineText, EachLineBreakBecomesOneBlank)
{
    struct Case {
        const char* text;
        int pos;
        const char* line;
        int linePos;
    };
    const Case cases[] = {
        {"01 05 12\n17 23", 14, "01 05 12 17 23", 14},
        {"01 05 12\r\n17 23", 15, "01 05 12 17 23", 14},   // CR LF is one break
        {"a\rb", 1, "a b", 1},
        {"\r\n[红球和值]\r\n启用=Yes", 16, " [红球和值] 启用=Yes", 14},
        {"a\r\n\r\nb", 2, "a  b", 2},   // the place between the CR and the LF of the first pair
        {"a\n\nb", 4, "a  b", 4},
        {"no break", 3, "no break", 3},
        {"", 0, "", 0},
    };
    for (const Case& c : cases) {
        int pos = c.pos;
        EXPECT_EQ(OneLine(QString::fromUtf8(c.text), &pos), QString::fromUtf8(c.line)) << c.text;
        EXPECT_EQ(pos, c.linePos) << c.text;
        EXPECT_EQ(OneLine(QString::fromUtf8(c.text)), QString::fromUtf8(c.line)) << c.text;
    }
}

TEST(SingleLineText, WhatTheUserEntersStopsAtTheLimit)
{
    struct Case {
        const char* what;
        const char* before;
        const char* after;   // the text the edit would hold
        int pos;             // the cursor after what was entered
        int limit;
        const char* kept;
        int keptPos;
    };
    const Case cases[] = {
        {"paste into an empty edit", "", "12345x", 6, 3, "123", 3},
        {"paste at the end", "1", "12345", 5, 3, "123", 3},
        {"paste at the start", "9", "12349", 4, 3, "129", 2},
        {"paste over a selection", "123", "1453", 3, 3, "143", 2},
        {"paste of the text's own digits", "12", "1212", 3, 3, "122", 2},
        {"the edit is full", "123", "1234", 4, 3, "123", 3},
        {"within the limit", "1", "12", 2, 3, "12", 2},
        {"no limit", "", "12345", 5, 0, "12345", 5},
        {"a loaded text longer than the limit, shortened", "9999", "999", 3, 1, "999", 3},
        {"a loaded text longer than the limit, grown", "99", "995", 3, 1, "99", 2},
        {"a cursor that does not follow the entry", "ab", "axyb", 0, 3, "axb", 2},
    };
    for (const Case& c : cases) {
        int pos = c.pos;
        EXPECT_EQ(KeepLengthLimit(c.before, c.after, pos, c.limit), QString::fromUtf8(c.kept)) << c.what;
        EXPECT_EQ(pos, c.keptPos) << c.what;
    }
}

}   // namespace
