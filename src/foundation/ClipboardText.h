#pragma once

#include <string_view>

// Puts a Windows-1252 text on the clipboard. When the clipboard cannot take it, tells the user
// so in the program's message box; nothing else is reported.
void copyTextToClipboard(std::string_view i_text);
