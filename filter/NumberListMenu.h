#pragma once
// The number-list popup menu PM_1 of the red selection memo and the number-list edits: copy,
// paste, and ready-made lists of reds (hot, warm, cold, the neighbours of the last draw, the most,
// middle and least frequent reds) and the group submenus built at start-up from the zone schemes,
// the matrix schemes, equal zones and remainder classes.
//
// Every list is numbers without leading zeros separated by single blanks.
#include "draws/DrawTables.h"
#include "filter/UserSchemes.h"
#include "platform/StatusFn.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QMenu;
class QWidget;

// Hot (cls 2), warm (0) or cold (1) reds after the last draw, ascending.
QString HotColdList(const DrawTables& tables, int cls, int h1, int h2, int h3);
// The neighbours of the last draw's reds: 左斜边号, 右斜边号, 斜边号, 孤码.
QString LeftSlantList(const DrawTables& tables);
QString RightSlantList(const DrawTables& tables);
QString SlantList(const DrawTables& tables);
QString LonelyList(const DrawTables& tables);
// Frequency ranks 1–11 (part 0), 12–22 (1) or 23–33 (2) over the last N draws; nullopt when the
// issue count text is not an integer.
std::optional<QString> FrequencyList(const DrawTables& tables, const QString& issuesText, int part);

// One group item (a caption and its list) or a submenu (a caption and its children).
struct GroupMenuItem {
    QString caption;
    QString list;
    std::vector<GroupMenuItem> children;
};
// The four group submenus 自定区间, 行列图, 自动区间, 自动余数, in that order.
std::vector<GroupMenuItem> BuildGroupMenus(const ComAreaFilterList& ComAreaFilters, const HLTFilterList& HLTFilters);

// What the menu reads when an item is clicked. The shell fills every member (app/FilterAdapter);
// `tables` must be set. A source without the others (a test's) reads the hot/cold settings as 0,
// answers the frequency items with the warning on an unreadable issue count, and shows no hint.
// A hot/cold setting that is set but not an integer (empty, for one) stops 粘贴热号/温号/冷号
// with the conversion error (AppError, shown by the catcher); the target is left as it was.
struct NumberListSource {
    std::function<const DrawTables&()> tables;
    std::function<QString()> hot1, hot2, hot3;    // the hot/cold settings
    std::function<QString()> frequencyIssues;     // the issue count of the frequency ranks
    StatusFn status;                              // panel 0 of the status bar
    std::vector<GroupMenuItem> groups;            // built once at start-up
};

// Builds PM_1 for a target: `copy` and `paste` act on the target, `put` replaces its text with a
// list (memo: the whole text; edit: its text), `hotColdLeadingBlank` puts a blank before the
// hot/warm/cold lists (the edits do, the memo does not).
QMenu* MakeNumberListMenu(const NumberListSource& source, QWidget* parent, const std::function<void()>& copy,
                          const std::function<void()>& paste, const std::function<void(const QString&)>& put,
                          bool hotColdLeadingBlank);

// Gives a number-list edit PM_1 as its context menu (opened as a popup child of the edit, freed
// when it closes): copy and paste act on the edit, a list replaces its text, the hot/warm/cold
// lists with a leading blank. The source is read at each opening.
void AttachNumberListMenu(QLineEdit* edit, std::function<const NumberListSource&()> source);
