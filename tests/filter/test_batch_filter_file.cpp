// The batch-filter file of the streak analysis: its lines, and the reader against the plain one
// it replaces on hand-edited files.
#include "filter/BatchFilterFile.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

// The reader as it was before it was made linear: every line's section looked up in a list.
std::vector<BatchFilterEntry> plainRead(const QString& path)
{
    // A slow but plain model of the reader: it gathers sections in the order they first appear,
    // then collects F1, F2 and so on until one is missing or lacks a key.
    std::vector<BatchFilterEntry> out;
    const QStringList lines = readTextLines(path);
    QString section;
    std::vector<std::pair<QString, BatchFilterEntry>> sections;
    // Section names match without regard to case, so [f1] continues [F1]. The pointer is used just
    // to test for null, so growing the vector later does no harm.
    auto find = [&sections](const QString& name) -> BatchFilterEntry* {
        for (auto& s : sections)
            if (s.first.compare(name, Qt::CaseInsensitive) == 0)
                return &s.second;
        return nullptr;
    };
    // Runs parallel to sections: the two grow together, and index i means the same section in
    // both. The flags record that 号码 and 个数 were present, which an empty value could not show.
    std::vector<std::pair<QString, std::pair<bool, bool>>> seen;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // A line such as "[F2" is no header. It holds no equals sign either, so it is skipped and
        // the keys after it still go to the section before.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (!find(section)) {
                sections.push_back({section, {}});
                seen.push_back({section, {false, false}});
            }
            continue;
        }
        const int eq = int(line.indexOf(QLatin1Char('=')));
        // Keys before the first header, or under "[ ]", belong to no section and are dropped.
        if (eq < 0 || section.isEmpty())
            continue;
        const QString key = line.left(eq).trimmed();
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].first.compare(section, Qt::CaseInsensitive) == 0) {
                if (key == QStringLiteral("号码")) {
                    // The value is all that follows the first equals sign, so "号码==6" gives "=6".
                    // Blanks at its start stay, those at its end went with the line's trim, and a
                    // repeated key overwrites the earlier value.
                    sections[i].second.numbers = line.mid(eq + 1);
                    seen[i].second.first = true;
                } else if (key == QStringLiteral("个数")) {
                    sections[i].second.counts = line.mid(eq + 1);
                    seen[i].second.second = true;
                }
            }
    }
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("F%1").arg(n);
        size_t i = 0;
        while (i < sections.size() && sections[i].first.compare(name, Qt::CaseInsensitive) != 0)
            ++i;
        // An empty value does not end the list as long as its key was there.
        if (i == sections.size() || !seen[i].second.first || !seen[i].second.second)
            break;
        out.push_back(sections[i].second);
    }
    return out;
}

bool same(const std::vector<BatchFilterEntry>& a, const std::vector<BatchFilterEntry>& b)
{
    // Must come first, since the loop indexes b by the size of a.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].numbers != b[i].numbers || a[i].counts != b[i].counts)
            return false;
    return true;
}

}   // namespace

TEST(BatchFilterFile, LinesRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.TXT");
    const std::vector<BatchFilterEntry> entries{{"01 02 03", "0 1"}, {"05 33", "6"}};
    // Sections are numbered from 1 in list order, and the reader depends on that run having no
    // gap.
    EXPECT_EQ(BatchFilterLines(entries), (QStringList{"[F1]", "号码=01 02 03", "个数=0 1", "[F2]", "号码=05 33", "个数=6"}));
    WriteBatchFilterFile(path, entries);
    EXPECT_TRUE(same(ReadBatchFilterFile(path), entries));
}

// Every value is written on its line: a line break in it is written as a blank.
TEST(BatchFilterFile, EveryValueIsWrittenAsOneLine)
{
    // The text [F2] stays inside the value, so it cannot open a section when the file is read.
    EXPECT_EQ(BatchFilterLines({{"01 02\n[F2]", "1\r\n2"}}), (QStringList{"[F1]", "号码=01 02 [F2]", "个数=1 2"}));
}

TEST(BatchFilterFile, ReaderGivesWhatThePlainReaderGave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.txt");
    std::mt19937 rng(2025);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Seven values, matching pick(7) below.
    const QString values[] = {"01 02 03", " 05 33", "0 1 ", "", "=6", "号码", "\"1\""};
    size_t read = 0;
    for (int round = 0; round < 400; ++round) {
        QStringList lines;
        if (pick(4) == 0) lines << "号码=before any section";
        const int sections = 1 + round % 12;
        for (int n = 1; n <= sections; ++n) {
            const int sn = pick(8) == 0 ? 1 + pick(sections) : n;
            QString name = QStringLiteral("F%1").arg(sn);
            if (pick(4) == 0) name = name.toLower();
            if (pick(6) == 0) name = " " + name + " ";
            // Mixes in headers with a blank name and headers without a closing bracket, which send
            // the keys below them nowhere or to the previous section.
            lines << (pick(12) == 0 ? "[ ]" : pick(12) == 0 ? "[" + name : "[" + name + "]");
            if (pick(10) != 0) lines << QString(pick(2) ? " " : "") + "号码" + (pick(2) ? " = " : "=") + values[pick(7)];
            if (pick(10) != 0) lines << "个数=" + values[pick(7)];
            if (pick(5) == 0) lines << "号码=" + values[pick(7)];   // the last one counts
            // "=x" has an empty key and "个 数" a blank inside it, so neither may set a value.
            if (pick(5) == 0) lines << "; note" << "stray" << "" << "个 数=1" << "=x";
        }
        writeText(path, lines.join(pick(3) == 0 ? "\n" : "\r\n"));
        const std::vector<BatchFilterEntry> expected = plainRead(path);
        EXPECT_TRUE(same(ReadBatchFilterFile(path), expected)) << "round " << round;
        read += expected.size();
    }
    // Two readers that both returned nothing would agree in each round; this total shows that real
    // entries were compared.
    EXPECT_GT(read, 200u);
}
