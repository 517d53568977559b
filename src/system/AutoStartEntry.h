#pragma once

#include <string>
#include <string_view>

// The desktop's autostart entry of the program ($XDG_CONFIG_HOME/autostart/zandrel.desktop): the
// desktop starts the program with "-auto" when the user logs in.

// Makes the entry follow CfgVars::doAutoStart: written while it is on, removed while it is off.
// Nothing changes while the program runs from a removable medium. A failed write is not reported.
void updateAutoStartRegistryEntry();
// The program path the entry starts (Windows-1252); empty when there is no entry or no Exec line.
std::string getAutoStartProgramPath();
// The program path of an entry's text: its Exec value, without the quotes around the path and
// without a trailing " -auto".
std::string parseAutoStartProgramPath(std::string_view i_entryText);
