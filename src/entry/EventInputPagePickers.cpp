// The main page's date pickers, the reading and writing of all four pickers, the notice line's
// order texts and the state of the row switches.
#include "entry/EventInputPage.h"

#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "settings/CfgVars.h"

#include <QDateEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

#include <algorithm>
#include <cstdlib>

namespace {

// Carries dates and times between the pickers and the working copy, and reacts when a date is
// picked. Writes from the program block the picker's signals, so they do not set off the handling
// of a user's choice. The two handlers correct or accept the end date and then refresh the lines
// that depend on it. Order notices are recognised by their text within noticeRowTexts, so row
// positions matter: 1 to 6 concern times, 7 to 9 dates.
void writeDate(QDateEdit* io_picker, const CDate& i_date)
{
    const QSignalBlocker blocker(io_picker);
    io_picker->setDate(QDate(i_date.getYear(), i_date.getMonth(), i_date.getDay()));
}

void writeTime(QTimeEdit* io_picker, const QorTime& i_time)
{
    const QSignalBlocker blocker(io_picker);
    // QTime accepts hours 0 to 23 only, so an hour of 24 is shown as 0 instead of making the time
    // invalid.
    io_picker->setTime(QTime(i_time.getHour() % 24, i_time.getMin()));
}

// Both row numbers are inclusive, hence the 1 added to the last: 7 and 9 search three rows. The
// last row must exist in noticeRowTexts.
bool isNoticeOfRows(std::string_view i_text, std::size_t i_first, std::size_t i_last)
{
    return std::find(noticeRowTexts.begin() + static_cast<std::ptrdiff_t>(i_first),
                     noticeRowTexts.begin() + static_cast<std::ptrdiff_t>(i_last) + 1,
                     i_text) != noticeRowTexts.begin() + static_cast<std::ptrdiff_t>(i_last) + 1;
}

}  // namespace

// An id without a QDateEdit behind it yields nullDate, so callers need no check of their own.
CDate EventInputPage::getPickerDate(int i_id) const
{
    const auto* picker = qobject_cast<const QDateEdit*>(ctrl(i_id));
    if (picker == nullptr)
        return CDate(nullDate);
    const QDate date = picker->date();
    return CDate(date.day(), date.month(), date.year());
}

QorTime EventInputPage::getPickerTime(int i_id) const
{
    const auto* picker = qobject_cast<const QTimeEdit*>(ctrl(i_id));
    if (picker == nullptr)
        return QorTime();
    return QorTime(picker->time().hour(), picker->time().minute());
}

void EventInputPage::setStartDatePicker(const CDate& i_date)
{
    writeDate(startDatePicker, i_date);
}

void EventInputPage::setEndDatePicker(const CDate& i_date)
{
    writeDate(endDatePicker, i_date);
}

void EventInputPage::setStartTimePicker(const QorTime& i_time)
{
    writeTime(startTimePicker, i_time);
}

void EventInputPage::setEndTimePicker(const QorTime& i_time)
{
    writeTime(endTimePicker, i_time);
}

void EventInputPage::showStartDate()
{
    setStartDatePicker(dialogEvent.startDate);
    setCtrlText(EIP_START_WEEKDAY_CTRLID, dialogEvent.startDate.getWeekdayShortStr());
    // The typed fields are written in mode 0 only; the picker is kept up to date in either mode.
    if (dateEntryMode == 0)
        writeDirectStartDate(dialogEvent.startDate);
}

void EventInputPage::showEndDate()
{
    setEndDatePicker(dialogEvent.endDate);
    setCtrlText(EIP_END_WEEKDAY_CTRLID, dialogEvent.endDate.getWeekdayShortStr());
    if (dateEntryMode == 0)
        writeDirectEndDate(dialogEvent.endDate);
}

bool EventInputPage::isStartTimeOn() const
{
    return isCtrlChecked(EIP_START_TIME_CHECK_CTRLID);
}

bool EventInputPage::isEndOn() const
{
    return isCtrlChecked(EIP_END_CHECK_CTRLID);
}

bool EventInputPage::isAllDayOn() const
{
    return isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID);
}

bool EventInputPage::isBirthdayOn() const
{
    return isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID);
}

void EventInputPage::clearNotice()
{
    showNotice("", keepNoticeColour, false);
}

bool EventInputPage::isTimeOrderNoticeShown() const
{
    return !noticeText.empty() && isNoticeOfRows(noticeText, 1, 6);
}

bool EventInputPage::isDateOrderNoticeShown() const
{
    return !noticeText.empty() && isNoticeOfRows(noticeText, 7, 9);
}

// Times are compared only within one day: 22:00 to 01:00 is in order when the end lies on the next
// day.
bool EventInputPage::isEndTimeBeforeStartSameDay() const
{
    const Event& event = dialogEvent;
    return event.hasTime && event.hasEnd && event.endDate == event.startDate && event.endTime < event.startTime;
}

// Leaves a time notice that is already shown as it is, and clears only notices of that group, so
// others survive.
void EventInputPage::checkEndTimeNotice()
{
    const bool shown = isTimeOrderNoticeShown();
    if (isEndTimeBeforeStartSameDay()) {
        if (!shown)
            showNotice(noticeRowTexts[4], orderNoticeColour, false);
    } else if (shown) {
        clearNotice();
    }
}

void EventInputPage::onStartDatePicked()
{
    if (reminderEditable)
        reminderTouched = true;
    Event& event = dialogEvent;
    const CDate newStart = getPickerDate(EIP_START_DATE_PICKER_CTRLID);
    const CDate pickerEnd = getPickerDate(EIP_END_DATE_PICKER_CTRLID);
    if (newStart == event.startDate)
        return;
    setCtrlText(EIP_START_WEEKDAY_CTRLID, newStart.getWeekdayShortStr());
    // The span must be taken before the start moves, or it would be measured from the new date.
    const int days = event.startDate.getDayDiffToDate(event.endDate);
    event.moveStartDate(newStart);
    if (isEndOn()) {
        if (CfgVars::doCoupleStartWithEndDt) {
            event.endDate = newStart;
            // Start 10th, end 12th, new start 20th gives the 22nd. The absolute value turns a
            // reversed span forward: an end on the 8th also gives the 22nd.
            event.endDate.addDays(std::abs(days));
            showEndDate();
        } else if (event.endDate < event.startDate && CfgVars::endDtFollowsStartDtOnExceed) {
            event.endDate = event.startDate;
            showEndDate();
            showNotice(noticeRowTexts[9], orderNoticeColour, false);
        } else {
            event.endDate = pickerEnd;
            checkEndTimeNotice();
            if (!(event.endDate < event.startDate) && isDateOrderNoticeShown())
                clearNotice();
        }
    }
    // Follows the order checks, so a month-end note replaces an order notice shown just before.
    updateMonthEndNote();
    takeStartDateChange(newStart);
}

void EventInputPage::takeStartDateChange(const CDate& i_date)
{
    pickedStartDate = i_date;
    startDateChanged = true;
    updateDateChangeLine(0);
    if (isCtrlChecked(EIP_REMINDER_CHECK_CTRLID))
        refreshNextAlarmText(false);
    if (hasImportedTzNote())
        updateTzNote();
}

void EventInputPage::onEndDatePicked()
{
    Event& event = dialogEvent;
    const CDate newEnd = getPickerDate(EIP_END_DATE_PICKER_CTRLID);
    setCtrlText(EIP_END_WEEKDAY_CTRLID, newEnd.getWeekdayShortStr());
    // An end moved forward but still before the start is not caught here: with start 10th and end
    // 5th, picking the 7th is accepted below with a notice.
    if (newEnd < event.startDate && !(newEnd > event.endDate)) {
        // The end was moved back across the start.
        if (isDateOutOfRange(event.endDate))
            return;
        if (isTimeOrderNoticeShown())
            clearNotice();
        const bool endWasInOrder = !(event.endDate < event.startDate);
        // With start 10th and end 12th, picking the 8th puts the picker back to the 12th with row
        // 8. If the end was already the 9th, it becomes the 10th with row 9.
        if (CfgVars::endDtFollowsStartDtOnExceed) {
            // The working copy takes the date the picker shows again.
            if (!endWasInOrder)
                event.endDate = event.startDate;
            setEndDatePicker(event.endDate);
            showNotice(noticeRowTexts[endWasInOrder ? 8 : 9], orderNoticeColour, false);
        } else {
            event.endDate = newEnd;
            setDateChangeLine(endDateBeforeStartDateMsgStr, true);
        }
        // The weekday written at the top belongs to the picked date, which may just have been
        // rejected.
        setCtrlText(EIP_END_WEEKDAY_CTRLID, event.endDate.getWeekdayShortStr());
        return;
    }
    event.endDate = newEnd;
    pickedEndDate = lastValidEndDate = restoreEndDate = newEnd;
    endDateChanged = true;
    // The 1 selects the warning worded for the end date.
    updateDateChangeLine(1);
    if (newEnd < event.startDate) {
        showNotice(noticeRowTexts[7], keepNoticeColour, false);
    } else if (isDateOrderNoticeShown()) {
        clearNotice();
    } else if (noticeText == noticeRowTexts[8] || isTimeOrderNoticeShown()) {
        if (event.endDate == event.startDate && event.endTime < event.startTime)
            showNotice(noticeRowTexts[4], orderNoticeColour, false);
        else
            clearNotice();
    } else if (newEnd == event.startDate && event.hasTime && event.endTime < event.startTime) {
        showNotice(noticeRowTexts[4], keepNoticeColour, false);
    }
}
