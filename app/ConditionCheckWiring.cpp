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
        ConditionCheckSchemes out;
        TMainFrm* mf = &mf_;
        out.matrix = [mf](const QString& name) -> std::optional<CheckMatrixScheme> {
            if (!mf->Schemes)
                return std::nullopt;
            const HLTFilterList& l = mf->Schemes->HLTFilters;
            for (size_t i = 1; i < l.size(); ++i)
                if (l[i].Name == name) {
                    CheckMatrixScheme m;
                    m.RowCount = l[i].RowCount;
                    m.ColCount = l[i].ColCount;
                    m.Row = l[i].Row;
                    m.Col = l[i].Col;
                    return m;
                }
            return std::nullopt;
        };
        out.zone = [mf](const QString& scheme, const QString& area) {
            CheckZoneLookup r;
            if (!mf->Schemes)
                return r;
            const ComAreaFilterList& l = mf->Schemes->ComAreaFilters;
            for (size_t i = 1; i < l.size(); ++i) {
                if (l[i].Name != scheme)
                    continue;
                r.found = CheckZoneLookup::NoArea;
                for (int z = 1; z <= 10; ++z)
                    if (l[i].AreaName[size_t(z)] == area) {
                        r.found = CheckZoneLookup::Zone;
                        r.AreaNos = l[i].AreaNos[size_t(z)];
                        return r;
                    }
                return r;
            }
            return r;
        };
        return out;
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
