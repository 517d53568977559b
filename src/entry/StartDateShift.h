#pragma once

// Moves the start date of the entry dialog's working copy, with its series start and its
// selected occurrence, one day back (i_direction <= 0) or forward (> 0).
void shiftStartDatesByOneDay(int i_direction);
