#pragma once

#include "datetime/CDate.h"

// The go-to line: the row of the date a jump showed last in the calendar. A click on the view, a
// reset of the document, a shift of the shown year and a return to the last view end it.
extern CDate goToLineDate;
extern bool goToLineActive;

// The row of i_date is the active go-to line and the setting asks for it to be drawn inverted.
bool isInvertedGoToLine(const CDate& i_date);
