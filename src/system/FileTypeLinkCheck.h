#pragma once

#include <string>

// The check at every start of which program opens the calendar files ("qzv") and the iCal files
// ("ics") on the desktop. A type that no program opens yet is registered for this program without
// a word; a default that starts this very program is left alone, one that names it in another
// command written anew; when another program or another installation of this program is the
// default, a conflict dialog asks which of the two shall open the type, unless the user switched
// that question off, which lets this program take the type over.

// The one-line diagnostic texts of the last check of each type, for the diagnostic report.
extern std::string qzvFileCheckDiagStr;
extern std::string icsFileCheckDiagStr;

// i_ext is "qzv" or "ics"; o_diagText is overwritten; io_askSetting is the type's "ask on a
// conflict" setting, which the dialog's check box may switch off.
void checkAndRegisterFileTypeLink(const std::string& i_ext, std::string& o_diagText, bool& io_askSetting);

// Both types in their order, with their diagnostic texts and settings.
void checkAndRegisterFileTypeLinks();
