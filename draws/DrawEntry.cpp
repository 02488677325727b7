/*
 * Checks the texts typed for one draw in a fixed order and returns the first failure with its
 * message, caption and the edit to focus; std::nullopt means every check passed.
 */
#include "draws/DrawEntry.h"

namespace {

// Gives -1 for text toInt refuses, such as an empty, non-numeric or overflowing one; -1 lies
// outside each range tested below, so callers need no separate flag.
int numberOf(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : -1;
}

} // namespace

std::optional<EntryProblem> CheckDrawEntry(const QString& issue, const std::array<QString, 8>& fields)
{
    const QString corvane = QStringLiteral("Corvane");
    const int issueNumber = numberOf(issue);
    // The length test also turns away padded text such as " 2005001", which toInt alone would
    // accept.
    if (issue.size() != 7 || issueNumber < 1000000 || issueNumber > 9999999)
        return EntryProblem{QStringLiteral("期号有误，请输入完整!例如2005001"), corvane, 0};
    for (int f = 1; f <= 7; ++f)
        if (fields[f].isEmpty())
            return EntryProblem{QStringLiteral("开奖号码不能为空!"), corvane, f};
    for (int i = 1; i <= 5; ++i) {
        for (int j = i + 1; j <= 6; ++j) {
            if (fields[i] != fields[j])
                continue;
            // With i = 5 the inner loop has only j = 6, so the message can name both balls.
            if (i == 5)
                return EntryProblem{QStringLiteral("红球5与红球6重复，请检查!"), QString(), 6};
            return EntryProblem{QStringLiteral("红球%1与后续红球重复，请检查!").arg(i), QString(), i};
        }
    }
    const int blue = numberOf(fields[7]);
    if (blue < 1 || blue > 16)
        return EntryProblem{QStringLiteral("蓝色球超出1—16，请检查!"), QString(), 7};
    for (int i = 1; i <= 6; ++i) {
        const int red = numberOf(fields[i]);
        if (red < 1 || red > 33)
            return EntryProblem{QStringLiteral("红球%1超出1—33，请检查!").arg(i), QString(), i};
    }
    return std::nullopt;
}

QString ProposedIssue(const QStringList& issues)
{
    if (issues.isEmpty())
        return QStringLiteral("2005");
    return QString::number(issues.last().toLongLong() + 1);
}
