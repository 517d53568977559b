// The main page's number fields: reading and writing them, the range warning, and the start
// time box and the end box while the dates and times are typed.
#include "entry/EventInputPage.h"

#include "datetime/DateNames.h"
#include "entry/DateRowCtrls.h"
#include "entry/EntryGlobals.h"
#include "entry/FieldText.h"
#include "foundation/NumConv.h"
#include "settings/CfgVars.h"
#include "settings/OptionValueTexts.h"

#include <array>

namespace {

// A year field's text that is still being typed: empty, 0, or the first three digits of a year
// from 1900 to 2099.
bool isYearIncomplete(std::string_view i_text, int i_year)
{
    // While 1995 is typed, 1 and 19 pass as short years, 199 is held back and 1995 passes again,
    // so no date in the year 199 is reported in between.
    return isBlankText(i_text) || i_year == 0 || (i_year >= 190 && i_year <= 209);
}

}  // namespace

// Change handlers return while writingFields is set, so text written here is not taken for typing.
// The earlier value is put back instead of false, which keeps the flag raised when the call sits
// inside a larger write.
void EventInputPage::writeField(int i_id, std::string_view i_text)
{
    const bool wasWriting = writingFields;
    writingFields = true;
    setCtrlText(i_id, i_text);
    writingFields = wasWriting;
}

// Returns a date whether or not the row is finished, so callers have to look at o_complete before
// using it. A day or month of 0 counts as unfinished, which lets 05 be typed without a warning
// after the 0.
CDate EventInputPage::readDirectDate(bool i_isEnd, bool& o_complete)
{
    const RowCtrlIds& ids = rowCtrlIds[i_isEnd ? 1 : 0];
    const std::string dayText = getItemText(ids.day);
    const std::string monthText = getItemText(ids.month);
    const std::string yearText = getItemText(ids.year);
    const int day = atoiStr(dayText);
    const int month = atoiStr(monthText);
    int year = atoiStr(yearText);
    o_complete = !isBlankText(dayText) && day != 0 && !isBlankText(monthText) && month != 0 &&
                 !isYearIncomplete(yearText, year);
    // Has to follow the completeness test, which recognises an unfinished year by the typed 0; the
    // expansion could hide that.
    if (year < 100)
        year = expandTwoDigitYear(year);
    return CDate(day, month, year);
}

// A blank part clears o_complete and counts as 0 in the result; a part out of range is replaced at
// once by the one in dialogEvent. Hour 9 and minute 45 give 9 * 60 + 45 = 585 minutes.
QorTime EventInputPage::readDirectStartTime(bool& o_complete)
{
    const RowCtrlIds& ids = rowCtrlIds[0];
    const std::string hourText = getItemText(ids.hour);
    const std::string minuteText = getItemText(ids.minute);
    o_complete = true;
    int minutes = 0;
    if (isBlankText(hourText)) {
        o_complete = false;
    } else {
        const int hour = atoiStr(hourText);
        if (hour > 23) {
            o_complete = false;
            writeField(ids.hour, twoDigits(dialogEvent.startTime.getHour()));
            return QorTime(0);
        }
        minutes = hour * 60;
    }
    if (isBlankText(minuteText)) {
        o_complete = false;
        return QorTime(minutes);
    }
    const int minute = atoiStr(minuteText);
    if (minute >= 60) {
        o_complete = false;
        writeField(ids.minute, twoDigits(dialogEvent.startTime.getMin()));
        return QorTime(minutes);
    }
    return QorTime(minutes + minute);
}

void EventInputPage::writeDirectStartDate(const CDate& i_date)
{
    writeDateFields(i_date, EIP_START_DAY_CTRLID, EIP_START_MONTH_CTRLID, EIP_START_YEAR_CTRLID);
}

void EventInputPage::writeDirectEndDate(const CDate& i_date)
{
    writeDateFields(i_date, EIP_END_DAY_CTRLID, EIP_END_MONTH_CTRLID, EIP_END_YEAR_CTRLID);
}

void EventInputPage::writeDirectStartTime(const QorTime& i_time)
{
    writeField(EIP_START_HOUR_CTRLID, twoDigits(i_time.getHour()));
    writeField(EIP_START_MINUTE_CTRLID, twoDigits(i_time.getMin()));
}

void EventInputPage::writeDirectEndTime(const QorTime& i_time)
{
    writeField(EIP_END_HOUR_CTRLID, twoDigits(i_time.getHour()));
    writeField(EIP_END_MINUTE_CTRLID, twoDigits(i_time.getMin()));
}

// Takes the numbers as they stand, without the year expansion and the completeness test of
// readDirectDate.
CDate EventInputPage::readStartDateFields() const
{
    return CDate(getItemInt(EIP_START_DAY_CTRLID), getItemInt(EIP_START_MONTH_CTRLID),
                 getItemInt(EIP_START_YEAR_CTRLID));
}

QorTime EventInputPage::readStartTimeFields() const
{
    return QorTime(getItemInt(EIP_START_HOUR_CTRLID), getItemInt(EIP_START_MINUTE_CTRLID));
}

CDate EventInputPage::getStartDateFromControls() const
{
    if (isCtrlChecked(EIP_DIRECT_INPUT_CHECK_CTRLID))
        return readStartDateFields();
    return getPickerDate(EIP_START_DATE_PICKER_CTRLID);
}

// i_part is the number of valid parts, not a DatePart index, and 3 shows nothing. For the day the
// upper limit follows the month and year of i_date: 28 for February 2023, 29 for February 2024.
void EventInputPage::showDateRangeWarning(int i_part, const CDate& i_date)
{
    switch (i_part) {
    case 0:
        setDateChangeLine("Ein Tag im " + std::string(getMonthShortNameStr(i_date.getMonth())) + ". " +
                              intToStr(i_date.getYear()) + " muss im Bereich 1..." +
                              intToStr(getNumDaysInMonthOf(i_date.getMonth(), i_date.getYear())) + " liegen!",
                          true);
        break;
    case 1: setDateChangeLine("Der Monat muss im Bereich 1...12 liegen!", true); break;
    case 2: setDateChangeLine("Das Jahr muss im Bereich 1601...9999 liegen!", true); break;
    default: break;
    }
}

void EventInputPage::applyStartTimeSwitchText()
{
    Event& event = dialogEvent;
    const std::array timeIds{EIP_START_HOUR_CTRLID, EIP_START_MINUTE_CTRLID, EIP_END_HOUR_CTRLID,
                             EIP_END_MINUTE_CTRLID};
    for (const int id : {EIP_START_TIME_PICKER_CTRLID, EIP_START_TIME_HOLDER_CTRLID})
        showCtrl(id, false);
    takeStartTimeSwitch(isStartTimeOn());
    if (!isStartTimeOn()) {
        showCtrl(EIP_END_TIME_HOLDER_CTRLID, false);
        for (const int id : timeIds) {
            enableCtrl(id, false);
            writeField(id, "  ");
        }
        return;
    }
    enableCtrl(EIP_START_HOUR_CTRLID, true);
    enableCtrl(EIP_START_MINUTE_CTRLID, true);
    // The fields have to be filled here, since the default end below is worked out from what
    // readStartTimeFields finds in them.
    writeDirectStartTime(event.startTime);
    if (!isEndOn())
        return;
    for (const int id : {EIP_END_TIME_HOLDER_CTRLID, EIP_END_TIME_PICKER_CTRLID})
        showCtrl(id, false);
    enableCtrl(EIP_END_HOUR_CTRLID, true);
    enableCtrl(EIP_END_MINUTE_CTRLID, true);
    // For an existing event whose end time was not changed, this step leaves the stored end alone.
    // A changed end time takes precedence over the default duration.
    if (entryIsNewEvent || endTimeChanged) {
        if (endTimeChanged) {
            event.endTime = pickedEndTime;
        } else {
            // Adding to date and time together carries past midnight: 23:30 plus 60 minutes is
            // 00:30 on the next day, so the end date has to be stored as well.
            QorDateTime end = QorDateTime::fromDateAndTime(readStartDateFields(), readStartTimeFields());
            end.addMins(getDefaultEvtDurationMinutes());
            event.endDate = end.getDate();
            event.endTime = end.getTime();
        }
    }
    setEndToStartPlusDuration(0);
    writeDirectEndTime(event.endTime);
    showEndDate();
}

void EventInputPage::applyEndSwitchText()
{
    Event& event = dialogEvent;
    // Read before hasEnd is overwritten below, so that updateDateChangeLine runs only when the
    // switch really changed.
    const bool wasEnd = event.hasEnd;
    const RowCtrlIds& ids = rowCtrlIds[1];
    const std::array endIds{ids.day, ids.month, ids.year, ids.hour, ids.minute};
    for (const int id : {EIP_END_DATE_HOLDER_CTRLID, EIP_END_TIME_HOLDER_CTRLID})
        showCtrl(id, false);
    if (!isEndOn()) {
        // The working copy keeps its end: switched on again, the end comes back.
        for (const int id : endIds) {
            enableCtrl(id, false);
            writeField(id, "  ");
        }
        setCtrlText(ids.weekday, "");
        event.hasEnd = false;
        if (wasEnd)
            updateDateChangeLine(2);
        return;
    }
    // An existing event gets no proposal if its end was already on or if its stored end lies on
    // another day than the start. Until pageReady is set, nothing is proposed at all.
    const bool proposed = (entryIsNewEvent || (!wasEnd && event.endDate == event.startDate)) && pageReady;
    if (proposed)
        proposeEnd([this] { return readStartDateFields(); }, [this] { return readStartTimeFields(); });
    for (const int id : {ids.day, ids.month, ids.year}) {
        showCtrl(id, true);
        enableCtrl(id, true);
    }
    const bool hasStartTime = isStartTimeOn();
    for (const int id : {ids.hour, ids.minute}) {
        showCtrl(id, true);
        enableCtrl(id, hasStartTime);
    }
    enableCtrl(ids.timePicker, hasStartTime && pickersEnabled);
    if (hasStartTime)
        writeDirectEndTime(event.endTime);
    else
        for (const int id : {ids.hour, ids.minute})
            writeField(id, "  ");
    // On a mode switch the end is capped at the picker's date: an end on 20 May with the picker on
    // 18 May becomes 18 May, an earlier end stays. showEndDate has to come afterwards to show the
    // capped date.
    if (modeSwitching) {
        const CDate pickerEnd = getPickerDate(ids.datePicker);
        if (event.endDate > pickerEnd)
            event.endDate = pickerEnd;
    }
    showEndDate();
    event.hasEnd = true;
    if (!wasEnd)
        updateDateChangeLine(2);
}
