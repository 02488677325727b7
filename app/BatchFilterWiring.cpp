#include "app/BatchFilterWiring.h"

#include "app/MainFrm.h"
#include "bets/CastListPanel.h"
#include "filter/BatchFilterFrm.h"

#include <QApplication>
#include <QPushButton>

namespace {

// The batch windows' view of the main window; a QObject child of it, so it outlives them.
class BatchHost : public QObject, public BatchFilterHost {
public:
    explicit BatchHost(TMainFrm& mf) : QObject(&mf), mf_(mf) {}
    QWidget* mainWindow() override { return &mf_; }
    void setMainEnabled(bool on) override { mf_.setBusy(!on); }
    CastItems& castItems() override { return mf_.CastBets; }
    CastHistories& castHistories() override { return mf_.Histories; }
    const DrawTables& drawTables() override { return mf_.Draws; }
    QString dialogDir() override { return mf_.AppDir; }
    FilterRunHost runHost() override
    {
        TMainFrm& m = mf_;
        FilterRunHost host;
        host.AppDir = m.AppDir;
        host.setStatus = [&m](const QString& t) { m.setStatus(t); };
        host.setBusyCursor = [](bool on) {
            if (on)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            else
                QApplication::restoreOverrideCursor();
        };
        host.processEvents = [] { QApplication::processEvents(); };
        host.ShowCastList = [&m] { m.showCastList(); };
        host.disableFilterButton = [&m] { m.setFilterEnabled(false); };
        host.disableListCommands = [&m] {
            m.setFilterEnabled(false);
            m.CastPanel->Btn_Shrin->setEnabled(false);
            m.setCopyEnabled(false);
            m.CastPanel->actCopy->setEnabled(false);
        };
        host.enableUndoButton = [&m] { m.setUndoEnabled(true); };
        host.conditionText = [&m] { return m.conditionText(); };
        return host;
    }

private:
    TMainFrm& mf_;
};

}  // namespace

TComAreaFilterFrm* OpenBatchFilter(TMainFrm& mf)
{
    const QString name = QStringLiteral("batchFilterHost");
    auto* host = dynamic_cast<BatchHost*>(mf.findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    if (!host) {
        host = new BatchHost(mf);
        host->setObjectName(name);
    }
    return PopM_ComAreaClick(*host);
}
