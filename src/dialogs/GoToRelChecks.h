#pragma once

#include "datetime/CDate.h"

#include <string>
#include <string_view>

// The checks of a jump to a date so many units before or after a start date. A refusal is shown
// to the user.

// The start date typed into the field: refused when the field is empty or holds no date of the
// years 1601..9999.
bool readGoToRelStart(const std::string& i_text, CDate& o_start);

// The count of the distance field: the size of the number its text begins with; a number beyond
// int stays the largest int, never wraps around.
int readGoToRelCount(std::string_view i_text);

// Whether i_start moved by i_count units forwards (i_dirIdx 0) or backwards (1) stays within the
// years 1601..9999; refused otherwise.
bool checkGoToRelTarget(const CDate& i_start, int i_count, DATE_UNIT i_unit, int i_dirIdx);
