#pragma once

#include <string>

// What the import says about a file it cannot take as it is.

// A calendar file of an old data format, which must be opened (and so converted) first.
void showOldQzvImportFormatMsg();
// An iCal file without a "VERSION:" line. True only when the user imports it anyway; Escape
// refuses it, like the recommended first button.
bool askImportIcalWithoutVersion();
// An iCal file with a faulty VTIMEZONE block: nothing of it is imported.
void showIcalBadVTimezoneMsg(const std::string& i_fileName);
// An iCal file whose events name a TZID without any VTIMEZONE block: nothing of it is imported.
void showIcalTzidWithoutVTimezoneMsg(const std::string& i_fileName);
