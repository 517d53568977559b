#pragma once

#include "datetime/CDate.h"

// The jump mark: the day a jump showed last in the calendar. The calendar highlights its row
// while the mark is on; a left click, a reset of the document, a shift of the shown year and the
// return to the last view put it off. GUI thread only.
extern bool isJumpMarkOn;
extern CDate jumpMarkDate;

void setJumpMark(const CDate& i_date);
void clearJumpMark();

// The row of i_date carries the jump mark and the setting asks for the whole line inverted.
bool isInvertedGoToLine(const CDate& i_date);
