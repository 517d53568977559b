#pragma once

#include <string>

// The check at every start of which program opens the calendar files ("qzv") and the iCal files
// ("ics") on the desktop. It installs or refreshes the program's entries, leaves a default that
// starts this very program alone, and asks in a conflict dialog when another program or another
// installation of this program is the default. The default application is changed only when the
// user chose this program in the dialog or switched the question off, or, for a type that no
// program opens yet, said yes to the question whether this program shall; that question, once
// the user ticked "Künftig nicht mehr fragen" in it, is not asked again for the type.

// The one-line diagnostic texts of the last check of each type, for the diagnostic report.
extern std::string qzvFileCheckDiagStr;
extern std::string icsFileCheckDiagStr;

// i_ext is "qzv" or "ics"; o_diagText is overwritten; io_askSetting is the type's "ask on a
// conflict" setting, which the dialog's check box may switch off.
void checkAndRegisterFileTypeLink(const std::string& i_ext, std::string& o_diagText, bool& io_askSetting);

// Both types in their order, with their diagnostic texts and settings.
void checkAndRegisterFileTypeLinks();
