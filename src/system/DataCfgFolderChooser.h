#pragma once

#include <string>

// The choice of a folder for settings and calendar (Windows-1252 program texts).

// Shows the folder dialog titled "Verzeichnis für Daten und Konfiguration auswählen", starting at
// i_startFolder. True with the folder in o_path when one was chosen; false with o_path empty when
// the user cancelled.
bool browseForDataCfgFolder(const std::string& i_startFolder, std::string& o_path);
// The same dialog, starting at the program's folder: the chosen folder, or empty.
std::string askUserForDataCfgFolder();
