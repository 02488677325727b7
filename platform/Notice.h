#pragma once
// A message that logic hands back to its window instead of showing it: the text, the caption
// and the icon of the box the window shows through the dialog layer (Dialogs.h, showNotice).
// Logic files include this header, never Dialogs.h: they find, their windows show.
#include <QString>

enum class MsgIcon { None, Information, Warning, Error, Question };

struct Notice {
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::Information;
    friend bool operator==(const Notice&, const Notice&) = default;
};
