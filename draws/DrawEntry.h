#pragma once
// The checks of the draw entry window's commit, in their order, and the issue its 添加
// proposes. Plain logic: the window shows the problem's box and puts the focus on its edit.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct EntryProblem {
    QString text;
    QString caption;
    int focus = 0;   // 0 ED_termNo, 1..6 ED_Red1..ED_Red6, 7 ED_Blue
};

// fields[1..6] the red edits, fields[7] the blue edit ([0] unused). Checks, first failure wins:
// the issue is seven characters naming an issue 1000000..9999999; no number edit is empty;
// the red texts differ pairwise; the blue lies in 1..16, then each red in 1..33.
std::optional<EntryProblem> CheckDrawEntry(const QString& issue, const std::array<QString, 8>& fields);

// The issue 添加 proposes: the last issue plus one, or "2005" when there is none.
QString ProposedIssue(const QStringList& issues);
