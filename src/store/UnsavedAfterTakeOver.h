#pragma once

#include <string>

// GUI thread, before the stored events are dropped (the end of the run, the calendar closed): when
// another copy took the calendar file over, so that this run's last changes could not be saved into
// it, the stored events are kept as a dated copy in the permanent backups, and with i_mayTell the
// user is told where (or that they could not be kept).
void keepEventsUnsavedAfterTakeOver(bool i_mayTell);

// Whether the file at i_path is such a copy in the permanent backups, by its name.
bool isKeptAfterTakeOver(const std::string& i_path);

// The folder of the settings whose permanent backups hold the file at i_path as such a copy, by the
// copy's name and folder alone (the folder above its own); empty when it is none.
std::string settingsFolderOfKeptCopy(const std::string& i_path);
