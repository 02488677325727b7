/*
 * Starts fontconfig's load and drops the success flag FcInit returns.
 */
#include "platform/FontConfig.h"

#include <fontconfig/fontconfig.h>

void LoadFontConfig()
{
    FcInit();
}
