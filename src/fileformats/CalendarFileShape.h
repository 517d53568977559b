#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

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

// A line that holds data: neither blank nor a comment.
bool isCalendarDataLine(std::string_view i_line);

// The lines of a calendar data file, each without its line end, and what the check of a whole
// file needs to know of them.
struct CalendarFileLines {
    // The data lines in file order, and the shape of each.
    std::vector<std::string_view> dataLines;
    std::vector<EntryLineShape> dataLineShapes;
    // Blank lines and comments.
    std::size_t numOtherLines = 0;
    // Data lines that hold the start key.
    std::size_t numEntryStarts = 0;
};
// The lines of i_bytes, split as TextLineCursor splits them. A large file is split in parts of at
// least i_minPartBytes bytes, each begun at a line start, on up to i_maxParts threads while the
// caller waits; beyond four, a thread's start costs about as much as its share of the work saves.
// Once the lines hold more than i_maxEntryStarts start keys the rest may be left unread:
// numEntryStarts is then above i_maxEntryStarts, and the lines are incomplete.
CalendarFileLines splitCalendarFileLines(std::string_view i_bytes, std::size_t i_maxEntryStarts,
                                         std::size_t i_maxParts = 4, std::size_t i_minPartBytes = 1 << 20);
