#pragma once

#include <string>

// The boxes of the roads that put another calendar in place of a calendar file, about the dated
// copy kept of the file they replace.

// The end of a box that names a kept copy: "aufbewahrt als", i_copyPath, and how to get it back.
std::string keptCopyText(const std::string& i_copyPath);
// The copy of the calendar file i_targetPath could not be made: the road, named by i_title, stops
// before anything changes.
void showReplacedCopyFailed(const std::string& i_targetPath, const std::string& i_title);
// An empty calendar took the place of the calendar file i_targetPath, whose content before is kept
// as i_keptCopy.
void showNewCalendarReplacedKept(const std::string& i_targetPath, const std::string& i_keptCopy);
// The calendar file i_targetPath in the folder chosen for the calendar of a full drive is about to be
// written over by the calendar; its content before is kept as i_keptCopy.
void showChosenPlaceReplacedKept(const std::string& i_targetPath, const std::string& i_keptCopy);
