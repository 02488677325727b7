/*
 * Finds, appends, shows and hides runs of neighbouring grid columns, where a run starts at the
 * column whose title matches the spec's key. showGroup is the main path: it looks the group up,
 * reveals or appends it, then lets the spec's fill callback work on it, reporting through optional
 * hooks. No state is kept here; the column titles are what tells a later call that a group already
 * exists.
 */
#include "bets/ColumnGroups.h"

namespace ColumnGroups {

QColor parityColor(int col)
{
    return (col % 2 != 0) ? tcolor(0xF9EBCE) : tcolor(0xF4DCA8);
}

QColor slotColor(int col)
{
    return (col % 2 != 0) ? tcolor(0xD3FAE7) : tcolor(0xB0F4C8);
}

int findGroup(const GridModel& grid, const QString& title, int fromCol)
{
    // A negative fromCol searches from column 0; one past the last column gives -1.
    for (int c = std::max(0, fromCol); c < grid.colCount(); ++c)
        if (grid.columnTitle(c) == title)
            return c;
    return -1;
}

int findGroupContaining(const GridModel& grid, const QString& part, int fromCol)
{
    for (int c = std::max(0, fromCol); c < grid.colCount(); ++c)
        if (grid.columnTitle(c).contains(part))
            return c;
    return -1;
}

int appendGroup(GridModel& grid, const std::vector<ColumnSpec>& columns)
{
    GridModel::UpdateGuard guard(grid);
    const int first = grid.colCount();
    for (const ColumnSpec& spec : columns) {
        const int c = grid.appendColumn(spec.title);
        grid.setColumnWidth(c, spec.width);
        // Parity and Slot go by the grid index, not the place in the group: three columns appended
        // at 7 are coloured odd, even, odd.
        switch (spec.rule) {
        case ColorRule::Parity: grid.setColumnColor(c, parityColor(c)); break;
        case ColorRule::Slot: grid.setColumnColor(c, slotColor(c)); break;
        case ColorRule::Fixed: grid.setColumnColor(c, spec.color); break;
        }
        if (spec.fontColor.isValid())
            grid.setColumnFontColor(c, spec.fontColor);
        grid.setColumnAlignment(c, Qt::AlignCenter);
    }
    return first;
}

void setGroupVisible(GridModel& grid, int first, int count, bool visible)
{
    GridModel::UpdateGuard guard(grid);
    // Indexes outside the grid are skipped: with 10 columns, first 8 and count 4 touch only 8 and
    // 9.
    for (int c = first; c < first + count; ++c)
        if (c >= 0 && c < grid.colCount())
            grid.setColumnVisible(c, visible);
}

namespace {
int findSpec(const GridModel& grid, const GroupSpec& spec)
{
    return spec.byPart ? findGroupContaining(grid, spec.key, spec.searchFrom) : findGroup(grid, spec.key, spec.searchFrom);
}
void say(const GroupHooks& hooks, const QString& text)
{
    // A null text means no message, while an empty but non-null one still reaches the hook.
    if (hooks.status && !text.isNull())
        hooks.status(text);
}
// Locks the option pages for its life.
class PageLock {
public:
    // Keeps a reference, so the hooks must outlive the lock.
    explicit PageLock(const GroupHooks& h) : h_(h)
    {
        if (h_.pages)
            h_.pages(false);
    }
    ~PageLock()
    {
        if (h_.pages)
            h_.pages(true);
    }
    PageLock(const PageLock&) = delete;
    PageLock& operator=(const PageLock&) = delete;

private:
    const GroupHooks& h_;
};
}  // namespace

GroupOutcome showGroup(GridModel& grid, const GroupSpec& spec, const GroupHooks& hooks)
{
    const int count = static_cast<int>(spec.columns.size());
    GroupOutcome out;
    out.first = findSpec(grid, spec);
    const bool found = out.first >= 0;
    if (found) {
        setGroupVisible(grid, out.first, count, true);
        out.currentCol = out.first;
    }
    say(hooks, spec.headerText);
    // Returns before the lock is taken, so merely revealing a group never calls the pages hook.
    if (found && !spec.recomputeWhenFound) {
        if (spec.doneTextWhenShown)
            say(hooks, spec.doneText);
        return out;
    }
    PageLock lock(hooks);
    if (found)
        say(hooks, spec.renewText);
    if (!found) {
        say(hooks, spec.appendText);
        out.first = appendGroup(grid, spec.columns);
        out.appended = true;
        say(hooks, spec.appendedText);
        // With first 7 and three columns, Last gives 9; any other value than Last or First leaves
        // currentCol as it was.
        if (spec.currentAfterBuild == GroupSpec::Current::Last)
            out.currentCol = out.first + count - 1;
        else if (spec.currentAfterBuild == GroupSpec::Current::First)
            out.currentCol = out.first;
    }
    say(hooks, spec.workingText);
    QString finalText;
    {
        // The inner scope ends the guard before the closing texts are reported.
        GridModel::UpdateGuard guard(grid);
        if (spec.fill)
            finalText = spec.fill(grid, out.first);
    }
    out.computed = true;
    // A text returned by fill replaces doneText, unless fillTextFollowsDone asks for both,
    // doneText first.
    if (spec.fillTextFollowsDone || finalText.isEmpty())
        say(hooks, spec.doneText);
    if (!finalText.isEmpty())
        say(hooks, finalText);
    return out;
}

void hideGroup(GridModel& grid, const GroupSpec& spec)
{
    const int first = findSpec(grid, spec);
    if (first >= 0)
        setGroupVisible(grid, first, static_cast<int>(spec.columns.size()), false);
}

}  // namespace ColumnGroups
