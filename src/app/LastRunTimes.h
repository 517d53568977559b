#pragma once

#include <optional>
#include <string_view>

// Whether the previous run ended in order: its end time (i_lastEnd) is not earlier than its start
// time (i_lastStart). Both are "DD.MM.YYYY HH:MM" with or without ":SS"; the seconds count only
// when both have them. Nothing when the start text is not such a time; false when only the end
// text is not (the run did not end in order).
std::optional<bool> didLastRunEndInOrder(std::string_view i_lastStart, std::string_view i_lastEnd);
