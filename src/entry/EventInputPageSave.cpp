// Saving the main page: its checks in order, the gathered error box and the last questions of OK.
#include "entry/EventInputPage.h"

#include "datetime/LocalTimeZone.h"
#include "datetime/QorDateTime.h"
#include "entry/DstSwitchCheck.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputSheet.h"
#include "entry/StoredText.h"
#include "event/EventTypes.h"
#include "event/EventUnitWords.h"
#include "event/PastAlarmActivation.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"

namespace {

constexpr std::size_t maxLeadTimeChars = 6;
constexpr int refusedSubjectTitleNum = 775;
constexpr int refusedSubjectTextNum = 776;
constexpr std::uint32_t errorNoticeColour = 184;  // RGB(184, 0, 0)

// The allowed lead times, whatever the unit.
std::string leadTimeMsg()
{
    return "\nNur Erinnerungsvorlaufzeit-Werte\nvon 1 ... " + intToStr(maxPrespanMinutes) +
           std::string(" sind zulässig!\n\n"_w1252) +
           "Der obere Grenzwert entspricht der Anzahl von Minuten in einem Jahr mit 365 Tagen.";
}

}  // namespace

void EventInputPage::saveData(bool i_final)
{
    Event& event = dialogEvent;
    dialogEventBackup.assignFrom(event);
    if (i_final)
        isDataValid = false;
    CfgVars::doEvtInputAsText = isCtrlChecked(EIP_DIRECT_INPUT_CHECK_CTRLID);
    applyKindChecks();

    const int suffixKind = i_final ? 0 : 1;
    std::string errors;
    bool ok = true;
    if (!saveStart(suffixKind, errors) || !saveReminder(ok, errors))
        return;
    event.style = parseStyleWord(getItemText(EIP_STYLE_LIST_CTRLID));
    // No handler writes the private flag while the user clicks it: it is taken here.
    event.isHidden = isCtrlChecked(EIP_PRIVATE_CHECK_CTRLID);
    if (!saveEnd(i_final, suffixKind, ok, errors))
        return;
    updateChangeFlags();
    if (event.endDate > event.startDate && !event.hasTime)
        event.isAllDay = true;
    ParsedTimeRange parsed;
    if (!saveTexts(i_final, ok, errors, parsed))
        return;

    if (!ok || !errors.empty()) {
        if (i_final) {
            showMsgBoxDialog("   Fehlerhafte Eingabe", "\nIhre Eingabe enthielt folgende(n) Fehler:\n\n" + errors, 600,
                             450, true, false, NORMAL_MBKIND);
            inputValid = false;
            showNotice("Bitte Fehler korrigieren oder Eingabe abbrechen!", errorNoticeColour, false);
            isDataValid = false;
            saveRequested = false;
            return;
        }
    } else if (i_final && !askFinalQuestions(parsed)) {
        return;
    }
    // A text the user edits by hand, or a subject time that cannot be used, has cleared inputValid:
    // the last questions were still asked, and the sheet stays open on inputValid.
    // A later load of the page, after another page was shown, takes the dates and times back from
    // the backup: it must find the ones just saved.
    dialogEventBackup.startDate = event.startDate;
    dialogEventBackup.endDate = event.endDate;
    dialogEventBackup.startTime = event.startTime;
    dialogEventBackup.endTime = event.endTime;
    isDataValid = true;
}

bool EventInputPage::saveStart(int i_suffixKind, std::string& io_errors)
{
    const DateTimeFieldsInput start = readDateTimeFields(0, i_suffixKind);
    // A null date that is valid: a date message of this page is open, nothing was read.
    if (!start.valid || start.date.isNullDate()) {
        inputValid = inputValid && start.valid;
        return false;
    }
    inputValid = start.complete || start.date.isValidWithMsg(true);
    if (!inputValid)
        return false;
    io_errors += start.errorText;
    Event& event = dialogEvent;
    // The time a file named in the hour its zone skips belongs to the start it came with.
    if (start.time != event.startTime || start.date != event.startDate)
        event.clearTzWallTime();
    event.startTime = start.time;
    // An unmoved start leaves the selected occurrence as it is: a step of no days would turn a day
    // its month lacks (29 February of a common year) into the next month's first.
    const int startShift = event.startDate.getDayDiffToDate(start.date);
    if (!event.selSubEventDate.isNullDate() && startShift != 0)
        event.selSubEventDate.addDays(startShift);
    event.startDate = start.date;
    event.serStartDate = start.date;
    event.hasEnd = start.hasEnd;
    event.hasTime = start.hasTime;
    event.isAllDay = start.isAllDay;
    return true;
}

bool EventInputPage::saveReminder(bool& io_ok, std::string& io_errors)
{
    Event& event = dialogEvent;
    if (!isCtrlChecked(EIP_REMINDER_CHECK_CTRLID)) {
        event.doShowAlarm = false;
        event.alarmPrespan = 0;
        event.prespanUnit = PRESPAN_UNIT_MIN;
        return true;
    }
    event.doShowAlarm = true;
    const std::string text = getItemText(EIP_LEAD_TIME_CTRLID);
    if (text.empty() || text.size() > maxLeadTimeChars) {
        io_errors += leadTimeMsg();
        io_ok = false;
        event.alarmPrespan = 0;
        return true;
    }
    // The limit holds for the number in every unit, as the up/down's does.
    const int value = atoiStr(text);
    if (value < 0 || value > maxPrespanMinutes) {
        showMsgBoxDialog("Eingabefehler", leadTimeMsg(), 480, 320, true, false, NORMAL_MBKIND);
        setCtrlText(EIP_LEAD_TIME_CTRLID, "0");
        inputValid = false;
        event.assignFrom(dialogEventBackup);
        return false;
    }
    const PRESPAN_UNIT unit = parsePrespanUnitWord(getItemText(EIP_LEAD_TIME_UNIT_CTRLID));
    event.alarmPrespan = value;
    event.prespanUnit = unit;
    reminderTouched = reminderTouched || !loadedEvent.doShowAlarm || loadedEvent.alarmPrespan != value ||
                      loadedEvent.prespanUnit != unit;
    return true;
}

bool EventInputPage::saveEnd(bool i_final, int i_suffixKind, bool& io_ok, std::string& io_errors)
{
    Event& event = dialogEvent;
    if (!event.hasEnd) {
        event.endDate = event.startDate;
        event.endTime = event.startTime;
        return true;
    }
    const DateTimeFieldsInput end = readDateTimeFields(1, i_suffixKind);
    if (!end.valid || end.date.isNullDate()) {
        inputValid = false;
        event.assignFrom(dialogEventBackup);
        return false;
    }
    inputValid = end.complete || end.date.isValidWithMsg(true);
    if (!inputValid) {
        event.assignFrom(dialogEventBackup);
        return false;
    }
    io_errors += end.errorText;
    if (end.date < event.startDate) {
        correctDateOrder(event.startDate, end.date, i_final);
        isDataValid = false;
        saveRequested = false;
        return false;
    }
    if (!event.hasTime) {
        if (checkEventSpan(io_errors, event.startDate, end.date))
            event.endDate = end.date;
        else
            io_ok = false;
        event.endTime = event.startTime;
        return true;
    }
    if (end.date == event.startDate && end.time < event.startTime) {
        io_errors += "Das Event-Ende liegt vor dem Event-Start!\n\nBitte korrigieren Sie die Datums- oder "
                     "Zeitangaben!\n";
        io_ok = false;
    } else if (checkEventSpan(io_errors, event.startDate, end.date)) {
        event.endDate = end.date;
        event.endTime = end.time;
    } else {
        io_ok = false;
    }
    return true;
}

void EventInputPage::updateChangeFlags()
{
    if (entryIsNewEvent)
        return;
    const Event& event = dialogEvent;
    if (event.startDate != loadedEvent.startDate || (event.hasEnd && event.endDate != loadedEvent.endDate))
        entryDateChanged = true;
    if (event.startTime.getMinutes() != loadedEvent.startTime.getMinutes() ||
        (event.hasEnd && event.endTime.getMinutes() != loadedEvent.endTime.getMinutes()))
        entryTimeChanged = true;
}

bool EventInputPage::saveTexts(bool i_final, bool& io_ok, std::string& io_errors, ParsedTimeRange& o_parsed)
{
    Event& event = dialogEvent;
    o_parsed = checkTimeInSubject(getSubjectText());
    // The parser's refusal stops the save also while fast input is off.
    if (o_parsed.times.isEndBeforeStart()) {
        showMsgBoxDialog(theStringMgr().getStr(refusedSubjectTitleNum), theStringMgr().getStr(refusedSubjectTextNum),
                         600, 400, true, false, NORMAL_MBKIND);
        isDataValid = false;
        saveRequested = false;
        return false;
    }
    // A subject time that cannot be used or a text the user edits by hand stops nothing here: the
    // other fields are still checked and their errors gathered, but nothing is stored.
    const auto checkField = [&](int i_id, std::string i_text, const char* i_name, bool i_oneLine,
                                bool i_mustNotBeEmpty, std::string& o_stored) {
        const TextCheckResult result = checkTextField(i_text, i_name, i_oneLine, i_mustNotBeEmpty);
        io_errors += result.errorText;
        io_ok = io_ok && result.ok;
        if (i_text != getItemText(i_id))
            setCtrlText(i_id, i_text);
        if (inputValid)
            o_stored = toStoredText(i_text);
    };
    checkField(EIP_SUBJECT_CTRLID, o_parsed.restText, "Betreff", true, i_final, event.text);
    checkField(EIP_LOCATION_CTRLID, getLocationText(), "Ort", true, false, event.location);
    checkField(EIP_NOTE_CTRLID, getNoteText(), "Notiz", false, false, event.note);
    return true;
}

bool EventInputPage::askFinalQuestions(const ParsedTimeRange& i_parsed)
{
    Event& event = dialogEvent;
    if (event.doShowAlarm && !i_parsed.reminder.isInvalid && !askPastReminder())
        return false;
    updateActiveZoneRule();
    // An event without a time has none in a switch period, also where the clock switches at
    // midnight.
    if (summerTimeDiffMin != 0 && event.hasTime && checkDstAmbiguousOrDeadTime(event)) {
        inputValid = false;
        return false;
    }
    if (entryIsNewEvent) {
        event.createdDT.setToNow();
        event.createdDT.toUtcByRegionRule();
    }
    if (!event.doShowAlarm)
        event.lastAlarmDT = QorDateTime(nullDate);
    return true;
}

bool EventInputPage::askPastReminder()
{
    Event& event = dialogEvent;
    resetPastAlarmCounters();
    bool asked = false;
    // A reminder not touched in this dialog is switched on again without a question.
    const int result = checkPastAlarmActivation(event, ALARM_MODE_ON, reminderTouched, 1, asked, true);
    if (!asked)
        return true;
    resetPastAlarmCounters();
    const bool remindsLast = event.isNormalAppointment() || CfgVars::doShowAlarmForLastEvtInThePast;
    int decision = 0;
    if (result == ALARM_ON_PAST)
        decision = remindsLast ? 2 : 1;
    else if (result == ALARM_TOO_FAR_BACK)
        decision = remindsLast ? 1 : 0;
    if (sheet != nullptr)
        sheet->pastReminderDecision = decision;
    if (result != ALARM_DECLINED)
        return true;
    // "NEIN, zurück zur Eingabe" and Escape both lead back to the dialog.
    inputValid = false;
    return false;
}
