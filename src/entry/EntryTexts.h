#pragma once

#include "settings/EventInputTexts.h"
#include "settings/SharedLabels.h"

#include <array>
#include <string>
#include <string_view>

class Event;

// Texts that the pages of the entry dialog share.

// The texts of the main page's notice line on the order of start and end, by row 1..9 (row 0
// is empty): rows 1..6 on the times, rows 7..9 on the dates.
inline constexpr std::array<std::string_view, 10> noticeRowTexts{
    "",
    startTimeAfterEndCorrectMsgStr,
    startTimeAfterEndLimitedMsgStr,
    startTimeAfterEndDateMovedMsgStr,
    endTimeBeforeStartCorrectMsgStr,
    endTimeBeforeStartLimitedMsgStr,
    endTimeBeforeStartResetMsgStr,
    endDateBeforeStartCorrectMsgStr,
    endDateBeforeStartResetMsgStr,
    endDateMovedUnconfiguredMsgStr};

// A blank and the subject as the user typed it, or the note that there is none yet.
std::string getSubjectLine(const Event& i_event);
