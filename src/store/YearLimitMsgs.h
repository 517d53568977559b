#pragma once

// The messages for a year step that would leave the supported years 1601..9999.
void showYearBelowMinMsg();
void showYearAboveMaxMsg();
// A year the calendar can show; outside 1601..9999 the user is told and false returned.
bool acceptsShownYear(int i_year);
