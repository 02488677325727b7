#pragma once
// What the charts folder's tabs and windows need from the main window: the shared base alone
// (the draw tables, the start-up flag, the status text and the owner of the secondary windows).
// The shell implements it (app/ChartsAdapter); tests use a fake host. GUI thread only.
#include "draws/ShellHost.h"

class ChartsHost : public ShellHost {
};
