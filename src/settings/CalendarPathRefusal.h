#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Where the path of a calendar file came from; the refusal below says so.
enum class CalendarPathOrigin { commandLine, fileDialog };

// The program's text for the path of a calendar file named from outside, which goes into the
// settings (Windows-1252); none, after a message, when no such text names the path exactly.
std::optional<std::string> calendarPathTextOrRefusal(const std::filesystem::path& i_path, CalendarPathOrigin i_origin);
