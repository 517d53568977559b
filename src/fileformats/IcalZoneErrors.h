#pragma once

#include <string>
#include <string_view>
#include <vector>

// The report of iCal events whose times could not be converted from their zone.

// The log file a report is written to: in the protocol folder beside the settings file, named by
// the moment of writing.
std::string icalZoneErrorLogPath();
// An entry as the report box lists it: cut where icalZoneDetailsMark begins, or at 120 characters
// when it begins later or not at all; a cut entry loses two more characters to "..".
std::string shortenZoneErrorEntry(const std::string& i_entry);
// Shows the report with the first eight entries and asks whether to import. True when the user
// imports: then the report with every entry is written to the log file (a failed write is said).
// i_importPath is the file imported, which the intro names.
bool showIcalZoneErrorDialog(const std::string& i_title, const std::string& i_intro,
                             const std::vector<std::string>& i_entries, const std::string& i_importPath);
