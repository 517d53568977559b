#pragma once

#include <string>

// Before the load, for the calendar file at i_path that reads whole though not as the last save
// here left it (another computer's newer calendar, a copy put back by hand): the user chooses
// between the file as it is (the default) and the last state saved here; the other is kept as a
// dated backup, which a box names, and the next start asks nothing. Where no backup can be made,
// nothing is replaced and the calendar opens in the read-only mode, so that no save replaces either.
void chooseBetweenChangedFileAndLastState(const std::string& i_path);
