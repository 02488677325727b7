#pragma once
// A ball of the number pads found as a user finds it: the panel of the pad `pad` (GB_RedBalls or
// GB_BlueBalls) that shows the number n; nullptr when there is none.
#include "bets/PadsPanel.h"
#include "tests/support/named_control.h"

inline BallPanel* padBall(QWidget* pads, const char* pad, int n)
{
    if (QWidget* box = namedControl(pads, QString::fromLatin1(pad)))
        for (BallPanel* ball : box->findChildren<BallPanel*>())
            if (ball->text() == QString::number(n))
                return ball;
    return nullptr;
}
