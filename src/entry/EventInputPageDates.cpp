// Reading the date and time rows of the main page at saving, and their order and span checks.
#include "entry/EventInputPage.h"

#include "datetime/DateTexts.h"
#include "entry/EntryCtrlIds.h"
#include "entry/DateRowCtrls.h"
#include "entry/EntryGlobals.h"
#include "entry/FieldText.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "messages/DateTimeInputMsgs.h"
#include "settings/EventInputTexts.h"

#include <QDate>
#include <QDateEdit>
#include <QTime>
#include <QTimeEdit>

#include <array>
#include <string_view>

namespace {

// The date messages of this file that are open: a call made while one is open does nothing.
int openDateMsgCount = 0;

// Counts the open messages for as long as it lives. The early returns in the methods need no
// clean-up of their own, as the destructor lowers the count on each way out.
class OpenDateMsgGuard {
public:
    // The member is initialised before the body raises the count, so the outermost guard sees 0
    // and is not nested.
    OpenDateMsgGuard() : nested(openDateMsgCount > 0) { ++openDateMsgCount; }
    ~OpenDateMsgGuard() { --openDateMsgCount; }
    // A copy would lower the count a second time without having raised it.
    OpenDateMsgGuard(const OpenDateMsgGuard&) = delete;
    OpenDateMsgGuard& operator=(const OpenDateMsgGuard&) = delete;

    const bool nested;
};

constexpr int maxSpanYears = 100;
constexpr std::string_view correctDatesText = "\n\nBitte korrigieren Sie die Datums- oder Zeitangaben!\n";

std::string_view suffixText(int i_suffixKind)
{
    switch (i_suffixKind) {
    case 0: return "Bitte korrigieren Sie Ihre Eingabe!";
    case 1: return "Das Datum wird zurückgesetzt auf den letzten davor gültigen Wert!"_w1252;
    default: return "";
    }
}

void showInputError(std::string_view i_title, std::string_view i_text, int i_width, int i_height)
{
    showMsgBoxDialog(i_title, i_text, i_width, i_height, true, false, NORMAL_MBKIND);
}

std::string oldValuesText(const CDate& i_start, const CDate& i_end)
{
    return std::string("ALTE, UNGÜLTIGE WERTE:\nStartdatum: "_w1252) + i_start.getDateStr(4) + ", Enddatum: " +
           i_end.getDateStr(4) + ".\n\n";
}

std::string newValuesText(const CDate& i_start, const CDate& i_end)
{
    return "\nNEUE WERTE NACH KORREKTUR:\nStartdatum: " + i_start.getDateStr(4) + ", Enddatum: " +
           i_end.getDateStr(4) + ".\n\n";
}

// The hour and the minute field: the largest value, the note on an empty field and the message
// on a value out of range.
struct TimeFieldRule {
    int maxValue;
    std::string_view emptyNote;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*showRangeMsg)();
};
// Index 0 is the hour and 1 the minute. Hour 24 passes here; readTimeFields then allows it only
// with minute 0.
constexpr std::array<TimeFieldRule, 2> timeFieldRules{
    TimeFieldRule{24, "Nur Stunden von 0...24 sind zulässig!"_w1252, [] { showHourRangeMsg(24, ""); }},
    TimeFieldRule{59, "Nur Minuten von 0...59 sind zulässig!"_w1252, [] { showMinuteRangeMsg(""); }}};

// The value of a time field; an empty one is noted in the result, one out of range shown.
int readTimeField(const std::string& i_text, const TimeFieldRule& i_rule, DateTimeFieldsInput& io_result)
{
    const int value = atoiStr(i_text);
    if (isBlankText(i_text)) {
        // A blank field makes the input incomplete but not invalid, so reading goes on and the
        // notes of both fields can add up in the error text.
        io_result.complete = false;
        io_result.errorText += i_rule.emptyNote;
    } else if (value < 0 || value > i_rule.maxValue) {
        i_rule.showRangeMsg();
        io_result.valid = false;
    }
    return value;
}

}  // namespace

// Reads the start row for 0 and the end row for 1. The first failed check shows its message and
// returns with valid off; the date is stored only after all date checks have passed.
DateTimeFieldsInput EventInputPage::readDateTimeFields(int i_which, int i_suffixKind)
{
    DateTimeFieldsInput result;
    const Event& event = dialogEvent;
    // For any other row the event's own start is handed back, marked invalid and incomplete. This
    // also keeps the index into rowCtrlIds at 0 or 1.
    if (i_which != 0 && i_which != 1) {
        result.date = event.startDate;
        result.time = event.startTime;
        result.valid = false;
        result.complete = false;
        return result;
    }
    // Lives until the return, so it covers the messages of readTimeFields as well.
    const OpenDateMsgGuard guard;
    if (guard.nested)
        return result;
    const RowCtrlIds& ids = rowCtrlIds[static_cast<std::size_t>(i_which)];
    const std::string suffix(suffixText(i_suffixKind));

    CDate date;
    if (dateEntryMode == 1) {
        const QDate picked = (i_which == 0 ? startDatePicker : endDatePicker)->date();
        date = CDate(picked.day(), picked.month(), picked.year());
    } else {
        const std::string dayText = getItemText(ids.day);
        const std::string monthText = getItemText(ids.month);
        const std::string yearText = getItemText(ids.year);
        // A blank year does not count as incomplete; it goes through expandTwoDigitYear like a
        // short one.
        result.complete = !isBlankText(dayText) && !isBlankText(monthText);
        const int day = atoiStr(dayText);
        const int month = atoiStr(monthText);
        // A blank day is left to the complete flag and not reported as out of range.
        if (!isBlankText(dayText) && (day < 1 || day > 31)) {
            showDayRangeMsg(suffix);
            result.valid = false;
            return result;
        }
        if (!isBlankText(monthText) && (month < 1 || month > 12)) {
            showMonthRangeMsg(suffix);
            result.valid = false;
            return result;
        }
        // Up to two characters are a short year to be expanded; "2024" is taken as it stands.
        const int year = yearText.size() <= 2 ? expandTwoDigitYear(atoiStr(yearText)) : atoiStr(yearText);
        date = CDate(day, month, year);
    }
    // A blank month passed the check above, so the length is looked up only for a real month.
    // 31.04. fails here, as 31 is more than April's 30 days.
    if (date.getMonth() >= 1 && date.getMonth() <= 12) {
        if (date.getDay() > getNumDaysInMonthOf(date.getMonth(), date.getYear())) {
            showMonthLengthMsg(date, suffix);
            result.valid = false;
            return result;
        }
    }
    // The returned text is also the verdict: empty means that the year is in range.
    result.errorText = checkYearRangeWithMsg(date.getYear(), suffix);
    result.valid = result.errorText.empty();
    if (!result.valid)
        return result;
    result.date = date;

    if (i_which == 0) {
        result.hasEnd = isCtrlChecked(EIP_END_CHECK_CTRLID);
        result.hasTime = isCtrlChecked(EIP_START_TIME_CHECK_CTRLID);
        result.isAllDay = isCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID);
        if (!result.hasTime)
            return result;
    } else {
        // The start row reads its switches from the controls, the end row from the dialog's event.
        // The event must therefore hold the current switches before the end row is read.
        result.hasEnd = event.hasEnd;
        result.hasTime = event.hasTime;
        result.isAllDay = event.isAllDay;
        if (!(event.hasTime && event.hasEnd)) {
            // Without both an end and a time there is no end time to read, so the start time
            // stands in.
            result.time = event.startTime;
            return result;
        }
    }
    readTimeFields(result, i_which);
    return result;
}

void EventInputPage::readTimeFields(DateTimeFieldsInput& io_result, int i_which)
{
    // The pickers deliver a complete time, so the checks for blank fields and ranges are not
    // needed.
    if (dateEntryMode == 1) {
        const QTime picked = (i_which == 0 ? startTimePicker : endTimePicker)->time();
        io_result.time = QorTime(picked.hour(), picked.minute());
        return;
    }
    const RowCtrlIds& ids = rowCtrlIds[static_cast<std::size_t>(i_which)];
    const int hour = readTimeField(getItemText(ids.hour), timeFieldRules[0], io_result);
    // Skipped after a wrong hour, so that one reading does not bring up two messages.
    const int minute = io_result.valid ? readTimeField(getItemText(ids.minute), timeFieldRules[1], io_result) : 0;
    if (!io_result.valid)
        return;
    // 24:00 passes as the end of the day, 24:01 does not.
    if (hour == 24 && minute > 0) {
        showInputError("Eingabefehler", "Die späteste Uhrzeit, die eingegeben werden darf,\nist 24:00 Uhr!"_w1252,
                       480, 300);
        io_result.valid = false;
        return;
    }
    io_result.time = QorTime(hour, minute);
}

// Puts back the date that alone differs from the loaded event. Loaded from the 10th to the 12th
// with the end now on the 8th, only the end has changed, so it returns to the last valid end date.
// If both or neither changed, the culprit is unclear and only the message appears.
void EventInputPage::correctDateOrder(CDate i_start, CDate i_end, bool i_alwaysShow)
{
    Event& event = dialogEvent;
    const bool startChanged = i_start != loadedEvent.startDate;
    const bool endChanged = i_end != loadedEvent.endDate;
    int kind = 2;
    CDate corrected{nullDate};
    std::string note;
    if (!startChanged && endChanged) {
        kind = 0;
        note = "Das Enddatum wird daher auf den letzten gültigen Wert zurückgesetzt."_w1252;
        corrected = lastValidEndDate;
        event.endDate = corrected;
        // The backup takes the same date, so that it does not keep a different one from the event.
        dialogEventBackup.endDate = corrected;
    } else if (startChanged && !endChanged) {
        kind = 1;
        note = "Das Startdatum wird daher auf den letzten gültigen Wert zurückgesetzt."_w1252;
        corrected = lastValidStartDate;
        event.moveStartDate(corrected);
        dialogEventBackup.startDate = corrected;
    }
    if (kind != 2)
        inputValid = false;
    // After a correction the flag is reset below. With kind 2 it stays set, so a repeated call is
    // silent unless i_alwaysShow is given.
    if (!dateOrderMsgShown || i_alwaysShow) {
        showDateOrderMsg(kind, i_start, i_end, corrected, note);
        dateOrderMsgShown = true;
    }
    if (kind == 2)
        return;
    // The weekday and the date-change line follow the corrected date; the field writes alone
    // do not reach the change handlers.
    if (kind == 0) {
        showEndDate();
        updateDateChangeLine(1);
    } else {
        showStartDate();
        updateDateChangeLine(0);
    }
    dateOrderMsgShown = false;
}

void EventInputPage::showDateOrderMsg(int i_kind, CDate i_start, CDate i_end, CDate i_corrected,
                                      const std::string& i_note)
{
    // While this box is open, a call of readDateTimeFields returns before reading any field.
    const OpenDateMsgGuard guard;
    if (guard.nested)
        return;
    std::string text;
    switch (i_kind) {
    case 0:
        // The old values show both dates as entered; the new ones replace only the end here, and
        // only the start in the next case.
        text = std::string(endDateBeforeStartDateMsgStr) + "\n" + oldValuesText(i_start, i_end) + i_note +
               newValuesText(i_start, i_corrected);
        break;
    case 1:
        text = std::string(startDateAfterEndDateMsgStr) + "\n" + oldValuesText(i_start, i_end) + i_note +
               newValuesText(i_corrected, i_end);
        break;
    default:
        text = "Das Startdatum darf nicht nach dem Enddatum liegen bzw. das Enddatum darf nicht vor dem "
               "Startdatum liegen!\n\nBitte korrigieren Sie mindestens einen der Datumswerte, so dass "
               "Startdatum und Enddatum wieder in der richtigen Reihenfolge sind!";
        break;
    }
    showMsgBoxDialog("Eingabefehler", text, 720, 480, false, false, NORMAL_MBKIND);
}

// Shows no message itself: the first failed check appends its text to the error text and ends the
// test.
bool EventInputPage::checkEventSpan(std::string& io_errorText, const CDate& i_start, const CDate& i_end) const
{
    // Must come first, because the day difference used below is absolute and would hide a reversed
    // order.
    if (i_end < i_start) {
        io_errorText += "Das Event-Ende liegt vor dem Event-Start!";
        io_errorText += correctDatesText;
        return false;
    }
    CDate latestEnd = i_start;
    latestEnd.addYears(maxSpanYears);
    // The limit itself is allowed: from 01.01.2000 the end may be 01.01.2100, but not a day later.
    if (i_end > latestEnd) {
        io_errorText += "Das Event-Ende darf maximal " + intToStr(maxSpanYears) + " Jahre nach dem Event-Start liegen!" +
                        std::string(correctDatesText);
        return false;
    }
    // The 1 is added because the first and last day both count. With an interval of 7 days, Monday
    // to Sunday gives 6 + 1 = 7 and passes; one day more would reach the next occurrence.
    if (isDialogEventSeriesDef() && dialogEvent.getIntervalDays() < getAbsDayDiff(i_start, i_end) + 1) {
        io_errorText += "Die Dauer des Serientermins darf nicht länger sein als der Abstand bis zum nächsten "
                        "Teiltermin!"_w1252;
        io_errorText += correctDatesText;
        return false;
    }
    return true;
}
