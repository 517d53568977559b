#pragma once

#include <string>

// The age a birthday reaches in i_year, as it follows a birthday's subject: ": 35. Geburtstag",
// ": Geburt" in the birth year, empty before it, and ": " alone when the birth year is not known
// (not positive).
std::string getBirthdayOrdinalText(int i_birthYear, int i_year);
