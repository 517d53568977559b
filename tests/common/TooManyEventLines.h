#pragma once

#include "fileformats/EventFile.h"

#include <string>

// The bytes of a file of one event line more than a file may hold, and nothing else.
inline std::string tooManyEventLinesBytes()
{
    const std::string line = "\"DTSTART\":\n";
    std::string bytes;
    bytes.reserve(line.size() * (maxEventFileLines + 1));
    for (int i = 0; i <= maxEventFileLines; ++i)
        bytes += line;
    return bytes;
}
