#pragma once

#include <string>

// The refusal of an entered start or end time that falls into a summer-time switch.

// The texts of the refused time, as the entry dialog writes them.
struct DstInputTexts {
    std::string time;   // the entered time
    std::string date;   // the day of the switch
    std::string range;  // the switch period: start, hyphen, end
};

// Kinds: the start (0) or the end (1) in the hour skipped when summer time begins; the start (2) or
// the end (3) in the hour passed twice when it ends. The caller refuses the entry.
int showDstAmbiguousOrDeadTimeMsg(const DstInputTexts& i_texts, int i_kind);
