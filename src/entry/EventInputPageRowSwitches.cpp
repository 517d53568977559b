// The start time box and the end box of the main page with the pickers, and the end proposed
// when the end or the start time is switched on.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "settings/CfgVars.h"
#include "settings/OptionValueTexts.h"

#include <array>

namespace {

constexpr std::array endFieldIds{EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID, EIP_END_HOUR_CTRLID,
                                 EIP_END_MINUTE_CTRLID};

}  // namespace

// The box state goes into the working event first, and the pickers are then written from it. Off,
// both time pickers give way to their holders, the end's too, since an end has a time only when
// the start has one. On, the end picker follows only if the end box is on.
void EventInputPage::applyStartTimeSwitch()
{
    Event& event = dialogEvent;
    // Must come before the picker writes: it may replace event.startTime, which they and
    // setEndToStartPlusDuration read.
    takeStartTimeSwitch(isStartTimeOn());
    if (!isStartTimeOn()) {
        showCtrl(EIP_START_TIME_PICKER_CTRLID, false);
        showCtrl(EIP_END_TIME_PICKER_CTRLID, false);
        showCtrl(EIP_START_TIME_HOLDER_CTRLID, true);
        showCtrl(EIP_END_TIME_HOLDER_CTRLID, true);
        setStartTimePicker(event.startTime);
        setEndTimePicker(event.endTime);
        enableCtrl(EIP_START_TIME_PICKER_CTRLID, false);
        enableCtrl(EIP_END_TIME_PICKER_CTRLID, false);
        return;
    }
    showCtrl(EIP_START_TIME_HOLDER_CTRLID, false);
    showCtrl(EIP_START_TIME_PICKER_CTRLID, true);
    enableCtrl(EIP_START_TIME_PICKER_CTRLID, true);
    setStartTimePicker(event.startTime);
    if (!isEndOn())
        return;
    showCtrl(EIP_END_TIME_HOLDER_CTRLID, false);
    showCtrl(EIP_END_TIME_PICKER_CTRLID, true);
    enableCtrl(EIP_END_TIME_PICKER_CTRLID, true);
    setEndToStartPlusDuration(1);
    setEndTimePicker(event.endTime);
    showEndDate();
}

void EventInputPage::takeStartTimeSwitch(bool i_on)
{
    Event& event = dialogEvent;
    event.hasTime = i_on;
    if (i_on) {
        setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, false);
        event.isAllDay = false;
        // The time the user chose, the one the event had, or the default time.
        if (startTimeChanged)
            event.startTime = pickedStartTime;
        else if ((entryIsNewEvent || !loadedHasTime) && !startTimeFromSubject)
            event.startTime = QorTime(CfgVars::defaultSetTime);
    } else {
        tickAllDayForUntimedSpan();
    }
}

// Only ever sets the mark and never clears it. An untimed event from 3 to 5 May becomes all-day;
// one that starts and ends on 3 May does so only with a non-zero yearSpanMark.
void EventInputPage::tickAllDayForUntimedSpan()
{
    Event& event = dialogEvent;
    if (event.hasEnd && (event.endDate != event.startDate || event.yearSpanMark != 0)) {
        setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, true);
        event.isAllDay = true;
    }
}

void EventInputPage::applyEndSwitch()
{
    Event& event = dialogEvent;
    // Read before hasEnd is overwritten: it tells a real switch from a repeated call, which must
    // neither propose an end for a stored event nor refresh the date change line at the close.
    const bool wasEnd = event.hasEnd;
    if (!isEndOn()) {
        // The working copy keeps its end: switched on again, the end comes back.
        for (const int id : endFieldIds) {
            enableCtrl(id, false);
            writeField(id, "  ");
        }
        showCtrl(EIP_END_DATE_PICKER_CTRLID, false);
        showCtrl(EIP_END_TIME_PICKER_CTRLID, false);
        showCtrl(EIP_END_DATE_HOLDER_CTRLID, true);
        showCtrl(EIP_END_TIME_HOLDER_CTRLID, true);
        enableCtrl(EIP_END_DATE_PICKER_CTRLID, false);
        enableCtrl(EIP_END_TIME_PICKER_CTRLID, false);
        event.hasEnd = false;
        setCtrlText(EIP_END_WEEKDAY_CTRLID, "");
        if (wasEnd)
            updateDateChangeLine(2);
        return;
    }
    bool proposed = false;
    // A stored event gets a proposal only when its end is being switched on and both its dates are
    // equal; one with a different end date keeps that date.
    if ((entryIsNewEvent || (!wasEnd && event.endDate == event.startDate)) && pageReady) {
        proposeEnd([this] { return getPickerDate(EIP_START_DATE_PICKER_CTRLID); },
                   [this] { return getPickerTime(EIP_START_TIME_PICKER_CTRLID); });
        proposed = true;
    }
    showCtrl(EIP_END_DATE_PICKER_CTRLID, true);
    enableCtrl(EIP_END_DATE_PICKER_CTRLID, pickersEnabled);
    showCtrl(EIP_END_DATE_HOLDER_CTRLID, false);
    const bool hasStartTime = isStartTimeOn();
    showCtrl(EIP_END_TIME_PICKER_CTRLID, hasStartTime);
    enableCtrl(EIP_END_TIME_PICKER_CTRLID, hasStartTime);
    showCtrl(EIP_END_TIME_HOLDER_CTRLID, !hasStartTime);
    for (const int id : {EIP_END_HOUR_CTRLID, EIP_END_MINUTE_CTRLID})
        enableCtrl(id, false);
    if (!proposed) {
        if (hasStartTime)
            writeDirectEndTime(event.endTime);
        else
            for (const int id : {EIP_END_HOUR_CTRLID, EIP_END_MINUTE_CTRLID})
                writeField(id, "");
    }

    const CDate start = getPickerDate(EIP_START_DATE_PICKER_CTRLID);
    // With the start on 10 May and the end on 8 May, a last valid end of 12 May is taken back; one
    // of 9 May would still lie before the start, so the end becomes 10 May and the notice says so.
    if (event.endDate < start && CfgVars::endDtFollowsStartDtOnExceed) {
        if (!(lastValidEndDate < event.startDate)) {
            event.endDate = lastValidEndDate;
        } else {
            event.endDate = start;
            showNotice(noticeRowTexts[8], orderNoticeColour, false);
        }
        updateDateChangeLine(2);
    }
    // Has to precede the picker and date writes below, because it can change the end's time and
    // also its date.
    if (!proposed && hasStartTime && !endTimeFollowsStart())
        addDefaultDurationToEnd();
    setEndTimePicker(event.endTime);
    showEndDate();
    event.hasEnd = true;
    if (!wasEnd)
        updateDateChangeLine(2);
}

// Equal times count as not following, even on different days: 3 May 10:00 to 5 May 10:00 gives
// false, and applyEndSwitch then adds the default duration.
bool EventInputPage::endTimeFollowsStart() const
{
    const Event& event = dialogEvent;
    if (event.endTime.getMinutes() == event.startTime.getMinutes())
        return false;
    // An earlier end time on the start day is kept while the entry mode is being switched.
    return event.endDate != event.startDate || event.startTime < event.endTime || modeSwitching;
}

// Combines the end's date with the start's time, so the old end time is dropped. Date and time are
// both read back because the sum can cross midnight: 23:30 plus 60 minutes is 00:30 on the next
// day.
void EventInputPage::addDefaultDurationToEnd()
{
    Event& event = dialogEvent;
    QorDateTime end = QorDateTime::fromDateAndTime(event.endDate, event.startTime);
    end.addMins(getDefaultEvtDurationMinutes());
    event.endDate = end.getDate();
    event.endTime = end.getTime();
}

// Date and time are chosen separately, each from the user's pick, the end already held or the
// start, in that order. The two callbacks run only when the start is needed. The result is stored
// in the working event as well as returned.
QorDateTime EventInputPage::proposeEnd(const std::function<CDate()>& i_startDate,
                                       const std::function<QorTime()>& i_startTime)
{
    Event& event = dialogEvent;
    const Event& source = otherInputPageShown ? dialogEventBackup : event;
    // Whether the end the working copy already holds stays: the user touched the other part of
    // it, or it came with a stored event that had it. On the main page alone only an event of
    // several days keeps its end time; a one-day event is proposed its start plus the duration.
    const auto keepsEnd = [this](bool i_otherPartChanged, bool i_hadIt) {
        // For an untouched stored one-day event on the main page alone, the third condition fails,
        // so the start is used: 10:00 with a duration of 60 minutes proposes 11:00.
        // allDaySwitchedOff overrules every reason to keep the end.
        return (!otherInputPageShown || endProposed || i_otherPartChanged) &&
               (!entryIsNewEvent || i_hadIt || endProposed) &&
               (otherInputPageShown || loadedMultiDay || i_otherPartChanged) && !allDaySwitchedOff;
    };
    CDate date;
    bool fromStart = false;
    if (endDateChanged) {
        date = pickedEndDate;
    } else if (keepsEnd(endTimeChanged, loadedMultiDay)) {
        date = source.endDate;
    } else {
        date = i_startDate();
        fromStart = true;
    }
    QorTime time;
    bool timeFromStart = true;
    if (isStartTimeOn()) {
        if (endTimeChanged) {
            time = pickedEndTime;
            timeFromStart = false;
        } else if (keepsEnd(endDateChanged, loadedHasTime)) {
            time = source.endTime;
            timeFromStart = false;
        } else {
            time = i_startTime();
        }
    }
    QorDateTime end = QorDateTime::fromDateAndTime(date, time);
    // The duration is added only if date and time both come from the start; a kept or picked part
    // is not shifted. With the start time off, timeFromStart stays true even after a picked end
    // time, hence the separate test of endTimeChanged.
    if (timeFromStart && fromStart && !endDateChanged && !endTimeChanged) {
        end.addMins(loadedMultiDay ? loadedDurationMinutes : getDefaultEvtDurationMinutes());
        // Lets later calls of keepsEnd pass its first two conditions, so an end proposed once can
        // be kept while the other input page is shown.
        endProposed = true;
    }
    event.endDate = end.getDate();
    event.endTime = end.getTime();
    return end;
}

void EventInputPage::setEndToStartPlusDuration(int i_source)
{
    Event& event = dialogEvent;
    // The end of a stored event that had a time is left alone unless the user changed the end
    // time.
    if (!(entryIsNewEvent || endTimeChanged || (pageReady && !loadedEvent.hasTime)))
        return;
    // A picked end time wins over the duration, and the end date stays as it is.
    if (endTimeChanged) {
        event.endTime = pickedEndTime;
        return;
    }
    if (!startTimeSwitchedByUser || simulatedCheckState != 0)
        return;
    bool complete = true;
    // The base is the end date on display, not the start date: with the start at 10:00, an end
    // date of 5 May and 60 minutes, the end is 5 May 11:00. Source 1 reads the picker, other
    // values the direct input fields.
    const CDate endDate = i_source == 1 ? getPickerDate(EIP_END_DATE_PICKER_CTRLID) : readDirectDate(true, complete);
    QorDateTime end = QorDateTime::fromDateAndTime(endDate, event.startTime);
    end.addMins(getDefaultEvtDurationMinutes());
    event.endDate = end.getDate();
    event.endTime = end.getTime();
}

void EventInputPage::onLeadTimeEdited(bool i_useDefaults)
{
    // With the reminder off the line is emptied, so that no earlier reminder time stays on
    // display.
    if (dialogEvent.doShowAlarm)
        refreshNextAlarmText(i_useDefaults);
    else
        setCtrlText(EIP_NEXT_REMINDER_CTRLID, "");
}
