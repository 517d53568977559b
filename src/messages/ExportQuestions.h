#pragma once

// The question of an export while hidden events are shown.

// Whether private (hidden) events are exported with their details. i_trigger is the export kind:
// 0 the shown events, 1 all events, 2 the selected events, 3 the shown events of a chosen period;
// i_inShownPeriod tells kind 0 that hidden events lie in the shown period. 6: a standard text
// only; 7: every detail; 1336 or 2: the export is cancelled.
int askExportPrivateDetails(int i_trigger, bool i_inShownPeriod);
