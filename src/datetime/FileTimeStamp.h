#pragma once

#include <string>

// When the file at i_path (a program text; links followed) was last changed, in local time as
// DD.MM.YYYY HH:MM; empty when the file cannot be examined.
std::string getFileModifiedStr(const std::string& i_path);
