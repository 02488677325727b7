#include "app/ConditionCheckWiring.h"

#include "app/MainFrm.h"
#include "filter/ConditionCheckFrm.h"
#include "filter/FilterTab.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"

namespace {

// The check windows' view of the main window. Owned by the main window (a QObject child), so it
// outlives every check window, which the main window also owns.
class CheckHost : public QObject, public ConditionCheckHost {
public:
    explicit CheckHost(TMainFrm& mf) : QObject(&mf), mf_(mf) {}
    QWidget* mainWindow() override { return &mf_; }
    const DrawTables& drawTables() override { return mf_.Draws; }
    QStringList issueTexts() override { return mf_.Issues; }
    // The user's schemes by exact name, as they stand when the check runs.
    ConditionCheckSchemes schemes() override
    {
        if (!mf_.Schemes)
            return {};
        return CheckSchemesFrom(mf_.Schemes->HLTFilters, mf_.Schemes->ComAreaFilters);
    }
    QString dialogDir() override { return mf_.AppDir; }

private:
    TMainFrm& mf_;
};

}  // namespace

void ComposeConditionCheck(TMainFrm& mf)
{
    auto* host = new CheckHost(mf);
    QObject::connect(mf.FilterPage, &FilterTab::filterCheckRequested, &mf,
                     [host] { guarded([host] { Btn_filterChkClick(*host); }); });
}
