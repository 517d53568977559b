#pragma once

#include <string>

// The blanks between events: eventSpacingStr separates events in the calendar view's day cells,
// which also use threeBlanksStr; the list view's lines use twoBlanksStr.
extern std::string eventSpacingStr;
extern std::string threeBlanksStr;
extern std::string twoBlanksStr;

// Stores i_count, limited to 1..32, in the setting spacesBetweenEvts and makes eventSpacingStr
// that many blanks. The caller marks the settings as changed where that is a user's change.
void setIndentWidth(int i_count);
