#include "app/AnalysisTabs.h"

#include "app/MainFrm.h"

void ComposeAnalysisTabs(TMainFrm& main)
{
    (void)main;
}
