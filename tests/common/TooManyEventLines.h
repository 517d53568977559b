#pragma once

#include "fileformats/EventFile.h"

#include <filesystem>
#include <string>

// The bytes of a file of one line more than a file may hold: an event line, then blank lines,
// which count as much as event lines.
inline std::string tooManyEventLinesBytes()
{
    std::string bytes = "\"DTSTART\":\n";
    bytes.append(maxEventFileLines, '\n');
    return bytes;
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
