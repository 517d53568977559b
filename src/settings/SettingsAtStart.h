#pragma once

#include <string>

// The settings file the application shell has chosen (Windows-1252); empty until then.
extern std::string settingsFilePathStr;

// The settings file existed and was read at this start (false at a first start).
extern bool settingsFileWasRead;

// Creates the one settings store for i_iniFileName (Windows-1252) and loads the settings (read,
// apply, migrate, limit; an unreadable file is written with the defaults), then refreshes the
// local time zone, which depends on them. True when the file was read. Without a file the
// settings keep their defaults and are marked as changed, so that the background save writes the
// file; the list view then shows four-digit years on a screen at least 1920 pixels wide.
bool loadSettingsAtStart(const std::string& i_iniFileName);
