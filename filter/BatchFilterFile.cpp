#include "filter/BatchFilterFile.h"

#include "filter/SingleLineText.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QHash>

QStringList BatchFilterLines(const std::vector<BatchFilterEntry>& entries)
{
    QStringList lines;
    int n = 0;
    for (const BatchFilterEntry& e : entries) {
        ++n;
        // Each value on its line: a line break in it starts no key and no section.
        lines << QStringLiteral("[F%1]").arg(n) << QStringLiteral("号码=") + OneLine(e.numbers)
              << QStringLiteral("个数=") + OneLine(e.counts);
    }
    return lines;
}

void WriteBatchFilterFile(const QString& path, const std::vector<BatchFilterEntry>& entries)
{
    writeTextLines(path, BatchFilterLines(entries));
}

std::vector<BatchFilterEntry> ReadBatchFilterFile(const QString& path)
{
    // One pass over the lines. Sections are found by name without case; the keys of a section
    // that appears again go to its first appearance; a key given twice keeps its last value.
    struct Section {
        BatchFilterEntry entry;
        bool numbers = false, counts = false;
    };
    std::vector<Section> sections;
    QHash<IniName, size_t> byName;   // name, compared without case -> index in sections
    const QString kNumbers = QStringLiteral("号码"), kCounts = QStringLiteral("个数");
    constexpr size_t None = size_t(-1);
    size_t current = None;   // the section the lines belong to
    for (const QString& raw : readTextLines(path)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            auto it = byName.constFind(IniName{name});
            if (it == byName.cend()) {
                it = byName.insert(IniName{name}, sections.size());
                sections.emplace_back();
            }
            current = name.isEmpty() ? None : *it;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || current == None)
            continue;
        const QString key = line.left(eq).trimmed();
        Section& s = sections[current];
        if (key == kNumbers) {
            s.entry.numbers = line.mid(eq + 1);
            s.numbers = true;
        } else if (key == kCounts) {
            s.entry.counts = line.mid(eq + 1);
            s.counts = true;
        }
    }
    std::vector<BatchFilterEntry> out;
    for (int n = 1;; ++n) {
        const auto it = byName.constFind(IniName{QStringLiteral("F%1").arg(n)});
        if (it == byName.cend() || !sections[*it].numbers || !sections[*it].counts)
            break;
        out.push_back(sections[*it].entry);
    }
    return out;
}
