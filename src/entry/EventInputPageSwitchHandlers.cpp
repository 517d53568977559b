// The main page's switches: start time, end, all-day, private and the direct input of dates.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"
#include "settings/EventInputTexts.h"

#include <array>

namespace {

// Start hour, start minute, end hour, end minute.
constexpr std::array timeFieldIds{EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID, EIP_END_HOUR_CTRLID,
                                  EIP_END_MINUTE_CTRLID};

// Sets a flag for the lifetime of the guard.
class FlagGuard {
public:
    // Holds a reference, so the flag has to outlive the guard. The destructor writes false rather
    // than the value found at the start, so a second guard on the same flag inside the first would
    // clear it too early.
    explicit FlagGuard(bool& io_flag) : flag(io_flag) { flag = true; }
    ~FlagGuard() { flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag;
};

}  // namespace

void EventInputPage::onStartTimeBox()
{
    if (!loadStarted)
        return;
    // Switched by the user, not by the page for itself: the end may then follow the new start time.
    if (simulatedCheckState == 0)
        startTimeSwitchedByUser = isStartTimeOn();
    // Mode 0 means the number fields are in use, mode 1 the pickers. The switch has to be applied
    // to the controls of the current mode.
    if (dateEntryMode == 0)
        applyStartTimeSwitchText();
    else
        applyStartTimeSwitch();
    applyStartTimeBoxToAllDay();
    refreshNextAlarmText();
    applyCtlColours();
}

// Keeps the all-day box in line with the start time box. Switching the time on unticks all-day.
// Switching it off ticks all-day if the event has an end, if the all-day box was last ticked, or
// if its state is still unset and the setting wants events without time to be all-day. With no end
// and a state of 0 nothing changes.
void EventInputPage::applyStartTimeBoxToAllDay()
{
    Event& event = dialogEvent;
    if (isStartTimeOn()) {
        // Runs even before the page is ready, whereas the opposite direction waits for pageReady,
        // so loading alone does not turn an event into an all-day one.
        setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, false);
    } else if (pageReady) {
        const bool toAllDay = event.hasEnd || allDayCheckState == 1 ||
                              (CfgVars::doSetEvtsWithoutTimeToAllday && allDayCheckState == unsetMark);
        if (toAllDay) {
            setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, true);
            event.isAllDay = true;
        }
    }
}

void EventInputPage::onEndBox()
{
    if (!loadStarted)
        return;
    if (dateEntryMode == 0)
        applyEndSwitchText();
    else
        applyEndSwitch();
    applyEndBoxToAllDay();
    applyCtlColours();
}

// Only the box follows the end: the event is all-day when it is saved with the box ticked.
void EventInputPage::applyEndBoxToAllDay()
{
    const Event& event = dialogEvent;
    // With a time of day set, the end says nothing about all-day, so the box is left alone.
    if (pageReady && !event.hasTime) {
        if (isEndOn()) {
            setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, true);
        } else if (!event.isAllDay) {
            setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, false);
        } else if (allDayCheckState != unsetMark) {
            // An all-day box the user never touched stays as it is.
            setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, allDayCheckState == 1);
        }
    }
}

// Ticking saves the times, blanks the controls and turns the event's time off; unticking brings
// the times back through restoreTimesAfterAllDay. timeBeforeAllDay links the two directions and
// decides which source the restored times come from.
void EventInputPage::onAllDayBox()
{
    Event& event = dialogEvent;
    if (isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID)) {
        allDayCheckState = 1;
        allDaySwitchedOff = false;
        // Has to be read before the start time box is unticked on the next line, or the earlier
        // state would be lost.
        timeBeforeAllDay = isStartTimeOn();
        setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, false);
        for (const int id : timeFieldIds)
            enableCtrl(id, false);
        // Must come before the pickers are set to zero below, because in picker mode the times are
        // read from those pickers.
        if (timeBeforeAllDay)
            keepTimesBeforeAllDay();
        setStartTimePicker(QorTime(0));
        setEndTimePicker(QorTime(0));
        event.isAllDay = true;
        event.hasTime = false;
    } else {
        allDayCheckState = 0;
        allDaySwitchedOff = true;
        // Any one of three signs brings the time back: the event has one, one was on before
        // all-day was ticked, or the box is on already. Otherwise the start time stays off and the
        // fields stay disabled.
        if (event.hasTime || timeBeforeAllDay || isStartTimeOn()) {
            setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, true);
            for (const int id : timeFieldIds)
                enableCtrl(id, true);
            enableCtrl(EIP_START_TIME_PICKER_CTRLID, true);
            enableCtrl(EIP_END_TIME_PICKER_CTRLID, true);
        }
        restoreTimesAfterAllDay();
        event.isAllDay = false;
        event.hasTime = isStartTimeOn();
    }
    refreshNextAlarmText();
    applyCtlColours();
}

// Saves the four time values in the order start hour, start minute, end hour, end minute, then
// takes them off the screen. Number fields also keep the typed text, so "08" comes back as "08"
// and not as "8".
void EventInputPage::keepTimesBeforeAllDay()
{
    if (dateEntryMode == 0) {
        for (std::size_t i = 0; i < timeFieldIds.size(); ++i) {
            const std::string text = getItemText(timeFieldIds[i]);
            // An empty or non-numeric field does not overwrite what was saved for its slot, but it
            // is still blanked below.
            if (!text.empty() && isAllDigits(text)) {
                timeTextsBeforeAllDay[i] = text;
                timesBeforeAllDay[i] = atoiStr(text);
            }
            writeField(timeFieldIds[i], "");
        }
        return;
    }
    const QorTime start = getPickerTime(EIP_START_TIME_PICKER_CTRLID);
    const QorTime end = getPickerTime(EIP_END_TIME_PICKER_CTRLID);
    timesBeforeAllDay = {start.getHour(), start.getMin(), end.getHour(), end.getMin()};
    for (const int id : {EIP_START_TIME_PICKER_CTRLID, EIP_END_TIME_PICKER_CTRLID}) {
        enableCtrl(id, false);
        showCtrl(id, false);
    }
    showCtrl(EIP_START_TIME_HOLDER_CTRLID, true);
    showCtrl(EIP_END_TIME_HOLDER_CTRLID, true);
}

// Without an earlier time the values come from the event. With one, the number fields prefer the
// saved texts, and the pickers use the saved numbers and also write them back to the event.
void EventInputPage::restoreTimesAfterAllDay()
{
    Event& event = dialogEvent;
    const bool hasEnd = isEndOn();
    if (!timeBeforeAllDay) {
        if (dateEntryMode == 0) {
            writeField(EIP_START_HOUR_CTRLID, intToStr(event.startTime.getHour()));
            writeField(EIP_START_MINUTE_CTRLID, intToStr(event.startTime.getMin()));
            if (hasEnd) {
                writeField(EIP_END_HOUR_CTRLID, intToStr(event.endTime.getHour()));
                writeField(EIP_END_MINUTE_CTRLID, intToStr(event.endTime.getMin()));
            }
        } else {
            setStartDatePicker(event.startDate);
            setEndDatePicker(event.endDate);
            setStartTimePicker(event.startTime);
            setEndTimePicker(event.endTime);
        }
        return;
    }
    if (dateEntryMode == 0) {
        const std::array<int, 4> shown{event.startTime.getHour(), event.startTime.getMin(), event.endTime.getHour(),
                                       event.endTime.getMin()};
        for (std::size_t i = 0; i < timeFieldIds.size(); ++i) {
            // Slots 2 and 3 are the end hour and minute; without an end they are left as they are.
            if (i >= 2 && !hasEnd)
                break;
            showCtrl(timeFieldIds[i], true);
            // A slot with no saved text falls back to the event's own time.
            writeField(timeFieldIds[i],
                       timeTextsBeforeAllDay[i].empty() ? twoDigits(shown[i]) : timeTextsBeforeAllDay[i]);
        }
        return;
    }
    showCtrl(EIP_START_TIME_HOLDER_CTRLID, false);
    showCtrl(EIP_START_TIME_PICKER_CTRLID, true);
    if (hasEnd) {
        showCtrl(EIP_END_TIME_HOLDER_CTRLID, false);
        showCtrl(EIP_END_TIME_PICKER_CTRLID, true);
    }
    // Saved values of 8, 30, 9 and 15 give a start of 8:30 and an end of 9:15. The event is
    // updated first because the pickers are then filled from it.
    event.startTime = QorTime(timesBeforeAllDay[0], timesBeforeAllDay[1]);
    event.endTime = QorTime(timesBeforeAllDay[2], timesBeforeAllDay[3]);
    setStartTimePicker(event.startTime);
    setEndTimePicker(event.endTime);
}

void EventInputPage::onPrivateBox()
{
    dialogEvent.isHidden = isCtrlChecked(EIP_PRIVATE_CHECK_CTRLID);
}

void EventInputPage::onDirectInputBox()
{
    // Covers the whole switch, including the two box handlers called below, and is cleared on
    // leaving the method.
    const FlagGuard switching(modeSwitching);
    const bool toNumberFields = isCtrlChecked(EIP_DIRECT_INPUT_CHECK_CTRLID);
    // Before the page is ready the box is not a choice by the user, so the stored setting and the
    // notices stay untouched.
    if (pageReady) {
        CfgVars::doEvtInputAsText = toNumberFields;
        if (toNumberFields && isDateOrderNoticeShown())
            clearNotice();
        if (!toNumberFields && noticeText == startDateAfterEndDateMsgStr)
            setDateChangeLine("", false);
    }
    // This has to come first: both calls set dateEntryMode, and the box handlers below branch on
    // it.
    if (toNumberFields)
        showNumberFields();
    else
        showPickers();
    // The two time switches bring the controls of the new mode into line.
    simulatedCheckState = isStartTimeOn() ? 1 : 2;
    onStartTimeBox();
    simulatedCheckState = 0;
    onEndBox();
    if (pageReady)
        updateNoticeLine();
    else if (toNumberFields)
        setCtrlText(EIP_HINT_LINE_CTRLID, dateTimeFormatHintStr);
}
