/*
 * Runs the open and save dialogs from one shared folder: both start in folder_, noted() moves it
 * after a confirmed choice, and only open() replaces the filters that openAsLeft() reuses.
 */
#include "platform/FileDialogState.h"

#include <QFileInfo>

FileDialogState::FileDialogState()
    // The open dialog's own filter until a command sets another: the bet lists'.
    : openFilters_{QStringLiteral("投注列表(.txt) (*.TXT *.txt)")}
{
}

FileDialogResult FileDialogState::open(const QString& title, const QStringList& filters)
{
    openFilters_ = filters;
    return openAsLeft(title);
}

FileDialogResult FileDialogState::openAsLeft(const QString& title)
{
    return noted(dialogs().openFile(title, openFilters_, 1, folder_));
}

FileDialogResult FileDialogState::save(const QString& title, const QStringList& filters, int filterIndex)
{
    return noted(dialogs().saveFile(title, filters, filterIndex, folder_, QString()));
}

FileDialogResult FileDialogState::noted(FileDialogResult r)
{
    // A cancelled dialog leaves the folder alone; accepting /a/b.txt makes it /a.
    if (r.accepted && !r.path.isEmpty())
        folder_ = QFileInfo(r.path).absolutePath();
    return r;
}
