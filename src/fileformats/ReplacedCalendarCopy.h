#pragma once

#include <string>
#include <string_view>

// A dated copy in the permanent backups of the calendar file at i_targetPath, as it is on disk,
// before a road replaces it, named after it with i_suffix; its path, or empty when it could not be
// made: a box titled i_stopTitle then tells that the file is not replaced.
std::string keepCopyOfCalendarBeforeReplace(const std::string& i_targetPath, std::string_view i_suffix,
                                            const std::string& i_stopTitle);
