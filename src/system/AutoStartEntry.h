#pragma once

#include <string>
#include <string_view>

// The desktop's autostart entry of the program ($XDG_CONFIG_HOME/autostart/zandrel.desktop): the
// desktop starts the program with "-auto" when the user logs in.

// Makes the entry follow CfgVars::doAutoStart: written while it is on, removed while it is off.
// Nothing changes while the program runs from a removable medium. A failed write or removal is
// told in a box naming the file and the reason.
void updateAutoStartRegistryEntry();
// The command the entry starts, its arguments joined by blanks ("P -auto", Windows-1252); empty
// when there is no entry or no Exec line.
std::string getAutoStartRegistrySettingStr();
// True when the entry is there and starts a command.
bool isAutoStartRegistryEntrySet();
// The program path the entry starts (Windows-1252); empty when there is no entry or no Exec line.
std::string getAutoStartProgramPath();
// The program path of an entry's text: the first argument of its Exec value.
std::string parseAutoStartProgramPath(std::string_view i_entryText);
// The file of the entry.
std::string autoStartEntryPathStr();
