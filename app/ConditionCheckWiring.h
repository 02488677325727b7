#pragma once
// The filter tab's 过滤条件验证 opens the condition-check window over the main window.
class TMainFrm;
void ComposeConditionCheck(TMainFrm& mf);
