#pragma once

#include <string>

// After the user chose another place for the calendar file because its drive is full: the file
// keeps its name in the chosen folder (i_chosenPath's folder). The lock moves along (the new one
// is taken before anything is written there, the old one given up), the settings remember the new
// path as the last one opened, and the title shows it. A settings file on the chosen folder's drive,
// when that drive has no room for it, moves into the same folder. Returns the new path of the
// calendar file.
std::string moveCalendarFileForSave(const std::string& i_chosenPath);

// Before moveCalendarFileForSave: false when a file of the calendar's name lies in the chosen
// folder, other than the chosen one (which the file dialog asked about), and the user does not
// want it written over.
bool mayCalendarMoveToChosenPlace(const std::string& i_chosenPath);
