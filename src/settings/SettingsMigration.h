#pragma once

#include <string_view>

// After the settings file was applied: adapts settings written by an older program version (once:
// softwareVersion becomes the running version, which the next save stores) and by another screen
// density, and rebuilds the values kept beside the settings (dates, the last search, derived
// flags).
void migrateSettingsAfterLoad();

// The version number of a stored version text: its first four characters once every "." is
// removed ("1.7.3.0" gives 1730). 0 when they are fewer than four or not all digits, so that a
// damaged text counts as a very old version instead of stopping the start.
int storedVersionNumberOf(std::string_view i_versionText);
