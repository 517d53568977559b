#pragma once

#include <string>

// German texts about events besides the Event members.

// The birthday label of a year: ": " + the age + ". Geburtstag", ": Geburt" in the birth year,
// ": " alone without a birth year (not above 0), nothing before the birth.
std::string getBirthdayOrdinalText(int i_birthYear, int i_year);

// The enumerator's name; any other value gives "UNKNOWN ..." (evTypeToStr: "INVALID_ETYPE").
std::string nextEvtTypeToStr(int i_value);
std::string prevEvtTypeToStr(int i_value);
std::string periodLimitTypeToStr(int i_value);
std::string evTypeToStr(int i_value);
