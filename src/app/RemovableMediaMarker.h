#pragma once

#include <string>

// Marks the installation in i_folder (the program's folder) as portable: writes the marker file
// removableMediaMarkerFileName there, replacing an old one, with a text that asks people to keep
// it. Only its existence counts; a failure is not reported.
void writeRemovableMediaMarkerFile(const std::string& i_folder);
