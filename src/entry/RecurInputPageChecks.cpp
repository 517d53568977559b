// The checks of the recurrence page's count and until date, their messages, and the fields of the
// last occurrence.
#include "entry/RecurInputPage.h"

#include "datetime/DateTexts.h"
#include "messages/ScratchHintFlag.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "event/Event.h"
#include "event/EventUnitWords.h"
#include "event/ShownOccurrences.h"
#include "event/ZoneOccurrenceMoves.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"

namespace {

constexpr std::string_view inputTitle = "Unzulässige Eingabe"_w1252;

void showInputMsg(const std::string& i_text)
{
    showMsgBoxDialog(inputTitle, i_text, 600, 400, true, true, NORMAL_MBKIND);
}

// Whether the series of the working copy, ending on i_until, has a second occurrence.
bool hasOtherSubEventsUntil(const CDate& i_until)
{
    // The question is put to a copy, so the dialog's working copy keeps its own end kind and until
    // date while a candidate is tried out.
    Event copy(dialogEvent);
    copy.repType = WITH_END_UNTIL_DATE;
    copy.untilDate = i_until;
    return copy.hasOtherSubEvents();
}

}  // namespace

// Tries i_until on a copy of the working copy and steps once from the series start. Both a null
// date and a date that does not lie after the series start count as "no second occurrence", so a
// step that stays in place is not mistaken for a repetition. The rule must be steppable, so
// callers ask isIntervalSteppable first.
bool RecurInputPage::leavesSecondOccurrence(const CDate& i_until)
{
    Event copy(dialogEvent);
    copy.repType = WITH_END_UNTIL_DATE;
    copy.untilDate = i_until;
    const CDate second = copy.getNextSubEventDate(copy.serStartDate, NEXT_IN_FUTURE_ONLY, PLT_NO_LIMIT_TO_ACT_PERIOD);
    return !second.isNullDate() && second > copy.serStartDate;
}

bool RecurInputPage::isIntervalSteppable(const Event& i_event)
{
    // A unit outside these four is refused just like an interval of 0. Callers use the answer as a
    // guard before they ask for a following occurrence, which such a rule could not deliver.
    switch (i_event.ivalUnit) {
    case DATE_UNIT_DAY:
    case DATE_UNIT_WEEK:
    case DATE_UNIT_MONTH:
    case DATE_UNIT_YEAR: return i_event.interval >= 1;
    default: return false;
    }
}

namespace {

// Returns the button's result code. The second button, "Dennoch beibehalten", is the one that
// answers IDNO_MBRESULT, so "No" here means that the future date stays.
int askKeepDateOfDeath()
{
    return showYesNoDlgBoundToSetting(
        "Todestag-Datum in der Zukunft nicht zulässig"_w1252,
        "Das Todestag-Datum von Geburtstagen kann nicht in der Zukunft liegen!\n\nBitte wählen Sie \"Datum "
        "korrigieren\" um ein Datum in der Vergangenheit oder Gegenart einzugeben!\n\nWenn Sie den Eventtyp "
        "\"Geburtstag\" dagegen für eine andere Art von Jahrestag d.h. nicht für einen Geburtstag im engeren Sinn "
        "benutzt haben, so können Sie \"Dennoch beibehalten\" wählen, um das in der Zukunft liegende Datum zu "
        "übernehmen und den Dialog zu schließen."_w1252,
        640, 435, "Datum korrigieren", "Dennoch beibehalten", true, true, "", scratchHintFlag, true, 0);
}

}  // namespace

// Looks at two sources: the field for an empty or too small count, and the working copy's times
// for one that is too large. The working copy must therefore already hold the typed count when
// this runs.
RecurCheckResult RecurInputPage::checkNumTimes()
{
    RecurCheckResult result;
    const std::string text = getItemText(RIP_COUNT_CTRLID);
    // Tested before the number is read, so an empty field is reported as missing input and not as
    // a count below 2.
    if (text.empty()) {
        showInputMsg("Fehlende Eingabe im Feld \"Begrenzte Anzahl\".");
        result.hasError = true;
        result.focusCtrlId = RIP_COUNT_CTRLID;
        return result;
    }
    // A count the calendar file cannot hold would be lost at saving.
    if (dialogEvent.times > storedLimits::maxTimes) {
        showInputMsg(std::string("Eine Serie kann höchstens "_w1252) + intToStr(storedLimits::maxTimes) +
                     " Termine haben. Bitte geben Sie im Feld \"Begrenzte Anzahl\" einen kleineren Wert ein.");
        result.hasError = true;
        result.focusCtrlId = RIP_COUNT_CTRLID;
        return result;
    }
    // 2 is the smallest count that passes. Unlike the two refusals above, this one also sets
    // isTooFewOccurrences, by which a caller can tell it from a missing or oversized count.
    if (getItemInt(RIP_COUNT_CTRLID) < 2) {
        showTooFewOccurrencesMsg(std::string(inputTitle), "Begrenzte Anzahl");
        result.isDateValid = true;
        result.hasError = true;
        result.isTooFewOccurrences = true;
        result.focusCtrlId = RIP_COUNT_CTRLID;
    }
    return result;
}

RecurCheckResult RecurInputPage::checkUntilDate(const std::string& i_text)
{
    RecurCheckResult result;
    // Set before the first check, so that every return names the until field, even when nothing
    // was wrong.
    result.focusCtrlId = RIP_UNTIL_DATE_CTRLID;
    if (i_text.empty()) {
        showInputMsg(buildUntilDateInputMsg(true));
        result.isRejected = true;
        result.isMsgShown = true;
        result.hasError = true;
        return result;
    }
    const Event& event = dialogEvent;
    // The text may not parse to a date at all, so the result is judged separately on the next line
    // before anything relies on it.
    result.date = CDate().setFromDateStr(i_text, false);
    result.isDateValid = isValidCalendarDate(result.date);
    // For a birthday the until date is a date of death. The comparison is strict: today's date
    // still passes, tomorrow's is marked as lying in the future and skips the test for a second
    // occurrence below.
    if (isMainPageBirthday()) {
        CDate today;
        today.setToday();
        // A date of death that is no date gets the date's own message, and then the field's.
        if (result.date.isValidWithMsg(true) && result.date > today)
            result.isDeathInFuture = true;
    }
    // The typed date decides whether the series keeps a second occurrence. An interval below 1 is
    // refused by OK, and nothing steps with it here.
    if (result.isDateValid && !result.isDeathInFuture && isIntervalSteppable(event) &&
        !leavesSecondOccurrence(result.date)) {
        // Splits one failure into two messages. With a weekly series from 05.02.2024, an until
        // date of 08.02.2024 lies after the start but before the next occurrence and counts as too
        // few; 05.02.2024 itself counts as not after the start.
        result.isTooFewOccurrences = result.date > event.serStartDate;
        result.isNotAfterStart = !result.isTooFewOccurrences;
    }

    // The order matters: an invalid date must be caught first, because the later branches treat
    // result.date as a real day and print it or store it. At most one branch runs.
    if (!result.isDateValid) {
        if (!result.isMsgShown)
            showInputMsg(buildUntilDateInputMsg(false));
        result.isRejected = true;
        result.hasError = true;
    } else if (result.isTooFewOccurrences) {
        showTooFewOccurrencesMsg(std::string(inputTitle), "Bis Datum");
        result.isRejected = true;
        result.hasError = true;
    } else if (result.isNotAfterStart) {
        // The fallback is worked out only for the wording. When it is the null date, the message
        // says just that the typed value is dropped.
        showInputMsg(buildUntilNotAfterStartMsg(result.date, getFallbackUntilDate()));
        result.isRejected = true;
        result.hasError = true;
    } else if (result.isDeathInFuture) {
        // The only path in this method that writes the until date and sets isAccepted. An ordinary
        // valid date comes back with hasError false and isAccepted false, and storing it is left
        // to the caller.
        if (askKeepDateOfDeath() == IDNO_MBRESULT) {
            dialogEvent.untilDate = result.date;
            // Must follow the assignment above, since the text of the last occurrence is computed
            // from the working copy and not from the field.
            updateLastSubEventFields();
            result.isAccepted = true;
        } else {
            result.isRejected = true;
            result.hasError = true;
        }
    }
    return result;
}

std::string RecurInputPage::buildUntilDateInputMsg(bool i_isEmpty) const
{
    std::string text(i_isEmpty ? "Fehlende" : "Ungültige"_w1252);
    text += " Eingabe im Feld \"Bis Datum\".\n\n";
    // A remembered date takes precedence over the request to enter or correct one. This method
    // only words the message; it does not put the earlier date back.
    if (!prevUntilDate.isNullDate())
        text += "Das bisherige Datum wurde beibehalten.";
    else if (i_isEmpty)
        text += "Bitte geben Sie ein Datum ein!";
    else
        text += "Bitte korrigieren Sie Ihre Eingabe!";
    return text;
}

std::string RecurInputPage::buildUntilNotAfterStartMsg(const CDate& i_typed, const CDate& i_fallback)
{
    std::string text = "Das \"Bis-Datum\" d.h. das Datum, an dem bzw. vor dem der letzte Teiltermin einer Terminserie "
                       "liegt, ";
    if (i_typed < dialogEvent.startDate) {
        text += "muss NACH dem Startdatum der Terminserie liegen!";
    } else {
        text += "darf nicht am Startdatum der Terminserie liegen!\n\n"
                "Denn sonst hätte die Terminserie nur einen einzigen Teiltermin und wäre daher keine echte "
                "Terminserie mehr. Wählen Sie für einen solchen Fall besser einen normalen Termin anstatt einer "
                "Terminserie!"_w1252;
    }
    text += "\n\nDer neue Wert \"" + i_typed.getDateStr(4) + "\" wird verworfen.\n";
    if (!i_fallback.isNullDate())
        text += "Der bisherige Wert \"" + i_fallback.getDateStr(4) + "\" wird beibehalten.";
    return text;
}

void RecurInputPage::showTooFewOccurrencesMsg(const std::string& i_title, const std::string& i_fieldName)
{
    showMsgBoxDialog(i_title,
                     "Ein Serientermin muss mindestens 2 Mal auftreten.\n\nBitte korrigieren Sie Ihre Eingabe im Feld \"" +
                         i_fieldName + "\"!",
                     600, 400, true, true, NORMAL_MBKIND);
}

// Tries the working copy's until date first and the one remembered from the field second. Each
// must be a real calendar date and leave the series a second occurrence, so a rejected date is not
// replaced by another that would be rejected too.
CDate RecurInputPage::getFallbackUntilDate() const
{
    // Neither candidate can be tested with a rule that cannot be stepped by, so there is no
    // fallback.
    if (!isIntervalSteppable(dialogEvent))
        return nullDate;
    const CDate& current = dialogEvent.untilDate;
    if (isValidCalendarDate(current) && hasOtherSubEventsUntil(current))
        return current;
    if (isValidCalendarDate(prevUntilDate) && hasOtherSubEventsUntil(prevUntilDate))
        return prevUntilDate;
    return nullDate;
}

// Shows the last occurrence beside the end kind in force and blanks the field of the other kind.
// The typed text only decides whether a date is shown; the date itself comes from the working
// copy, which must be up to date before the call.
void RecurInputPage::updateLastSubEventFields()
{
    switch (dialogEvent.repType) {
    case WITH_END_NUM_TIMES: {
        setCtrlText(RIP_UNTIL_LAST_DATE_CTRLID, "");
        const std::string count = getItemText(RIP_COUNT_CTRLID);
        if (!count.empty()) {
            // A count with other characters than digits, or a count of 0, blanks the date, so no
            // result of an earlier count stays beside it.
            const bool usable = isAllDigits(count) && getItemInt(RIP_COUNT_CTRLID) > 0;
            setCtrlText(RIP_COUNT_LAST_DATE_CTRLID, usable ? getLastSubEventText() : std::string());
        }
        break;
    }
    case WITH_END_UNTIL_DATE: {
        setCtrlText(RIP_COUNT_LAST_DATE_CTRLID, "");
        const std::string until = getItemText(RIP_UNTIL_DATE_CTRLID);
        if (!until.empty()) {
            const bool usable = isValidDateStr(until);
            setCtrlText(RIP_UNTIL_LAST_DATE_CTRLID, usable ? getLastSubEventText() : std::string());
        }
        break;
    }
    // A series without an end has no last occurrence, so both fields are emptied.
    default:
        setCtrlText(RIP_COUNT_LAST_DATE_CTRLID, "");
        setCtrlText(RIP_UNTIL_LAST_DATE_CTRLID, "");
        break;
    }
}

std::string RecurInputPage::getLastSubEventText()
{
    const Event& event = dialogEvent;
    if (!isIntervalSteppable(event))
        return {};
    // The days the calendar shows the last occurrence on: a zone may move its start and end.
    CDate start;
    CDate end;
    getLastShownOccurrenceSpan(event, start, end);
    // Without a valid start there is nothing to print, and the weekday and year calls below are
    // not reached.
    if (!isValidCalendarDate(start))
        return {};
    std::string text = start.getWeekdayShortStr() + ", ";
    // With a zone clock the shown days decide, because the conversion can carry start or end over
    // midnight. Otherwise the event's own dates decide, and a yearSpanMark other than 0 rules out
    // a single day even when both dates are equal.
    const bool isOneDay =
        keepsZoneClock(event) ? start == end : event.startDate == event.endDate && event.yearSpanMark == 0;
    if (isOneDay)
        return text + start.getDateStr(4);
    // The first date drops its year only when both years agree; a span from 28.12.2026 to
    // 04.01.2027 prints both.
    text += start.getDateStr(start.getYear() == end.getYear() ? 0 : 4);
    return text + " - " + end.getWeekdayShortStr() + ", " + end.getDateStr(4);
}
