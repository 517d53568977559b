// The text checks of the main page at saving: a time at the start of the subject, length limits,
// line breaks and the empty subject.
#include "entry/EventInputPage.h"

#include "messages/HintBoxes.h"
#include "messages/ScratchHintFlag.h"
#include "entry/EntryCtrlIds.h"
#include "entry/StoredText.h"
#include "event/StoredEventLimits.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/ProgNameTexts.h"

namespace {

constexpr int timeInMultiDaySubjectTextNum = 768;
// Both limits apply to the length in stored form, which is why checkTextField measures with
// getStoredTextLength and not with size().
constexpr std::size_t oneLineTextLimit = storedLimits::maxSubjectLen;
constexpr std::size_t multiLineTextLimit = storedLimits::maxNoteLen;

// The two answers of a question about a text field: 6 takes the automatic way.
int askAboutText(const std::string& i_text, std::string_view i_autoButton, std::string_view i_manualButton)
{
    return showYesNoDlgBoundToSetting(applicationNameStr, i_text, 640, 480, i_autoButton, i_manualButton, true,
                                      true, "", scratchHintFlag, false, 2);
}

std::string tooLongText(const std::string& i_fieldName)
{
    return "Es wurde festgestellt, dass die Eingabe im Feld " + inQuotes(i_fieldName) +
           std::string(" die maximal zulässige Länge überschreitet.\n\n"_w1252) + std::string("Bitte wählen Sie an, ob "_w1252) +
           applicationNameStr +
           std::string(" den Text automatisch auf die zulässige Länge kürzen soll oder ob Sie den Text manuell bearbeiten "
           "möchten!"_w1252);
}

}  // namespace

// Looks for a time and a reminder in the subject and carries them into the event and the boxes.
// The result's restText is the subject left to use, while inputValid turns false if the input
// cannot be accepted as it stands.
ParsedTimeRange EventInputPage::checkTimeInSubject(const std::string& i_subject)
{
    Event& event = dialogEvent;
    if (event.mainType != APP_MTYPE && event.mainType != BIRTH_MTYPE) {
        showPlainMsgBox(applicationNameStr, "Unbekannter Event-Typ!");
        event.text.clear();
        event.note.clear();
        inputValid = false;
        // The subject stays in its field for the user to keep.
        ParsedTimeRange unparsed;
        unparsed.restText = i_subject;
        return unparsed;
    }
    ParsedTimeRange result = parseTimeRangeFromText(i_subject);
    // With quick input off, the subject is kept whole and the event's times are not set from it.
    // The parsed result then serves only to detect a clash with all-day.
    if (!CfgVars::doApplyFastInputEval) {
        result.restText = i_subject;
        askTimeOrAllDay(result);
        return result;
    }
    const std::string multiDayNote = theStringMgr().getStr(timeInMultiDaySubjectTextNum);
    // A time in the subject is not accepted for an event over several days. The field keeps the
    // text without the time, a notice explains why, and the method returns before any time reaches
    // the event.
    if (result.isTimeRecognized && event.startDate != event.endDate) {
        setCtrlText(EIP_SUBJECT_CTRLID, result.restText);
        showNotice(multiDayNote, keepNoticeColour, false);
        inputValid = false;
        return result;
    }
    // The notice from an earlier check no longer applies, so it is removed; other notices stay.
    if (noticeText == multiDayNote) {
        noticeText.clear();
        showNotice("", keepNoticeColour, false);
    }
    // Both flags have to be taken before hasEnd is forced on below, as they tell an end found in
    // the subject from one that only follows from the dates.
    startTimeFromSubject = result.times.hasStart;
    endTimeFromSubject = result.times.hasEnd;
    // Reached over several days only when no time was recognized. An event from the 3rd to the 5th
    // thus gets its end box ticked, and without an end in the subject onEndBox does the rest.
    if (event.startDate != event.endDate)
        result.times.hasEnd = true;
    if (result.isTimeRecognized)
        event.setTimesFromParsed(result.times);
    // A reminder is taken over even if the subject holds no time, but not if it was marked
    // invalid.
    if (result.reminder.hasReminder && !result.reminder.isInvalid) {
        event.doShowAlarm = true;
        event.alarmPrespan = static_cast<int>(result.reminder.leadTime);
        event.prespanUnit = static_cast<PRESPAN_UNIT>(result.reminder.leadUnit);
        reminderTouched = true;
    }
    // The user decides between time and all-day before any box is ticked, so the steps below are
    // skipped.
    if (result.isTimeRecognized && event.isAllDay) {
        askTimeOrAllDay(result);
        return result;
    }
    if (result.isTimeRecognized) {
        setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, true);
        if (startTimeFromSubject) {
            event.startTime = result.times.start;
            event.hasTime = true;
        } else {
            // A time form with values that cannot be used: the box proposes the start time.
            simulatedCheckState = 1;
            onStartTimeBox();
            simulatedCheckState = 0;
        }
    }
    if (result.times.hasEnd) {
        setCtrlChecked(EIP_END_CHECK_CTRLID, true);
        if (endTimeFromSubject) {
            event.endTime = result.times.end;
            event.hasEnd = true;
        } else {
            onEndBox();
        }
    }
    askTimeOrAllDay(result);
    return result;
}

// Returns without asking unless a time was recognized and the event is all-day, so it can be
// called in any case. Taking the time clears all-day; any other answer keeps all-day and drops the
// time.
void EventInputPage::askTimeOrAllDay(const ParsedTimeRange& i_parsed)
{
    Event& event = dialogEvent;
    if (!i_parsed.isTimeRecognized || !event.isAllDay)
        return;
    const std::string text =
        std::string("Sie haben zu Beginn des Betreffs eine Uhrzeit für das Event angegeben und gleichzeitig das Merkmal "
        "\"ganztägig\" ausgewählt.\nBeides schließt sich aber gegenseitig aus!\n\nMöchten Sie die Uhrzeit "
        "übernehmen oder das Event auf \"ganztägig\" setzen?"_w1252);
    const int answer = showYesNoDlgWithCheckBox(applicationNameStr, text, 640, 427, false, "Uhrzeit übernehmen"_w1252,
                                                "Auf \"ganztägig\" setzen"_w1252);
    if (answer == IDYES_MBRESULT) {
        event.isAllDay = false;
        setCtrlChecked(EIP_ALL_DAY_CHECK_CTRLID, false);
        // The box follows hasTime instead of simply being ticked, so it agrees with what the event
        // holds.
        setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, event.hasTime);
    } else {
        event.hasTime = false;
        event.startTime.setMinutes(0);
        setCtrlChecked(EIP_START_TIME_CHECK_CTRLID, false);
    }
}

// Reports in two ways: an empty required field comes back through ok and errorText, while a text
// the user wants to edit by hand turns inputValid and saveRequested off and leaves ok alone.
// Automatic corrections are written straight into io_text.
TextCheckResult EventInputPage::checkTextField(std::string& io_text, const std::string& i_fieldName, bool i_oneLine,
                                               bool i_mustNotBeEmpty)
{
    TextCheckResult result;
    const std::size_t limit = i_oneLine ? oneLineTextLimit : multiLineTextLimit;
    if (getStoredTextLength(io_text) > limit) {
        if (askAboutText(tooLongText(i_fieldName), "Automatisch kürzen"_w1252, "Manuell bearbeiten") ==
            IDYES_MBRESULT) {
            io_text = cutToStoredLength(io_text, limit);
        } else {
            // The user edits the text; its line breaks are still asked about below.
            inputValid = false;
            saveRequested = false;
        }
    } else if (i_mustNotBeEmpty && io_text.empty()) {
        result.ok = false;
        result.errorText = std::string("Bitte füllen sie das Feld "_w1252) + inQuotes(i_fieldName) + " aus!";
        saveRequested = false;
    }
    // Line breaks are allowed in multi-line fields, so the question below is for one-line fields
    // only. It comes after any shortening, so breaks that were cut off are not asked about.
    if (!i_oneLine || io_text.find('\n') == std::string::npos)
        return result;
    const std::string text = std::string("Es wurden Zeilenumbrüche im eingegebenen Text gefunden!\n\nBitte wählen Sie aus, ob "_w1252) +
                             inQuotes(applicationNameStr) +
                             std::string(" diese Umbrüche automatisch entfernen soll oder ob Sie diese manuell entfernen möchten"_w1252);
    if (askAboutText(text, "automatisch entfernen", "manuell entfernen") == IDYES_MBRESULT) {
        io_text = removeLineBreaks(io_text);
    } else {
        inputValid = false;
        saveRequested = false;
    }
    return result;
}
