// The main page's number fields while the user types (change) and when a field is left (lost
// focus): every accepted value goes into the working copy at once, a wrong one is reported or
// set back.
#include "entry/EventInputPage.h"

#include "entry/DateRowCtrls.h"
#include "entry/EntryGlobals.h"
#include "entry/EntryTexts.h"
#include "entry/EventInputSheet.h"
#include "entry/FieldText.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"

#include <array>

namespace {

// Turns the text of the day, month and year fields into dates in dialogEvent, in two ways. A
// change handler reads the whole row through readDirectDate and moves a date only once all three
// parts are complete; dateFieldLeft puts just the left field's value into the stored date, then
// accepts the result or sets that part back. Both routes for the start run through
// moveStartWithEnd, which can take the end date along. Writes made by the page raise writingFields
// so that the change handlers ignore them, and nothing happens before loadStarted is set.
enum DatePart { DAY_PART = 0, MONTH_PART = 1, YEAR_PART = 2 };

// A count below 3 is also used by showDateRangeWarning to choose its message: 0 for the day, 1 for
// the month, 2 for the year.
bool isValidFieldDate(const CDate& i_date)
{
    return i_date.getNumValidParts() == 3;
}

int fieldIdOf(const RowCtrlIds& i_ids, int i_part)
{
    return i_part == DAY_PART ? i_ids.day : i_part == MONTH_PART ? i_ids.month : i_ids.year;
}

int partOf(const CDate& i_date, int i_part)
{
    return i_part == DAY_PART ? i_date.getDay() : i_part == MONTH_PART ? i_date.getMonth() : i_date.getYear();
}

CDate withPart(const CDate& i_date, int i_part, int i_value)
{
    return CDate(i_part == DAY_PART ? i_value : i_date.getDay(), i_part == MONTH_PART ? i_value : i_date.getMonth(),
                 i_part == YEAR_PART ? i_value : i_date.getYear());
}

// A year field's value: two digits by the current century; left, a single digit as 2000 + y.
int yearFieldValue(std::string_view i_text, bool i_leaving)
{
    const int value = atoiStr(i_text);
    // Equal positions mean exactly one non-space character: 7 gives 2007, while 07 goes on to
    // expandTwoDigitYear. Blank text would match too, as both searches then find nothing, so the
    // caller has to rule it out first.
    if (i_leaving && i_text.find_first_not_of(' ') == i_text.find_last_not_of(' '))
        return 2000 + value;
    return value <= 99 ? expandTwoDigitYear(value) : value;
}

std::string partText(int i_part, int i_value)
{
    return intToStrPadded(i_value, i_part == YEAR_PART ? 4 : 2, true);
}

// The notice shown when a wrong day, month or year of the start row (0) or the end row (1) is
// set back, by part.
const std::array<std::array<std::string_view, 3>, 2> setBackTexts{
    std::array<std::string_view, 3>{invalidStartDayMsgStr, invalidStartMonthMsgStr, invalidStartYearMsgStr},
    std::array<std::string_view, 3>{invalidEndDayMsgStr, invalidEndMonthMsgStr, invalidEndYearMsgStr}};

}  // namespace

// The day count returned by moveStartDate is added to the end, so a count of 2 takes an end on 11
// May to 13 May. That needs an end that is switched on and the coupling setting; picker and
// weekday are refreshed in any case.
void EventInputPage::moveStartWithEnd(const CDate& i_newStart)
{
    Event& event = dialogEvent;
    const int days = event.moveStartDate(i_newStart);
    setStartDatePicker(event.startDate);
    setCtrlText(EIP_START_WEEKDAY_CTRLID, weekdayFieldText(event.startDate));
    if (days == 0 || !isEndOn() || !CfgVars::doCoupleStartWithEndDt)
        return;
    event.endDate.addDays(days);
    showEndDate();
    if (days > 0)
        endShiftedWithStart = true;
}

void EventInputPage::onStartDateFieldChange()
{
    if (!loadStarted || writingFields)
        return;
    bool complete = false;
    const CDate date = readDirectDate(false, complete);
    if (reminderEditable)
        reminderTouched = true;
    if (complete) {
        setCtrlText(EIP_START_WEEKDAY_CTRLID, weekdayFieldText(date));
        if (isValidFieldDate(date)) {
            if (date != dialogEvent.startDate)
                moveStartWithEnd(date);
            takeStartDateChange(date);
        } else {
            // A coupled end returns with the start.
            moveStartWithEnd(lastValidStartDate);
            // moveStartWithEnd has just written the weekday of the restored date, so the text for
            // the typed date has to be written again.
            setCtrlText(EIP_START_WEEKDAY_CTRLID, weekdayFieldText(date));
            showDateRangeWarning(date.getNumValidParts(), date);
        }
    }
    checkEndTimeNotice();
}

void EventInputPage::endDateFieldChanged(int i_part)
{
    if (!loadStarted || writingFields)
        return;
    const RowCtrlIds& ids = rowCtrlIds[1];
    if (isBlankText(getItemText(fieldIdOf(ids, i_part))))
        return;
    bool complete = false;
    const CDate date = readDirectDate(true, complete);
    if (!complete)
        return;
    Event& event = dialogEvent;
    if (!isValidFieldDate(date)) {
        if (isEndOn())
            showDateRangeWarning(date.getNumValidParts(), date);
        return;
    }
    // An end before the start is stored and shown in the picker too. The return below keeps it out
    // of pickedEndDate and lastValidEndDate.
    event.endDate = date;
    setEndDatePicker(date);
    setCtrlText(ids.weekday, weekdayFieldText(date));
    if (event.endDate < event.startDate) {
        setDateChangeLine(endDateBeforeStartDateMsgStr, true);
        return;
    }
    if (dateEntryMode == 0) {
        pickedEndDate = lastValidEndDate = date;
        endDateChanged = true;
    }
    updateDateChangeLine(1);
}

void EventInputPage::onEndDayChange()
{
    endDateFieldChanged(DAY_PART);
}

void EventInputPage::onEndMonthChange()
{
    endDateFieldChanged(MONTH_PART);
}

void EventInputPage::onEndYearChange()
{
    endDateFieldChanged(YEAR_PART);
}

void EventInputPage::dateFieldLeft(bool i_isEnd, int i_part)
{
    if (!loadStarted)
        return;
    const RowCtrlIds& ids = rowCtrlIds[i_isEnd ? 1 : 0];
    const int id = fieldIdOf(ids, i_part);
    const std::string text = getItemText(id);
    if (isBlankText(text)) {
        updateMonthEndNote();
        return;
    }
    Event& event = dialogEvent;
    const int value = i_part == YEAR_PART ? yearFieldValue(text, true) : atoiStr(text);
    // Just one part comes from the text, the other two from the working copy: with 31 January
    // stored, leaving the month field at 2 makes 31 February, which fails the test below.
    const CDate date = withPart(i_isEnd ? event.endDate : event.startDate, i_part, value);
    if (isValidFieldDate(date)) {
        writeField(id, partText(i_part, value));
        if (i_isEnd)
            acceptEndDate(date);
        else
            acceptStartDate(date);
    } else if (sheet == nullptr || !sheet->cancelled) {
        // After a cancel this branch is skipped, so a wrong value then causes no set-back and no
        // notice.
        const CDate& restore = i_isEnd ? restoreEndDate : restoreStartDate;
        // Only the part that was left is restored: the month 13 in 15.13.2024 becomes the month of
        // the restore date, while day and year stay.
        const CDate back = withPart(date, i_part, partOf(restore, i_part));
        if (i_isEnd) {
            event.endDate = back;
            setEndDatePicker(back);
        } else {
            moveStartWithEnd(back);
        }
        writeField(id, partText(i_part, partOf(back, i_part)));
        setCtrlText(ids.weekday, weekdayFieldText(back));
        showNotice(setBackTexts[i_isEnd ? 1 : 0][static_cast<std::size_t>(i_part)], orderNoticeColour, false);
    }
    updateMonthEndNote();
}

void EventInputPage::acceptStartDate(const CDate& i_date)
{
    // The start moves before the comparison, so a coupled end has already followed. With 10 to 12
    // May and a new start on 15 May, a coupled end lands on 17 May and passes; an uncoupled one
    // stays on 12 May, the message appears and the restore date is kept.
    moveStartWithEnd(i_date);
    const Event& event = dialogEvent;
    if (isEndOn() && event.startDate > event.endDate) {
        setDateChangeLine(startDateAfterEndDateMsgStr, true);
        return;
    }
    // Every accepted start is what a wrong value is set back to, with the end on or off.
    lastValidStartDate = restoreStartDate = i_date;
    if (isEndOn())
        updateDateChangeLine(0);
}

void EventInputPage::acceptEndDate(const CDate& i_date)
{
    Event& event = dialogEvent;
    event.endDate = i_date;
    setEndDatePicker(i_date);
    setCtrlText(EIP_END_WEEKDAY_CTRLID, weekdayFieldText(i_date));
    if (event.endDate < event.startDate) {
        setDateChangeLine(endDateBeforeStartDateMsgStr, true);
        return;
    }
    if (dateEntryMode == 0 && !writingFields) {
        // Besides the dates that typing also updates, leaving the field renews restoreEndDate, the
        // source for later set-backs.
        pickedEndDate = lastValidEndDate = restoreEndDate = i_date;
        endDateChanged = true;
    }
    updateDateChangeLine(1);
}

void EventInputPage::onStartDayKillFocus()
{
    dateFieldLeft(false, DAY_PART);
}

void EventInputPage::onStartMonthKillFocus()
{
    dateFieldLeft(false, MONTH_PART);
}

void EventInputPage::onStartYearKillFocus()
{
    dateFieldLeft(false, YEAR_PART);
}

void EventInputPage::onEndDayKillFocus()
{
    dateFieldLeft(true, DAY_PART);
}

void EventInputPage::onEndMonthKillFocus()
{
    dateFieldLeft(true, MONTH_PART);
}

void EventInputPage::onEndYearKillFocus()
{
    dateFieldLeft(true, YEAR_PART);
}
