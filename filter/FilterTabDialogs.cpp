// The filter tab's boxes and dialogs.
#include "filter/FilterTabDialogs.h"

#include "filter/FilterModel.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogState.h"

#include <QFileInfo>

// Connects the filter logic to the screen: the logic hands back outcomes with optional notices,
// and the functions here show them. Both file commands return false on a cancelled dialog or an
// empty path, before the model or a file is touched. The settings reading is consumed by the move,
// with showNotice passed along to display its messages.
FilterSettings ApplyFilterSettingsReading(FilterModel& model, FilterSettingsReading reading)
{
    return ApplyFilterSettingsReading(model, std::move(reading), showNotice);
}

bool SaveConditionsWithDialogs(const FilterModel& model, FileDialogState& dialogs)
{
    const FileDialogResult r = dialogs.save(QStringLiteral("保存过滤条件"), {QStringLiteral("文本文件(*.txt) (*.TXT *.txt)")});
    if (!r.accepted || r.path.isEmpty())
        return false;
    const QString name = ConditionFileName(r.path);
    // Tests the completed name, not the path as typed, so the question concerns the file that
    // would be written.
    if (QFileInfo::exists(name)) {
        const int answer = showMessage(QStringLiteral("是否覆盖已经存在的文件？"), QStringLiteral("询问"), MsgIcon::Question,
                                       BtnYes | BtnNo, BtnYes);
        if (answer != BtnYes)
            return false;
    }
    const ConditionFileOutcome saved = SaveConditionFile(model, name);
    if (saved.notice)
        showNotice(*saved.notice);
    return saved.done;
}

bool LoadConditionsWithDialogs(FilterModel& model, FileDialogState& dialogs, const StatusFn& status,
                               const std::function<void(bool)>& busy)
{
    const FileDialogResult r = dialogs.open(QStringLiteral("载入过滤条件"), {QStringLiteral("投注列表(.txt) (*.TXT *.txt)")});
    if (!r.accepted || r.path.isEmpty())
        return false;
    if (status)
        status(QStringLiteral("载入过滤条件..."));
    if (busy)
        busy(true);
    const ConditionFileOutcome loaded = LoadConditionFile(model, r.path);
    // Comes before the notice and the test of done, so a failed load also restores the pointer and
    // no box waits under the hourglass.
    if (busy)
        busy(false);
    if (!loaded.done && status)
        status(QString());   // the box says what went wrong; no status says the load still runs
    if (loaded.notice)
        showNotice(*loaded.notice);
    if (!loaded.done)
        return false;
    if (status)
        status(QStringLiteral("载入条件完成!"));
    return true;
}
