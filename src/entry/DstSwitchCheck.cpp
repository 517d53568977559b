/*
 * Compares the start and end of an event with two time windows around the clock changes of the
 * year and reports a hit in a message box. findSwitchHits does the comparing, and the public
 * function turns its flags into the texts and the kind of message. The switch moments and the
 * shift come from the active zone rule, so that rule must be current before the call.
 */
#include "entry/DstSwitchCheck.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/QorDateTime.h"
#include "datetime/TimeZoneRule.h"
#include "datetime/ZoneConversions.h"
#include "messages/SummerTimeInputMsg.h"
#include "event/Event.h"

namespace {

struct SwitchHits {
    bool dead = false;
    bool doubled = false;
};

QorDateTime movedBy(QorDateTime i_moment, int i_minutes)
{
    i_moment.addMins(i_minutes);
    return i_moment;
}

// Both windows include their first minute and exclude their end. With a shift of 60 and a
// switch-off at 03:00, the doubled window begins at 02:00: 02:59 is a hit and 03:00 is not.
SwitchHits findSwitchHits(const QorDateTime& i_moment, int i_shift)
{
    const int year = i_moment.getDate().getYear();
    const QorDateTime switchOn = getSummerTimeStartOfYear(year);
    const QorDateTime switchOff = getSummerTimeEndOfYear(year);
    return {!(i_moment < switchOn) && i_moment < firstSummerReading(switchOn, i_shift),
            !(i_moment < movedBy(switchOff, -i_shift)) && i_moment < switchOff};
}

std::string spanText(const QorDateTime& i_first, const QorDateTime& i_last)
{
    return i_first.getTime().getTimeStr() + "-" + i_last.getTime().getTimeStr();
}

}  // namespace

bool checkDstAmbiguousOrDeadTime(const Event& i_event)
{
    const int shift = summerTimeDiffMin;
    const QorDateTime start(i_event.startDate, i_event.startTime, 0);
    const QorDateTime end(i_event.endDate, i_event.endTime, 0);
    const SwitchHits startHits = findSwitchHits(start, shift);
    // Without an end the flags stay false, so leftover end values cannot cause a refusal.
    const SwitchHits endHits = i_event.hasEnd ? findSwitchHits(end, shift) : SwitchHits{};
    if (!startHits.dead && !startHits.doubled && !endHits.dead && !endHits.doubled)
        return false;

    const QorDateTime& moment = startHits.dead || startHits.doubled ? start : end;
    const int year = moment.getDate().getYear();
    DstInputTexts texts;
    texts.time = moment.getDateTimeStr();
    // 0 and 1 stand for the skipped hour, 2 and 3 for the doubled one; the even number is the
    // start, the odd one the end.
    int kind = 0;
    if (startHits.dead || endHits.dead) {
        const QorDateTime switchOn = getSummerTimeStartOfYear(year);
        // The message names the last minute inside the window, hence the minus 1: from 02:00 with
        // a shift of 60 this is 02:59.
        const QorDateTime last = movedBy(switchOn, shift - 1);
        texts.range = spanText(switchOn, last);
        texts.date = last.getDate().getDateStr(4);
        kind = startHits.dead ? 0 : 1;
    } else {
        const QorDateTime switchOff = getSummerTimeEndOfYear(year);
        const QorDateTime first = movedBy(switchOff, -shift);
        texts.range = spanText(first, movedBy(switchOff, -1));
        texts.date = first.getDate().getDateStr(4);
        kind = startHits.doubled ? 2 : 3;
    }
    showDstAmbiguousOrDeadTimeMsg(texts, kind);
    return true;
}
