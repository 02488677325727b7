#pragma once
// The batch-filter file (批量过滤条件): INI sections [F1], [F2], … without gaps, each with the
// keys 号码 (the group's two-digit reds separated by one blank) and 个数 (the allowed hit counts).
// GBK text with CRLF line ends, written whole and atomically.
#include <QString>
#include <QStringList>
#include <vector>

struct BatchFilterEntry {
    QString numbers;   // the text after "号码="
    QString counts;    // the text after "个数="
};

// The file's lines for the entries, numbered from 1, each value on its line (a line break in it
// written as a blank).
QStringList BatchFilterLines(const std::vector<BatchFilterEntry>& entries);
// Writes the file; throws AppError when it cannot be written (the old file then stays).
void WriteBatchFilterFile(const QString& path, const std::vector<BatchFilterEntry>& entries);
// Reads sections F1, F2, … and stops at the first one that lacks either key. Linear in the size
// of the file.
std::vector<BatchFilterEntry> ReadBatchFilterFile(const QString& path);
