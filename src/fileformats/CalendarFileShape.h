#pragma once

#include <string_view>

// Plain looks at the bytes and lines of a calendar data file that tell a whole file from a damaged
// one, before anything of it is read.

// The encoding a file was saved in when it cannot be the file's own (Windows-1252): "UTF-16" for
// its byte order mark or a zero byte beside its first character, "UTF-8" for the UTF-8 byte order
// mark; empty otherwise. UTF-8 without the mark cannot be told from Windows-1252 text.
std::string_view foreignTextEncodingOf(std::string_view i_bytes);

// The line without the blanks and tabs around it.
std::string_view trimBlanks(std::string_view i_line);

// How a line of the list of entries looks.
struct EntryLineShape {
    // One entry from "{" to "}", a comma after it allowed.
    bool isWhole = false;
    // Braces around more than one entry: the line holds the start key more than once.
    bool isJoined = false;
    // The line holds the start key, as every event line does.
    bool hasStart = false;
};
EntryLineShape entryLineShapeOf(std::string_view i_line);
// The line holds the start key of an entry.
bool hasEntryStart(std::string_view i_line);
