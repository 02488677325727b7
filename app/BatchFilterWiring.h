#pragma once
// The batch number-group filter window over the main window (批量过滤 of the bet list's popup).
class TMainFrm;
class TComAreaFilterFrm;
// Opens a new batch window when the bet list is not empty (PopM_ComAreaClick); nullptr otherwise.
TComAreaFilterFrm* OpenBatchFilter(TMainFrm& mf);
