#pragma once
// Fontconfig, on which Qt's font database stands on Linux, reads its configuration files and font
// caches the first time a font is looked up, and the first text a window measures waits for it.
// The entry has it read by a background job (platform/BackgroundJob.h) started before the
// application object, so the read runs beside the connection to the display and the making of
// the application object, and waits for the job before the window's first text (a look-up begun
// sooner would read the same files a second time beside it). Nothing here throws or shows.

// Reads fontconfig's default configuration (FcInit); Qt's font database then finds it read.
// Any thread.
void LoadFontConfig();
