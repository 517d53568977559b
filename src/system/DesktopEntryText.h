#pragma once

#include <optional>
#include <string>
#include <string_view>

// The key files of the desktop (desktop entries, mimeapps.list): "[Group]" lines, "Key=Value"
// lines, "#" comments.

// The raw value of i_key in i_group (blanks around "=" allowed); nothing when either is missing.
std::optional<std::string> desktopEntryValue(std::string_view i_fileText, std::string_view i_group,
                                             std::string_view i_key);

// i_fileText with the line "i_key=i_value" in i_group: an existing line of that key replaced, else
// the line added at the end of the group, else the group added at the end. Every other byte stays.
std::string withDesktopEntryValue(std::string_view i_fileText, std::string_view i_group, std::string_view i_key,
                                  std::string_view i_value);
