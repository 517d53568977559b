#include "event/EventCompareKey.h"

#include "event/Event.h"
#include "foundation/NumConv.h"

#include <string_view>

namespace {

// Each part carries its length, so that the parts of two different records never run together into
// the same key (subject "ab" and location "c" against "a" and "bc"; interval 1 and times 21
// against 12 and 1).
void appendPart(std::string& io_key, std::string_view i_part)
{
    io_key += intToStr(static_cast<int>(i_part.size()));
    io_key += ':';
    io_key += i_part;
}

void appendNumber(std::string& io_key, int i_value)
{
    appendPart(io_key, intToStr(i_value));
}

void appendFlag(std::string& io_key, bool i_value)
{
    appendPart(io_key, i_value ? "1" : "0");
}

}  // namespace

void buildEventCompareKey(std::string& o_key, const Event& i_event, bool i_withStyle)
{
    o_key.clear();
    appendPart(o_key, i_event.startDate.getDateStr(4));
    if (i_event.endDate != i_event.startDate)
        appendPart(o_key, i_event.endDate.getDateStr(4));
    if (i_event.hasTime) {
        appendPart(o_key, i_event.startTime.getTimeStr());
        if (i_event.hasEnd)
            appendPart(o_key, i_event.endTime.getTimeStr());
    }
    appendFlag(o_key, i_event.hasTime);
    appendFlag(o_key, i_event.isAllDay);
    appendNumber(o_key, i_event.mainType);
    appendNumber(o_key, i_event.evType);
    // Location and note stand even when empty: a text moved from one into the other is a change.
    appendPart(o_key, i_event.text);
    appendPart(o_key, i_event.location);
    appendPart(o_key, i_event.note);
    appendFlag(o_key, i_event.doShowAlarm);
    appendNumber(o_key, i_event.alarmPrespan);
    appendNumber(o_key, i_event.prespanUnit);
    if (i_withStyle) {
        appendNumber(o_key, i_event.style);
        appendFlag(o_key, i_event.isHidden);
    }
    if (i_event.evType == SERIAL_ETYPE) {
        appendNumber(o_key, i_event.interval);
        appendNumber(o_key, i_event.ivalUnit);
        // The count counts only for a series that ends after it: an imported series without an end
        // brings a count of 1, the entry dialog keeps 0 there.
        if (i_event.repType == WITH_END_NUM_TIMES)
            appendNumber(o_key, i_event.times);
        appendNumber(o_key, i_event.repType);
    }
    appendPart(o_key, i_event.untilDate.getDateStr(4));
}
