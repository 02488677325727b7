#pragma once
// The tab sheet 号码伴随: the issue range with its range labels, the companion table ESG_Follow
// and, under the caption Label13, the strip ESG_FollowSort with the companions of one red.
// The counting is the logic of app/Companion.h.
#include "platform/GridModel.h"

#include <QWidget>
#include <array>

class QAbstractItemModel;
class QComboBox;
class QLabel;
class GridView;
class RangeLabel;
class DrawsHost;

class CompanionTab : public QWidget {
    Q_OBJECT
public:
    CompanionTab(DrawsHost& host, QWidget* parent = nullptr);

    GridModel ESG_FollowModel;       // the table ESG_Follow
    GridModel ESG_FollowSortModel;   // the strip ESG_FollowSort

    // The range boxes list the main window's one issue list.
    void setIssueModel(QAbstractItemModel* issues);
    // Both ends on the first issue (none when the list is empty).
    void rangeToFirstIssue();
    // The whole list: from the first issue to the last.
    void resetRange();

    // --- handlers ----------------------------------------------------------------
    void CB_FollowStartChange();
    void ESG_FollowCellClick(int row);
    void Label42Click(int tag);
    // Ctrl+C / Ctrl+S on ESG_Follow (its own keys and the main window's FormKeyDown).
    void ESG_FollowKeyDown(int key, Qt::KeyboardModifiers modifiers);

private:
    DrawsHost& host_;

    // --- controls ----------------------------------------------------------------
    QComboBox* CB_FollowStart = nullptr;          // issue range of the tab
    QComboBox* CB_FollowEnd = nullptr;
    std::array<RangeLabel*, 7> RangeLabels{};     // Label47, 46, 45, 44, 43, 41, 42
    GridView* ESG_Follow = nullptr;
    QLabel* Label13 = nullptr;
    GridView* ESG_FollowSort = nullptr;
};
