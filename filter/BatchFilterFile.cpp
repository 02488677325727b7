#include "filter/BatchFilterFile.h"

#include "platform/TextFile.h"

QStringList BatchFilterLines(const std::vector<BatchFilterEntry>& entries)
{
    QStringList lines;
    int n = 0;
    for (const BatchFilterEntry& e : entries) {
        ++n;
        lines << QStringLiteral("[F%1]").arg(n) << QStringLiteral("号码=") + e.numbers
              << QStringLiteral("个数=") + e.counts;
    }
    return lines;
}

void WriteBatchFilterFile(const QString& path, const std::vector<BatchFilterEntry>& entries)
{
    writeTextLines(path, BatchFilterLines(entries));
}

std::vector<BatchFilterEntry> ReadBatchFilterFile(const QString& path)
{
    std::vector<BatchFilterEntry> out;
    const QStringList lines = readTextLines(path);
    QString section;
    std::vector<std::pair<QString, BatchFilterEntry>> sections;
    auto find = [&sections](const QString& name) -> BatchFilterEntry* {
        for (auto& s : sections)
            if (s.first.compare(name, Qt::CaseInsensitive) == 0)
                return &s.second;
        return nullptr;
    };
    std::vector<std::pair<QString, std::pair<bool, bool>>> seen;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (!find(section)) {
                sections.push_back({section, {}});
                seen.push_back({section, {false, false}});
            }
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || section.isEmpty())
            continue;
        const QString key = line.left(eq).trimmed();
        for (size_t i = 0; i < sections.size(); ++i)
            if (sections[i].first.compare(section, Qt::CaseInsensitive) == 0) {
                if (key == QStringLiteral("号码")) {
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
        if (i == sections.size() || !seen[i].second.first || !seen[i].second.second)
            break;
        out.push_back(sections[i].second);
    }
    return out;
}
