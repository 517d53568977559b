#pragma once

#include <functional>
#include <string>

// After the user chose another place for the calendar file because its drive is full: the file
// keeps its name in the chosen folder (i_chosenPath's folder); where that is the open file, nothing
// moves. The lock moves along (the new one
// is taken before anything is written there, the old one given up), the settings remember the new
// path as the last one opened, and the title shows it. A settings file on the chosen folder's drive,
// when that drive has no room for it, moves into the same folder. Returns the new path of the
// calendar file.
std::string moveCalendarFileForSave(const std::string& i_chosenPath);

// Before moveCalendarFileForSave (GUI thread); false when nothing may be written at the calendar's
// path in the chosen folder: another running program holds its lock (which the installed teller
// tells), a file of the calendar's name lies there, other than the chosen one (which the file
// dialog asked about), and the user does not want it written over, the file there could not be
// kept as a dated copy, or a calendar gone there left a last-state copy that could not be kept
// (a box tells either). A kept copy is named in a box. A chosen folder that holds the open
// calendar itself (reached through a link, say) asks nothing: the calendar stays where it is.
bool mayCalendarMoveToChosenPlace(const std::string& i_chosenPath);

// Tells the user that another running program holds the lock of the calendar file at i_path and
// then answers true. The program installs its lock judgement at start; without one no lock counts.
using HeldByOtherCopyTeller = std::function<bool(const std::string& i_path)>;
void installHeldByOtherCopyTeller(HeldByOtherCopyTeller i_teller);
