#pragma once
// What the main window's open and save dialogs keep between their uses: the folder both start in
// (that of the file last confirmed in either) and the open dialog's filters (as the last command
// that set them left them). The main window owns the one FileDialogState and hands it down through
// the hosts to every file command of its own: the bet-list and selection files, the condition
// files, the grids' Ctrl+S, the condition check's "..." and 任意导入数据. Other windows' dialogs
// neither read nor change it. The dialogs go through the dialog layer (platform/Dialogs), so
// tests answer them. GUI thread only.
#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

class FileDialogState {
public:
    FileDialogState();

    // Where the next dialog starts (the program folder until a file is confirmed).
    const QString& folder() const { return folder_; }
    void setFolder(const QString& folder) { folder_ = folder; }
    // The open dialog's filters as the last command left them.
    const QStringList& openFilters() const { return openFilters_; }

    // The open dialog with these filters; they stay its filters for the next use.
    FileDialogResult open(const QString& title, const QStringList& filters);
    // The open dialog with the filters the last command left on it.
    FileDialogResult openAsLeft(const QString& title);
    // The save dialog with these filters, the filterIndex-th chosen (1-based).
    FileDialogResult save(const QString& title, const QStringList& filters, int filterIndex = 1);

private:
    FileDialogResult noted(FileDialogResult r);

    QString folder_;
    QStringList openFilters_;
};
