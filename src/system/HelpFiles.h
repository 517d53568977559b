#pragma once

#include <string>
#include <string_view>

// The full path of the help file with the extension i_extension ("pdf", "html"); empty when the
// program has no help file of that kind.
std::string getHelpFilePathStr(std::string_view i_extension);
