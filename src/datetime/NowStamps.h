#pragma once

#include <string>

// Stamps of the current moment, each from one reading of the clock.

// The current local moment as DD.MM.YYYY HH:MM:SS; refreshes the cached today.
std::string getNowDateTimeSecStr();
// The current moment as YYYY-MM-DDTHH:MM, with :SS for i_precision above 0 and .mmm for
// i_precision 2. Unless i_local it is taken to UTC by the region rule and ends in "Z".
std::string getNowIsoStampStr(int i_precision, bool i_local);
// The current moment in UTC by the region rule as YYYYMMDDTHHMMSSZ.
std::string getNowUtcIcalStampStr();
// The current local moment for file names: YYYY-MM-DD-HH-MM-SS; refreshes the cached today.
std::string getNowFileStampStr();
// The current local moment for file names with milliseconds: DD-MM-YYYY HH-MM-SS-mmm;
// refreshes the cached today.
std::string getNowFileStampMillisStr();
