#pragma once

#include <string>

// Questions and the report of a first start, where the settings and the calendar file are placed.

// The program runs from another drive than an installation whose settings were found at
// i_foundConfigPath, and its own folder i_programFolder holds none: use the found settings (6),
// make new files in the program's folder (7), or end the program (2, Escape).
int askUsbStickParallelToInstallation(const std::string& i_foundConfigPath, const std::string& i_programFolder);

// After the user chose i_chosenFolder for the settings: reports which of the settings file and the
// calendar file exist there and which will be made. A calendar file whose folder is missing gets
// that folder made (a failure is reported); a calendar file path without a folder is put beside the
// settings file found here, beside the one the registry names, or in the user's application-data
// folder, in that order.
void checkAndReportRegCfgDataPath(const std::string& i_chosenFolder);
