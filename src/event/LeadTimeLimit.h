#pragma once

#include "event/EventTypes.h"

// The upper limit of a reminder's lead time, one year in every unit, as the entry dialog and the
// options check a typed value.

// Whether i_value of the unit i_unit (a PRESPAN_UNIT; any other value allows nothing above 0) is
// within the limit. Above it, tells the user (showLeadTimeTooLongMsg) and returns false: the
// caller keeps the old value.
bool isLeadTimeWithinMax(int i_value, int i_unit);

// The lead time i_newValue exceeds i_maxValue of its unit; the old value stays.
int showLeadTimeTooLongMsg(int i_newValue, int i_maxValue, PRESPAN_UNIT i_unit);
