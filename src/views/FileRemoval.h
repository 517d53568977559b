#pragma once

#include <string>

// Deletes the calendar file i_path before a new one takes its name. A file that cannot be deleted
// is told to the user, with the reason, and false is returned: the command must stop, or the old
// file would be loaded as the new one.
bool removeFileOrTell(const std::string& i_path);
