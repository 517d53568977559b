#pragma once

#include "event/ParsedReminder.h"
#include "event/TimeOfDayRange.h"

#include <cstddef>
#include <string>

// Quick entry of times: a subject may begin with a time or a time range ("9h", "9:30",
// "9-11h", "14:00-16h"), a reminder token right behind it ("9h*30m") or a reminder token alone
// ("*2d"), followed by a blank or a comma.
struct ParsedTimeRange {
    std::string restText;  // the subject without the recognised time and reminder token
    TimeOfDayRange times;
    ParsedReminder reminder;
    bool isTimeRecognized = false;  // a time form was cut off, whether or not its values were valid
    bool isRangeRecognized = false;
};

// Recognises a time form or a reminder token at the very start of the text. restText is always
// a suffix of the text: the whole text when nothing was recognised.
ParsedTimeRange parseTimeRangeFromText(const std::string& i_text);

// Sets restText after a time form of i_prefixLength characters (1..text length) whose last
// character, the terminator, is a blank, a comma or the "*" that starts a reminder token.
void takeRestAfterTime(ParsedTimeRange& io_result, const std::string& i_text, std::size_t i_prefixLength,
                       char i_terminator);
