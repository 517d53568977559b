#pragma once

#include <string>
#include <string_view>

// A calendar data file as text, for the scan and the probe: the given program version and declared
// count, n event lines, and the two lines that close the event block and the file unless
// i_closed is false. Lines end with CR LF, as the program writes them.
inline std::string qzvText(std::string_view i_version, std::string_view i_declared, int i_numEvents,
                           bool i_closed = true)
{
    std::string text = "// This data file was written by Zandrel\r\n\r\n{\r\n  \"VERSION_DATA\":\r\n";
    text += "    {\"PRGNAME\":\"zandrel\",\"PRGVERS\":\"" + std::string(i_version) +
            "\",\"PRGDATE\":\"20250315\",\"DATA_FMT_VERS\":\"1.7\"},\r\n";
    text += "  \"EVENT_APPENDIXES\":\r\n    {\"NUM_FILE_EVENTS\":\"" + std::string(i_declared) + "\"},\r\n";
    text += "  \"EVENT_DATA\":[\r\n";
    for (int i = 0; i < i_numEvents; ++i) {
        if (i > 0)
            text += ",\r\n";
        text += "    {\"DTSTART\":\"20240315T0930\",\"UID\":\"" + std::to_string(i) + "\",\"TEXT\":\"Zahnarzt\"}\r\n";
    }
    text += "\r\n";
    if (i_closed)
        text += "  ]\r\n}\r\n";
    return text;
}
