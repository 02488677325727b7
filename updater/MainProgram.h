#pragma once
// Whether the main program runs: the updater replaces the program's files only once it has ended
// (step 14 of 检查更新). The main program runs
//  - when its single-instance socket (platform/Shell) takes a connection, whether the program
//    answers or not: a program that is stopped, busy or hung still holds its files; or
//  - when the X display holds a top-level window with the main window's caption (a main program
//    that runs without the socket guard, or with another runtime folder). Where no X display can
//    be reached (no DISPLAY, a Wayland or headless session) only the socket speaks.
// GUI thread; each call looks afresh.
#include <QByteArray>
#include <QString>

bool MainProgramRunning(const QString& caption);

// The X part alone, on the display named (empty: the one in DISPLAY): a window listed by the
// window manager (_NET_CLIENT_LIST) or a child of a root window whose _NET_WM_NAME (or WM_NAME)
// is the caption. False when no display can be opened.
bool X11WindowWithCaption(const QString& caption, const QByteArray& display = {});
