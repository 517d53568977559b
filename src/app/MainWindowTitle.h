#pragma once

#include <string>

// The main window's title (Windows-1252): the program's name and version, " - ", in read-only use
// the read-only text and " - ", then i_text, or the open calendar file's path when i_text is
// empty.
std::string composeMainWindowTitle(const std::string& i_text);
