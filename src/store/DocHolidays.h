#pragma once

#include <string>

// Holiday questions about the current document's table; without a current document every day
// is an ordinary one.

// Builds the table for i_year first when it holds another year.
bool isDocDayHoliday(int i_dayOfYear, int i_year);
// On whatever year the table holds.
bool isDocDayLegalHoliday(int i_dayOfYear);
std::string getDocDayHolidayName(int i_dayOfYear);
