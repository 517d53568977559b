#pragma once

#include "fileformats/EventFile.h"

#include <filesystem>
#include <string>

// The bytes of a calendar file of i_numEventLines event lines, each no more than the start key,
// inside the comment header and the frame of a saved file, with a comment and a blank line among
// them.
inline std::string eventLinesFileBytes(int i_numEventLines)
{
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes += "//\r\n";
    bytes += "\r\n{\r\n  \"VERSION_DATA\":\r\n    {\"DATA_FMT_VERS\":\"1.7\"},\r\n  \"EVENT_DATA\":[\r\n";
    const std::string eventLine = "\"DTSTART\":\r\n";
    bytes.reserve(bytes.size() + static_cast<std::size_t>(i_numEventLines) * eventLine.size() + 32);
    for (int i = 0; i < i_numEventLines; ++i) {
        if (i == 1)
            bytes += "# \r\n\r\n";
        bytes += eventLine;
    }
    return bytes + "  ]\r\n}\r\n";
}

// The bytes of a file of one event line more than a file may hold.
inline std::string tooManyEventLinesBytes()
{
    return eventLinesFileBytes(maxEventFileLines + 1);
}

// A folder five levels of 220 characters below i_base, made: a path whose message would pass the
// length a message box takes.
inline std::filesystem::path makeDeepFolder(const std::filesystem::path& i_base)
{
    std::filesystem::path deep = i_base;
    for (const char letter : {'a', 'b', 'c', 'd', 'e'})
        deep /= std::string(220, letter);
    std::filesystem::create_directories(deep);
    return deep;
}
