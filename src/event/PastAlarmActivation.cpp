/*
 * Switches the reminder of one event on or off, together with the definition of its series, and
 * brings up message boxes when the reminder moment has already passed. checkPastAlarmActivation
 * compares that moment with the current time and takes one of three paths: switch off, refuse
 * because the event lies too far back, or switch on, the last after a question if the moment has
 * passed and the call is interactive. Four global counters span all events of one operation and
 * decide when boxes stop appearing, so resetPastAlarmCounters has to run before each operation.
 * askActivatePastAlarm can also be called alone by code that needs just the question.
 */
#include "event/PastAlarmActivation.h"

#include "datetime/ZoneConversions.h"
#include "messages/OpenDialogCount.h"
#include "event/Event.h"
#include "event/EventDisplayTexts.h"
#include "event/EventUnitWords.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/NumConv.h"
#include "foundation/StandIns.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"

#include <string>
#include <string_view>

// Question and notice counts grow before the box limit is tested, so they also include cases that
// no longer get a box. The yes and no counts grow only with a box that was really answered.
int pastAlarmQuestionCount = 0;
int pastAlarmTooFarCount = 0;
int pastAlarmNoCount = 0;
int pastAlarmYesCount = 0;

namespace {

// Boxes shown per operation before the answers so far decide (questions) or the notices stop.
constexpr int maxBoxesPerOperation = 5;
// A subject longer than this is cut in the notice.
constexpr std::size_t maxNoticeSubjectLen = 32;
// 29 plus the three dots makes 32 again, so a cut subject is no longer than the longest uncut one.
// Change both limits together.
constexpr std::size_t cutNoticeSubjectLen = 29;

// Continues the sentence that showTooFarBackNotice begins with the date and the quoted subject,
// which is why it starts in lower case.
constexpr std::string_view tooFarBackText =
    "liegt zu weit zurück in der Vergangenheit!\n\nEine Erinnerung an dieses Event ist nicht mehr möglich,\n"
    "die Erinnerung wird daher deaktiviert.\n\n\nHinweis: Normale Termine werden bzgl. weit zurückliegender "
    "Erinnerungszeitpunkte etwas anders behandelt als Serientermine (zu denen auch Geburtstage gehören): Bei "
    "normalen Terminen ist eine Aktivierung der Erinnerung nicht mehr möglich, wenn der Termin zu weit zurück in "
    "der Vergangenheit liegt.\nWenn Sie dagegen für eine Terminserie bei einem weit zurück in der Vergangenheit "
    "liegendem Teiltermin die Erinnerung aktivieren, so wird diese, je nach Konfiguration in den Optionen, für den "
    "ersten Teiltermin in der Zukunft oder den letzten Teiltermin, der gerade noch in der Vergangenheit liegt, "
    "aktiviert.\n\nWenn Sie daher eine gemischte Folge aus Einzelterminen und Serienterminen in einem schon länger "
    "vergangenen Jahr aktivieren, so können Sie deshalb im Wechsel zwei unterschiedliche Arten von "
    "Bestätigungsdialogen erhalten. Dies ist der Hintergrund dazu."_w1252;

// Takes the place of the sixth notice and names no event, as it speaks for all the later ones too.
constexpr std::string_view tooManyTooFarBackText =
    "Sie haben anscheinend zu viele Termine mit Erinnerungszeitpunkten weit zurück in der Vergangenheit "
    "ausgewählt.\n\nDer entsprechende Hinweisdialog dazu wird daher in diesem Vorgang für weitere Events mit einem "
    "zu weit zurück liegenden Erinnerungszeitpunkt nicht mehr angezeigt.\n\nEine Aktivierung der Erinnerung ist "
    "aber auch für alle weiteren Events, für die kein Hinweisdialog mehr angezeigt wird, NICHT möglich!"_w1252;

// First half of the closing notice; askActivatePastAlarm appends one of the three texts below,
// depending on the answers so far.
constexpr std::string_view tooManyQuestionsText =
    "Sie haben anscheinend zu viele Termine mit Erinnerungszeitpunkten in der Vergangenheit ausgewählt.\n\n"
    "Der entsprechende Hinweisdialog dazu, bzw. genauer die verschiedenen Varianten dieses Dialogs, werden daher "
    "für diesen Vorgang nicht weiter angezeigt.\n\n"_w1252;
constexpr std::string_view allYesText =
    "Da Sie alle bisherigen Rückfragen mit \"JA\" beantwortet haben, wird als Antwort für die nächsten nicht mehr "
    "angezeigten Rückfragen nun ebenfalls \"JA\" angenommen und die Erinnerungen für alle weiteren Events dieses "
    "Vorgangs werden nun ohne Rückfrage aktiviert."_w1252;
constexpr std::string_view allNoText =
    "Da Sie alle bisherigen Rückfragen mit \"NEIN\" beantwortet oder abgebrochen haben, wird als Antwort für die "
    "nächsten nicht mehr angezeigten Rückfragen nun ebenfalls \"NEIN\" angenommen und die Erinnerungen für alle "
    "weiteren Events dieses Vorgangs werden nun ohne Rückfrage deaktiviert."_w1252;
// These three texts promise the user what askActivatePastAlarm then returns for the remaining
// events, so a change of that rule needs a change here.
constexpr std::string_view mixedAnswersText =
    "Da Sie die bisherigen Rückfragen uneinheitlich beantwortet haben, werden die Erinnerungen für alle weiteren "
    "Events dieses Vorgangs nun ohne Rückfrage aktiviert, denn im Zweifelsfall ist es besser, eine Erinnerung zu "
    "viel zu erhalten, als eine wichtige Erinnerung zu verpassen."_w1252;

constexpr std::string_view dueNowTitle = "   Erinnerung für schon jetzt fälliges Event aktivieren?"_w1252;
constexpr std::string_view pastTitle = "   Erinnerung für Event in der Vergangenheit aktivieren?"_w1252;
constexpr std::string_view dueNowText =
    "Die Erinnerung für das oben genannte ausgewählte Event wäre schon jetzt fällig! Eine sofortige Anzeige der "
    "Erinnerung macht aber wenig Sinn.\n\n"_w1252;
constexpr std::string_view pastText =
    "Die Erinnerungszeit für das oben genannte ausgewählte Event liegt in der Vergangenheit!\n\n"_w1252;
// Stops in the middle of a sentence: buildQuestionText adds whether a birthday or a series is
// meant, then the full stop.
constexpr std::string_view seriesAgainAtStartText =
    "Wenn Sie die Erinnerung dennoch aktivieren, so werden Sie beim nächsten Start von Zandrel erneut "_w1252;
constexpr std::string_view seriesLastPastText =
    "Dabei werden Sie - egal welchen vergangenen Teiltermin Sie markiert hatten - immer an den letzten Teiltermin "
    "vor der aktuellen Zeit erinnert bzw. genauer an den letzten Teiltermin dessen Erinnerungszeitpunkt vor oder "
    "genau auf der aktuellen Zeit liegt.\nDies kann z.B. sinnvoll sein für Aufgaben, deren Erledigung sich "
    "verzögert hat, und an die Sie deshalb weiterhin erinnert werden möchten.\n\nDieses Verhalten können Sie aber "
    "unter \"Extras \\ Optionen \\ Erinnerungen\" auch so einstellen, dass immer nur an den nächsten Teiltermin mit "
    "Erinnerungszeitpunkt in der Zukunft erinnert wird.\n"_w1252;
// Counterpart of the two texts above, used when doShowAlarmForLastEvtInThePast is off.
constexpr std::string_view seriesNextFutureText =
    "Wenn Sie die Erinnerung dennoch aktivieren, so werden Sie erst an den nächsten Teiltermin in der Zukunft "
    "erinnert.\n\nDenn unter \"Extras \\ Optionen \\ Erinnerungen\" ist derzeit eingestellt, dass Sie bei "
    "Aktivierung von Erinnerungen für Teiltermine mit Erinnerungszeitpunkt in der Vergangenheit oder Gegenwart "
    "nicht mehr an diese Teiltermine erinnert werden, sondern an den nächsten mit Erinnerungszeitpunkt in der "
    "Zukunft, was Sie dort aber jederzeit ändern können.\n"_w1252;
constexpr std::string_view singleAgainAtStartText =
    "Wenn Sie die Erinnerung dennoch aktivieren, so werden Sie beim nächsten Start von Zandrel erneut an dieses "
    "Event erinnert.\n"_w1252;
constexpr std::string_view fromInputDialogText =
    "\nWenn Sie mit \"NEIN\" antworten oder die ESC-Taste drücken, dann werden die Eingaben noch nicht übernommen, "
    "sondern Sie gelangen zurück zum Eingabedialog, wo Sie Ihre Eingaben erneut überarbeiten können.\n"_w1252;
constexpr std::string_view escapeHintText =
    "\n\nHinweis:\nBei einem Abbruch des Dialogs mit der ESC-Taste wird die Erinnerung NICHT aktiviert!"_w1252;

// Without a separate definition the result is the event itself. Callers can therefore write to
// both references without a test; the second write then merely repeats the first.
Event& definitionOf(Event& io_event)
{
    return io_event.serDef != nullptr ? *io_event.serDef : io_event;
}

// The date of the occurrence the user selected; the start when none is.
CDate selectedDateOf(const Event& i_event)
{
    return i_event.selSubEventDate.isNullDate() ? i_event.startDate : i_event.selSubEventDate;
}

void showNotice(std::string_view i_text, int i_width, int i_height)
{
    showMsgBoxDialog(theStringMgr().getStr(programNameTextNum), i_text, i_width, i_height, true, false,
                     NORMAL_MBKIND);
}

// A record that began before last year and whose series ended before last year.
bool isTooFarBack(const Event& i_event, int i_thisYear)
{
    // In 2024 the limit is 2023: a series from 2019 whose last occurrence was in 2022 is too far
    // back, one that ran into 2023 is not. A record with repType WITHOUT_END never is, however old
    // its start.
    return i_event.startDate.getYear() < i_thisYear - 1 && i_event.repType != WITHOUT_END &&
           i_event.getLastSubEventDate().getYear() < i_thisYear - 1;
}

// The notice for a reminder that lies too far back; returns whether a box was shown.
bool showTooFarBackNotice(const Event& i_event)
{
    ++pastAlarmTooFarCount;
    // With the limit of 5, notices one to five name their event, the sixth announces that no more
    // will follow, and from the seventh on the refusal is silent.
    if (pastAlarmTooFarCount > maxBoxesPerOperation + 1)
        return false;
    if (pastAlarmTooFarCount == maxBoxesPerOperation + 1) {
        showNotice(tooManyTooFarBackText, 750, 500);
        return true;
    }
    // Unescaped before the length is tested, so that the limit applies to the text as the user
    // reads it and a cut cannot fall inside an escape sequence.
    std::string subject = unescapeDoubleQuotes(i_event.text);
    if (subject.size() > maxNoticeSubjectLen)
        subject = std::string(headOfWholeChars(subject, cutNoticeSubjectLen)) + "...";
    const std::string text =
        "Das Event am " + i_event.startDate.getDateStr(4) + ", \"" + subject + "\", " + std::string(tooFarBackText);
    showNotice(text, 780, 560);
    return true;
}

// Clears the stored moments and the pending mark as well as the switch, so that nothing of the old
// reminder is left when it is switched on again later. The lead time stays.
void switchOffAlarm(Event& io_event)
{
    io_event.lastAlarmDT = QorDateTime(nullDate);
    io_event.nextAlarmDT = QorDateTime(nullDate);
    io_event.doShowAlarm = false;
    io_event.alarmPending = false;
}

void setDefaultLeadTime(Event& io_event)
{
    io_event.alarmPrespan = CfgVars::alarmPreSpanDefault;
    const int unit = CfgVars::preSpanUnitDefault;
    // The setting is read as a plain int, so its range is tested before the cast. An unusable unit
    // becomes PRESPAN_UNIT_MIN while the number beside it is kept.
    io_event.prespanUnit =
        unit >= PRESPAN_UNIT_MIN && unit < PRESPAN_UNIT_NUM_ELEM ? static_cast<PRESPAN_UNIT>(unit) : PRESPAN_UNIT_MIN;
}

// Joins the box text from top to bottom: the occurrence, its reminder moment, why there is a
// question, what a yes leads to, and the question itself. The part about the consequences depends
// on the event type and on doShowAlarmForLastEvtInThePast, the setting switchOnAlarm also reads,
// so the two must stay in step.
std::string buildQuestionText(const Event& i_event, bool i_dueNow, bool i_fromInputDialog)
{
    const CDate selected = selectedDateOf(i_event);
    const bool hasLeadTime = i_event.alarmPrespan != 0;
    const bool isSeries = i_event.evType == SERIAL_ETYPE;
    const bool isBirthday = i_event.mainType == BIRTH_MTYPE;

    // The label is needed only where a second line, labelled as the reminder, follows.
    std::string text = hasLeadTime ? "Event: " : "";
    text += selected.getWeekdayShortStr() + ", " + selected.getDateStr(4);
    // Taken from the start of the selected occurrence rather than from the record's startTime; it
    // is printed only if hasTime is set.
    const QorTime shownStart = getClockReadingOf(i_event.getOccurrenceStart(selected)).getTime();
    text += i_event.hasTime ? ", " + shownStart.getTimeStr() + " Uhr: " : std::string(": ");
    // The quote opened here is closed in both branches of the lead time test below, so that the
    // birthday ordinal still lands inside the quotes.
    text += "\"" + unescapeDoubleQuotes(i_event.text);
    // The ordinal runs from the birth year, kept in serStartDate, to the year of the selected
    // occurrence and not to the current year.
    if (isBirthday)
        text += getBirthdayOrdinalText(i_event.serStartDate.getYear(), selected.getYear());
    if (hasLeadTime) {
        const QorDateTime alarm = i_event.getAlarmDateTime(i_event.selSubEventDate, false);
        text += "\"\nErinnerung: " + alarm.date.getWeekdayShortStr() + ", " + alarm.getDateTimeStr() + " Uhr, " +
                intToStr(i_event.alarmPrespan) + " " +
                getPrespanUnitText(i_event.prespanUnit, i_event.alarmPrespan, false) + " vorher.\n\n";
    } else {
        text += "\"\n\n";
    }
    text += i_dueNow ? dueNowText : pastText;
    // Three outcomes of a yes: a single event comes up again at the next start; a series reminds
    // of its last passed occurrence if the setting is on, otherwise of the next one in the future.
    if (!isSeries) {
        text += singleAgainAtStartText;
    } else if (CfgVars::doShowAlarmForLastEvtInThePast) {
        text += seriesAgainAtStartText;
        text += isBirthday ? "an diesen Geburtstag erinnert" : "an diese Terminserie erinnert";
        text += ".\n\n";
        text += seriesLastPastText;
    } else {
        text += seriesNextFutureText;
    }
    if (i_fromInputDialog)
        text += fromInputDialogText;
    text += "\n";
    if (!isSeries)
        text += "Möchten Sie die Erinnerung für das ausgewählte Event nun aktivieren?\n"_w1252;
    else if (isBirthday)
        text += "Möchten Sie die Erinnerung für die ausgewählte Geburtstags-Terminserie nun aktivieren?\n"_w1252;
    else
        text += "Möchten Sie die Erinnerung für die ausgewählte Terminserie nun aktivieren?\n"_w1252;
    // Holds because askActivatePastAlarm treats each result other than yes as a no.
    text += escapeHintText;
    return text;
}

}  // namespace

// Counts left from an earlier operation would weigh on the next one: with pastAlarmQuestionCount
// still at 5, its very first question would be decided without a box.
void resetPastAlarmCounters()
{
    pastAlarmQuestionCount = 0;
    pastAlarmTooFarCount = 0;
    pastAlarmNoCount = 0;
    pastAlarmYesCount = 0;
}

int askActivatePastAlarm(const Event& i_event, bool i_dueNow, int i_mode, int i_numEvents, bool i_fromInputDialog)
{
    // Leaves before a counter changes, so such a record uses up none of the five boxes. In toggle
    // mode checkPastAlarmActivation has already flipped doShowAlarm, so a reminder being switched
    // on gets past this test and is asked about.
    if (!i_event.doShowAlarm && i_mode != ALARM_MODE_ON)
        return ALARM_ON_PAST;

    ++pastAlarmQuestionCount;
    if (pastAlarmQuestionCount > maxBoxesPerOperation) {
        // Uniform answers are kept; mixed ones switch the reminder on, since one reminder too many
        // does less harm than a missed one.
        const bool allNo = pastAlarmNoCount == maxBoxesPerOperation;
        // Each of the five boxes raised one of the two counts, and questions decided here raise
        // neither, so the verdict stays the same until the reset. Five times no gives
        // ALARM_DECLINED; four times no and one yes gives ALARM_ON_PAST.
        const bool allYes = pastAlarmYesCount == maxBoxesPerOperation;
        // The explanation comes once, at the sixth question, and only for an operation of more
        // than five events. From the seventh on the answer is given silently.
        if (pastAlarmQuestionCount == maxBoxesPerOperation + 1 && i_numEvents > maxBoxesPerOperation) {
            const std::string_view conclusion = allYes ? allYesText : allNo ? allNoText : mixedAnswersText;
            showNotice(std::string(tooManyQuestionsText) + std::string(conclusion), 750, 500);
        }
        return allNo ? ALARM_DECLINED : ALARM_ON_PAST;
    }

    // The height follows the text: 545 without the reminder line, 570 with it, and 60 more for the
    // longer series texts, so a series with a lead time gets 630.
    int height = i_event.alarmPrespan != 0 ? 570 : 545;
    if (i_event.evType == SERIAL_ETYPE)
        height += 60;
    // No check box: the box's tick is bound to a flag that nothing reads.
    bool unusedHintFlag = true;
    const int answer = showYesNoDlgBoundToSetting(
        i_dueNow ? dueNowTitle : pastTitle, buildQuestionText(i_event, i_dueNow, i_fromInputDialog), 860, height,
        "JA, aktivieren", i_fromInputDialog ? "NEIN, zurück zur Eingabe"_w1252 : "    NEIN    ", true, true, "",
        unusedHintFlag, false, 1);
    if (answer == IDYES_MBRESULT) {
        ++pastAlarmYesCount;
        return ALARM_ON_PAST;
    }
    // Reached by the no button and by a cancelled box alike; both count towards five times no.
    ++pastAlarmNoCount;
    return ALARM_DECLINED;
}

namespace {

// A reminder too far back stays off. A series marks its passed occurrences as reminded, so that
// none of them comes up; a single event switches its definition off too.
int refuseTooFarBack(Event& io_event, Event& io_def, const QorDateTime& i_now, bool i_interactive, bool& o_asked)
{
    // Without i_interactive the refusal shows in the result alone. o_asked also stays false once
    // the notice limit is used up.
    if (i_interactive)
        o_asked = showTooFarBackNotice(io_event);
    io_event.doShowAlarm = false;
    if (io_event.evType == SERIAL_ETYPE) {
        io_event.lastAlarmDT = i_now;
        io_def.lastAlarmDT = i_now;
    } else {
        io_def.doShowAlarm = false;
    }
    return ALARM_TOO_FAR_BACK;
}

// Asks about a reminder whose moment has passed; false, with the reminder switched off, when the
// user declines.
bool confirmPastAlarm(Event& io_event, Event& io_def, const QorDateTime& i_alarm, const QorDateTime& i_now,
                      int i_mode, int i_numEvents, bool i_fromInputDialog)
{
    // A moment without a time counts as due for the whole day, one with a time only while
    // getMinutes agrees for both. The flag changes just the title and one paragraph of the
    // question, not the outcome.
    const bool dueNow = i_alarm.date == i_now.date && (!i_alarm.hasTime || i_alarm.getMinutes() == i_now.getMinutes());
    if (askActivatePastAlarm(io_event, dueNow, i_mode, i_numEvents, i_fromInputDialog) != ALARM_DECLINED)
        return true;
    // A toggle has already set the record's switch to on, so a no has to take it back. The other
    // reminder fields need no repair, because switchOnAlarm has not run yet.
    io_event.doShowAlarm = false;
    io_def.doShowAlarm = false;
    return false;
}

// Switches the reminder on in the record and its definition. A passed one is pending; asked about,
// it reminds at the next start of the last occurrence before then, where the setting says so.
void switchOnAlarm(Event& io_event, Event& io_def, const QorDateTime& i_now, bool i_isPast, bool i_hadAlarm,
                   bool i_interactive)
{
    // i_hadAlarm is the state from before a toggle flipped it; reading doShowAlarm here would
    // always find a toggled reminder on and skip the default lead time.
    if (!i_hadAlarm) {
        setDefaultLeadTime(io_event);
        setDefaultLeadTime(io_def);
    }
    io_event.doShowAlarm = true;
    if (i_isPast) {
        io_event.alarmPending = true;
        // Without a question the passed reminder is just marked pending; its next moment and its
        // show state stay as they were.
        if (CfgVars::doShowAlarmForLastEvtInThePast && i_interactive) {
            io_event.nextAlarmDT = i_now;
            io_event.alarmAgain = false;
            // A single event goes back to state 0. A series is only taken from 2 to 1, and its
            // other states are kept.
            if (io_event.evType != SERIAL_ETYPE)
                io_event.alarmShowState = 0;
            else if (io_event.alarmShowState == 2)
                io_event.alarmShowState = 1;
        }
        io_def.alarmPending = true;
    } else {
        io_event.alarmShowState = 1;
    }
    // Copied after both branches have finished, so that the definition gets the final values. A
    // field changed above and missing here would leave record and definition apart.
    io_def.doShowAlarm = io_event.doShowAlarm;
    io_def.alarmShowState = io_event.alarmShowState;
    io_def.alarmAgain = io_event.alarmAgain;
    io_def.nextAlarmDT = io_event.nextAlarmDT;
    // A view command switches on with the default lead time; the input dialog, open meanwhile,
    // keeps the one entered there.
    if (openDialogCount <= 0) {
        setDefaultLeadTime(io_event);
        setDefaultLeadTime(io_def);
    }
    // Applies to passed and coming reminders alike and sets the same mark as refuseTooFarBack: the
    // occurrences up to now count as reminded.
    if (io_event.evType == SERIAL_ETYPE) {
        io_event.lastAlarmDT = i_now;
        io_def.lastAlarmDT = i_now;
    }
}

}  // namespace

int checkPastAlarmActivation(Event& io_event, int i_mode, bool i_interactive, int i_numEvents, bool& o_asked,
                             bool i_fromInputDialog, bool i_keepLastModDT)
{
    Event& def = definitionOf(io_event);
    const QorDateTime alarm = io_event.getAlarmDateTime(io_event.selSubEventDate, false);
    QorDateTime now;
    now.setToNow();
    // Set before the branches, so that the caller gets a defined value on each path.
    o_asked = false;

    const bool hadAlarm = io_event.doShowAlarm;
    bool switchOn = i_mode == ALARM_MODE_ON;
    // The new state goes into the record at once because askActivatePastAlarm reads it there; with
    // doShowAlarm still false, a toggle would be taken as a yes without a box. The old state lives
    // on in hadAlarm.
    if (i_mode == ALARM_MODE_TOGGLE) {
        io_event.doShowAlarm = !hadAlarm;
        switchOn = !hadAlarm;
    }

    // A moment equal to now counts as passed, so a reminder due at this instant is asked about
    // too.
    const bool isPast = !(alarm > now);
    int result = ALARM_SWITCHED_OFF;
    if (!switchOn) {
        switchOffAlarm(io_event);
        switchOffAlarm(def);
    } else if (isPast && isTooFarBack(io_event, now.date.getYear())) {
        // The refusal changes the record too, so it is stamped like any switch.
        result = refuseTooFarBack(io_event, def, now, i_interactive, o_asked);
    } else {
        if (isPast && i_interactive) {
            o_asked = true;
            // A no leaves before the stamp below, so lastModDT keeps its value.
            if (!confirmPastAlarm(io_event, def, alarm, now, i_mode, i_numEvents, i_fromInputDialog))
                return ALARM_DECLINED;
        }
        switchOnAlarm(io_event, def, now, isPast, hadAlarm, i_interactive);
        result = isPast ? ALARM_ON_PAST : ALARM_ON_AHEAD;
    }

    if (!i_keepLastModDT) {
        // Converted once and stored twice, so that record and definition carry the same change
        // moment.
        const QorDateTime nowUtc = now.utcByRegionRule();
        io_event.lastModDT = nowUtc;
        def.lastModDT = nowUtc;
    }
    return result;
}
