/*
 * Opens batch filter windows over a TMainFrm and gives them what they need from it.
 * OpenBatchFilter finds or makes a single BatchHost per main window and passes it to
 * PopM_ComAreaClick. The host reads bets, draws, schemes and analysis texts from the main window
 * at each call, so the windows see its current state. runHost packs the window's commands into
 * callbacks for a filter run, and busy_ holds the main window busy while batch windows are open.
 */
#include "app/BatchFilterWiring.h"

#include "app/BetsAdapter.h"
#include "app/MainFrm.h"
#include "bets/CastListPanel.h"
#include "analysis/NumberAnalysisTab.h"
#include "draws/Metrics.h"
#include "filter/BatchFilterFrm.h"
#include "filter/SchemeStore.h"

#include <QLineEdit>

#include <QApplication>
#include <QPushButton>

namespace {

// The batch windows' view of the main window; a QObject child of it, so it outlives them.
class BatchHost : public QObject, public BatchFilterHost {
public:
    explicit BatchHost(TMainFrm& mf) : QObject(&mf), mf_(mf) {}
    QWidget* mainWindow() override { return &mf_; }
    // Open (false) to close (true): the main window's busy state is held.
    void setMainEnabled(bool on) override
    {
        // Each false adds a guard and each true drops one. With two batch windows open there are
        // two guards, so closing the first leaves the main window busy until the second closes. A
        // true with no guard left is ignored.
        if (!on)
            busy_.push_back(std::make_unique<BusyGuard>(mf_.busyState(), BusyGuard::NoCursor));
        else if (!busy_.empty())
            busy_.pop_back();
    }
    CastItems& castItems() override { return mf_.CastBets; }
    CastHistories& castHistories() override { return mf_.Histories; }
    const DrawTables& drawTables() override { return mf_.Draws; }
    QString dialogDir() override { return mf_.AppDir; }
    std::vector<GroupMenuScheme> zoneSchemes() override
    {
        std::vector<GroupMenuScheme> out;
        // Without a scheme store the menu simply gets no zone schemes.
        if (!mf_.Schemes)
            return out;
        const ComAreaFilterList& l = mf_.Schemes->ComAreaFilters;
        for (size_t i = 1; i < l.size(); ++i) {
            GroupMenuScheme s{l[i].Name, {}, {}, {}};
            // At most ten areas are read, so a count of 12 gives 10 items; a count of 0 or less
            // gives a scheme with no items.
            for (int z = 1; z <= std::min(l[i].AreaCount, 10); ++z)
                s.items.push_back({l[i].AreaName[size_t(z)], l[i].AreaNos[size_t(z)]});
            out.push_back(s);
        }
        return out;
    }
    std::vector<GroupMenuScheme> matrixSchemes() override
    {
        std::vector<GroupMenuScheme> out;
        if (!mf_.Schemes)
            return out;
        const HLTFilterList& l = mf_.Schemes->HLTFilters;
        for (size_t i = 1; i < l.size(); ++i) {
            const HLTFilter& m = l[i];
            GroupMenuScheme s{m.Name, {}, {}, {}};
            // Turns the number-to-row table round into a list of numbers per row. If Row[7] and
            // Row[8] are 2, both numbers go under 第2行; a number whose row lies outside 1 to
            // RowCount appears in no row.
            for (int r = 1; r <= m.RowCount; ++r)
                s.rows.push_back({QStringLiteral("第%1行").arg(r), NumbersWhere([&](int n) { return m.Row[size_t(n)] == r; })});
            for (int c = 1; c <= m.ColCount; ++c)
                s.columns.push_back({QStringLiteral("第%1列").arg(c), NumbersWhere([&](int n) { return m.Col[size_t(n)] == c; })});
            out.push_back(s);
        }
        return out;
    }
    std::array<QString, 3> hotColdTexts() override
    {
        // The page and all three edits must exist; if one is missing, the base class answers for
        // all three, so the texts never come from mixed sources.
        if (NumberAnalysisTab* a = mf_.AnalysisPage)
            if (a->ED_analysis_hot1 && a->ED_analysis_hot2 && a->ED_analysis_hot3)
                return {a->ED_analysis_hot1->text(), a->ED_analysis_hot2->text(), a->ED_analysis_hot3->text()};
        return BatchFilterHost::hotColdTexts();
    }
    QString frequencyPeriodText() override
    {
        if (NumberAnalysisTab* a = mf_.AnalysisPage)
            if (a->ed_analysis_frq)
                return a->ed_analysis_frq->text();
        return BatchFilterHost::frequencyPeriodText();
    }
    FilterRunHost runHost() override
    {
        // The callbacks capture the main window itself through this reference, not the local name,
        // so they stay valid after runHost returns, for as long as the window lives.
        TMainFrm& m = mf_;
        FilterRunHost host;
        host.AppDir = m.AppDir;
        host.setStatus = [&m](const QString& t) { m.setStatus(t); };
        // Qt stacks override cursors, so every call with true needs a matching one with false, or
        // the wait cursor stays.
        host.setBusyCursor = [](bool on) {
            if (on)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        };
        // Pending events are handled in the middle of a run, so other handlers of the program can
        // run before the filter has finished.
        host.processEvents = [] { QApplication::processEvents(); };
        host.ShowCastList = [&m] { m.showCastList(); };
        host.disableFilterButton = [&m] { m.bets().setFilterEnabled(false); };
        host.disableListCommands = [&m] {
            m.bets().setFilterEnabled(false);
            m.bets().castPanel()->Btn_Shrin->setEnabled(false);
            m.bets().setCopyEnabled(false);
            m.bets().castPanel()->actCopy->setEnabled(false);
        };
        host.enableUndoButton = [&m] { m.bets().setUndoEnabled(true); };
        host.conditionText = [&m] { return m.bets().conditionText(); };
        return host;
    }

private:
    TMainFrm& mf_;
    std::vector<std::unique_ptr<BusyGuard>> busy_;
};

}  // namespace

TComAreaFilterFrm* OpenBatchFilter(TMainFrm& mf)
{
    const QString name = QStringLiteral("batchFilterHost");
    // BatchHost has no Q_OBJECT, so it is looked up as a plain QObject by name and then narrowed
    // by the cast. Reusing it matters: the guards in busy_ are counted across all batch windows.
    auto* host = dynamic_cast<BatchHost*>(mf.findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    if (!host) {
        host = new BatchHost(mf);
        host->setObjectName(name);
    }
    return PopM_ComAreaClick(*host);
}

void TMainFrm::openBatchFilter()
{
    OpenBatchFilter(*this);
}
