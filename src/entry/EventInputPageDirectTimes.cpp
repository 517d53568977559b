// The main page's hour and minute fields while the user types and when a field is left.
#include "entry/EventInputPage.h"

#include "entry/DateRowCtrls.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/FieldText.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

namespace {

// Carries typed hours and minutes into the times of dialogEvent and from there to the pickers.
// Typing in the start row needs both parts, since readDirectStartTime reports an incomplete row
// otherwise, whereas endTimeFieldChanged replaces a single part. Leaving a field runs
// timeFieldLeft, which writes the number with twoDigits, stores it again and compares start and
// end on the same day. The change handlers return while writingFields is set, so values written
// back do not come in as typing.
enum TimePart { HOUR_PART = 0, MINUTE_PART = 1 };

// The largest value of the part plus one: 24 hours, 60 minutes.
int partLimit(int i_part)
{
    return i_part == HOUR_PART ? 24 : 60;
}

QorTime withPart(const QorTime& i_time, int i_part, int i_value)
{
    return i_part == HOUR_PART ? QorTime(i_value, i_time.getMin()) : QorTime(i_time.getHour(), i_value);
}

int partOf(const QorTime& i_time, int i_part)
{
    return i_part == HOUR_PART ? i_time.getHour() : i_time.getMin();
}

}  // namespace

void EventInputPage::onStartTimeFieldChange()
{
    if (!loadStarted || writingFields)
        return;
    bool complete = false;
    const QorTime time = readDirectStartTime(complete);
    if (!complete)
        return;
    if (reminderEditable)
        reminderTouched = true;
    startTimeChanged = true;
    pickedStartTime = time;
    Event& event = dialogEvent;
    if (isEndOn() && CfgVars::doCoupleStartWithEndDt) {
        // The event keeps its length.
        const int duration = event.getTotalDurationMinutes();
        // The duration has to be taken before this line overwrites the start. An event from 10:00
        // to 11:30 keeps its 90 minutes: with a start of 23:00 the end becomes 00:30 on the next
        // day, so the end date changes too.
        event.startTime = time;
        QorDateTime end = QorDateTime::fromDateAndTime(event.startDate, time);
        end.addMins(duration);
        event.endTime = end.getTime();
        writeDirectEndTime(event.endTime);
        setEndTimePicker(event.endTime);
        if (end.getDate() != event.endDate) {
            event.endDate = end.getDate();
            showEndDate();
            endShiftedWithStart = true;
        }
    } else {
        event.startTime = time;
    }
    setStartTimePicker(event.startTime);
    if (isCtrlChecked(EIP_REMINDER_CHECK_CTRLID))
        refreshNextAlarmText(false);
    if (hasImportedTzNote())
        updateTzNote();
}

void EventInputPage::endTimeFieldChanged(int i_part)
{
    if (!loadStarted || writingFields)
        return;
    const RowCtrlIds& ids = rowCtrlIds[1];
    const int id = i_part == HOUR_PART ? ids.hour : ids.minute;
    const std::string text = getItemText(id);
    if (isBlankText(text))
        return;
    Event& event = dialogEvent;
    const int value = atoiStr(text);
    // A value out of range is replaced during typing: 75 minutes gives way to the stored minute,
    // and the working copy stays as it is.
    if (value >= partLimit(i_part)) {
        writeField(id, twoDigits(partOf(event.endTime, i_part)));
        return;
    }
    event.endTime = withPart(event.endTime, i_part, value);
    setEndTimePicker(event.endTime);
    if (dateEntryMode == 0) {
        pickedEndTime = event.endTime;
        endTimeChanged = true;
    }
}

void EventInputPage::onEndHourChange()
{
    endTimeFieldChanged(HOUR_PART);
}

void EventInputPage::onEndMinuteChange()
{
    endTimeFieldChanged(MINUTE_PART);
}

void EventInputPage::timeFieldLeft(bool i_isEnd, int i_part)
{
    if (!loadStarted)
        return;
    const RowCtrlIds& ids = rowCtrlIds[i_isEnd ? 1 : 0];
    const int id = i_part == HOUR_PART ? ids.hour : ids.minute;
    const std::string text = getItemText(id);
    const int value = atoiStr(text);
    if (isBlankText(text) || value >= partLimit(i_part))
        return;
    writeField(id, twoDigits(value));
    Event& event = dialogEvent;
    // A reference, so the assignment below changes the working copy itself.
    QorTime& time = i_isEnd ? event.endTime : event.startTime;
    time = withPart(time, i_part, value);
    if (i_isEnd)
        setEndTimePicker(time);
    else
        setStartTimePicker(time);
    // Times are compared only when both dates match; an end at 01:00 on a later day is no error.
    const bool endBeforeStart = event.startDate == event.endDate && event.endTime < event.startTime;
    if (i_isEnd) {
        if (endBeforeStart)
            showNotice(noticeRowTexts[4], orderNoticeColour, false);
        updateMonthEndNote();
    } else if (!CfgVars::doCoupleStartWithEndDt && isEndOn()) {
        // With coupling on, or with no end, leaving a start field neither shows nor clears a
        // notice.
        if (endBeforeStart)
            showNotice(noticeRowTexts[1], orderNoticeColour, false);
        else
            clearNotice();
    }
}

void EventInputPage::onStartHourKillFocus()
{
    timeFieldLeft(false, HOUR_PART);
}

void EventInputPage::onStartMinuteKillFocus()
{
    timeFieldLeft(false, MINUTE_PART);
}

void EventInputPage::onEndHourKillFocus()
{
    timeFieldLeft(true, HOUR_PART);
}

void EventInputPage::onEndMinuteKillFocus()
{
    timeFieldLeft(true, MINUTE_PART);
}
