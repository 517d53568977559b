#pragma once

class CDate;
class ViewBase;

// The two-entry date history of the calendar view: a new date enters as its end VE
// (dateHistoryLast), the previous end becomes its start VA (dateHistoryFirst).

// Stores i_date as VE. With i_nearbyRule a date within three quarters of the main window's rows
// of the last entry is not stored. Nothing without a controller or for the null date.
void storeDateAsHistoryEnd(const CDate& i_date, ViewBase* i_owner, bool i_nearbyRule);
// Ctrl+S and its command: the current date as VE, when one is set and no second day is selected.
void storeSelDateInHistory(ViewBase* i_owner, const CDate& i_curDate, const CDate& i_secondDate);
// Shows VA (VE) unless it is null or the current date; o_shown tells whether it did. Without a
// calendar file or a controller o_shown stays as it was.
void goToDateHistoryStart(ViewBase* i_owner, const CDate& i_curDate, bool& o_shown);
void goToDateHistoryEnd(ViewBase* i_owner, const CDate& i_curDate, bool& o_shown);
// Backspace: from elsewhere to VE, from VE to VA, at VA nothing. Shift+Backspace the mirror.
void stepBackInDateHistory(ViewBase* i_owner, const CDate& i_curDate, bool& o_shown);
void stepForwardInDateHistory(ViewBase* i_owner, const CDate& i_curDate, bool& o_shown);
