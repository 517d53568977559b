/*
 * Builds and shows the German boxes of the read-only mode and of the events that a take-over kept
 * out of the calendar file. An answer, a failed write test or a last-state copy without a backup
 * switches the mode on here; the cause then lives in readOnlyDataReason and, for an unwritable
 * file, in the two variables notWritableReason and notWritableAdvice, from which later notices
 * build their text. The questions about kept copies join their texts from shared helpers and
 * return the box's answer unchanged, so acting on it is the caller's part.
 */
#include "messages/ReadOnlyModeQuestions.h"

#include "messages/HintBoxes.h"
#include "messages/LastStateCopyNotices.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/WriteAccess.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/ReadOnlyDataMode.h"

#include <string>

namespace {

// The answer that takes the events of a copy kept after a take-over into the calendar file; the box
// that names the copy names this answer.
constexpr std::string_view takeIntoCalendarAnswer = "In die Kalenderdatei übernehmen"_w1252;

// The first button in both boxes of askReadOnlyStartForNewerDataFormat, where it gives
// IDYES_MBRESULT. The blanks at both ends belong to the label.
constexpr std::string_view readOnlyButton = "   Start im NUR-LESEN-Modus (EMPFOHLEN)   ";
constexpr std::string_view normalStartButton = "Normaler Start (DATENVERLUST möglich)"_w1252;

// The pieces are joined before the suffix applies, so the one _w1252 after the last piece covers
// the whole text. A literal with umlauts needs it; those without, such as readOnlyButton, do not
// carry it.
constexpr std::string_view newerFormatText =
    "ACHTUNG: Die Datenformatversion Ihrer Kalenderdatei ist neuer als die Ihrer Zandrel-Version!\n\n"
    "Möglicherweise sind Sie auf eine ältere Zandrel-Version zurückgegangen, oder Sie haben die Kalenderdatei "
    "von jemandem erhalten, der eine neuere Zandrel-Version verwendet.\n\n"
    "Würden Sie die Kalenderdatei jetzt ganz normal bearbeiten, so gingen beim Speichern die neueren Teile "
    "ihrer Daten verloren, denn Ihre ältere Zandrel-Version kennt diese nicht und kann sie daher auch nicht "
    "mit abspeichern.\n\n"
    "Wir empfehlen daher DRINGEND, die Kalenderdatei im NUR-LESEN-MODUS zu öffnen!\n\n"
    "Im NUR-LESEN-MODUS werden neue Einträge, Änderungen an Events und Änderungen der Einstellungen nicht "
    "gespeichert und gehen beim Beenden des Programms verloren.\n\n"
    "Um mit dieser Kalenderdatei ohne Datenverlust arbeiten zu können, empfehlen wir ein Update auf die "
    "neueste Zandrel-Version."_w1252;

// Shown only when the first box was not answered with the read-only button.
constexpr std::string_view areYouSureText =
    "Sind Sie sicher?\n\n"
    "Wir empfehlen NACHDRÜCKLICH, diese Kalenderdatei nur im NUR-LESEN-Modus zu starten!\n\n"
    "Denn diese Kalenderdatei hat eine neuere Datenformatversion, die von Ihrer Zandrel-Software-Version "
    "noch NICHT unterstützt wird.\n\n"
    "Ein normaler Start könnte daher zu DATENVERLUST führen!\n\n"
    "Bitte wählen Sie, wie die Kalenderdatei geöffnet werden soll!"_w1252;

// Holds the reason alone and ends in an empty line, because readOnlyNoticeText puts
// lockConsequenceText behind it. The next two texts contain their consequences and are shown by
// themselves.
constexpr std::string_view lockTakenOverReasonText =
    "Zandrel läuft zurzeit im NUR-LESEN-MODUS, da ein anderes Zandrel-Programm die Lock-Datei (Sperr-Datei) "
    "Ihrer Kalenderdatei übernommen hat und die Kalenderdatei nun ebenfalls verwendet.\n\n"_w1252;

constexpr std::string_view savedByOtherCopyReasonText =
    "Zandrel läuft zurzeit im NUR-LESEN-MODUS, da ein anderes Zandrel-Programm Ihre Kalenderdatei inzwischen "
    "gespeichert hat. Ihre letzten Änderungen sind nur noch in diesem Fenster zu sehen; beim Beenden bewahrt "
    "Zandrel sie als Sicherungskopie auf.\n\n"
    "Importe und der Zugriff auf die Zandrel-Cloud sind in diesem Modus nicht möglich, da dabei die "
    "Kalenderdatei verändert würde.\n\n"
    "Öffnen Sie die Kalenderdatei über \"Datei \\ Öffnen\" erneut, sobald das andere Zandrel-Programm sie "
    "geschlossen hat."_w1252;

// Here the mode protects what the program could not take over on opening: a save would write the
// calendar without those parts.
constexpr std::string_view loadedInPartReasonText =
    "Zandrel läuft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei beim Öffnen nicht vollständig "
    "übernommen werden konnte. Damit keine ihrer Daten verloren gehen, werden neue Einträge und Änderungen an "
    "Events in dieser Sitzung NICHT in die Kalenderdatei gespeichert.\n\n"
    "Importe und der Zugriff auf die Zandrel-Cloud sind in diesem Modus nicht möglich, da dabei die "
    "Kalenderdatei verändert würde.\n\n"
    "Bitte prüfen Sie die Kalenderdatei oder stellen Sie sie aus einer Sicherung wieder her, und öffnen Sie sie "
    "danach erneut."_w1252;

// The first paragraph also stands in savedByOtherCopyReasonText, loadedInPartReasonText and
// notWritableNoticeText, so a change of what the mode forbids has to be made in all four places.
constexpr std::string_view lockConsequenceText =
    "Importe und der Zugriff auf die Zandrel-Cloud sind in diesem Modus nicht möglich, da dabei die "
    "Kalenderdatei verändert würde.\n\n"
    "Schließen Sie die Kalenderdatei im anderen Zandrel-Programm, und öffnen Sie sie danach hier erneut."_w1252;

// The advice for a calendar file that failed the write test, and the starting value of
// notWritableAdvice.
constexpr std::string_view notWritableAdviceText =
    "Um mit dieser Kalenderdatei zu arbeiten, geben Sie sich Schreibrechte für die Datei und ihren Ordner (oder "
    "binden Sie das Laufwerk beschreibbar ein), oder kopieren Sie die Datei mit der Dateiverwaltung Ihres Systems "
    "in einen Ordner, der Ihnen gehört. Öffnen Sie sie danach über \"Datei \\ Öffnen\"."_w1252;

// The advice for both last-state cases. The cause there is a backup that could not be made, so it
// speaks of disk space and the backup folders, not of rights to the calendar file.
constexpr std::string_view lastStateNotKeptAdviceText =
    "Schaffen Sie Platz auf dem Laufwerk, und prüfen Sie, ob Sie in die Sicherungsordner neben der "
    "Einstellungsdatei schreiben dürfen, oder kopieren Sie die Datei mit der Endung \".lastState\" mit der "
    "Dateiverwaltung Ihres Systems an einen sicheren Ort. Starten Sie Zandrel danach erneut."_w1252;

// The start of each box about the events this run could not save into i_calFilePath.
std::string notSavedIntoCalendarText(const std::string& i_calFilePath)
{
    // Empty lines set the path apart from the sentence. The text ends in a blank, since both
    // callers go on with another sentence.
    std::string text = "Ihre Kalenderdatei\n\n" + i_calFilePath;
    text += "\n\nwurde von einem anderen Zandrel-Programm übernommen, daher wurden Ihre letzten Änderungen nicht in "
            "ihr gespeichert. "_w1252;
    return text;
}

// How a kept copy's events come into the calendar, named in the boxes that name the copy.
std::string takeInAdviceText()
{
    // The button is quoted through takeIntoCalendarAnswer, so a new label reaches this advice too.
    // The copy is not named again here; the caller's text has to give its path first.
    std::string text("So kommen sie in die Kalenderdatei: Öffnen Sie die aufbewahrte Kopie über \"Datei \\ "
                     "Öffnen\" und wählen Sie \""_w1252);
    text += takeIntoCalendarAnswer;
    text += "\". Zandrel fügt ihre Events dann den Events der Kalenderdatei hinzu: Was das andere Programm "
            "gespeichert hat, bleibt erhalten, und Events, die die Kalenderdatei schon enthält, werden nicht "
            "verdoppelt."_w1252;
    return text;
}

// Why the events do not go into the calendar the copy's record names; empty when they do.
std::string recordedNotTakenText(const KeptCopyCalendar& i_calendar)
{
    // The empty result is also a signal: takeInExplanationText tests it to decide whether its
    // sentence about the calendar of the same name is needed.
    if (i_calendar.recordedNotTaken.empty())
        return {};
    std::string text = "Die Kopie wurde von der Kalenderdatei\n\n" + i_calendar.recordedNotTaken + "\n\n";
    // Tells the two causes apart: the recorded calendar is not on this computer, or it lies
    // outside the user's own folders. Both endings close with a blank, so the caller's next
    // sentence can follow directly.
    if (i_calendar.isRecordedGone)
        return text + "aufbewahrt, die es auf diesem Computer nicht (mehr) gibt, etwa weil der Datenordner mit "
                      "einem anderen Computer abgeglichen wird oder die Kalenderdatei seither verschoben wurde. ";
    return text + std::string("aufbewahrt, die weder in Ihrem Datenordner noch in Ihrem persönlichen Ordner liegt: "
                              "Sie gehört wohl einem anderen Benutzer, und Zandrel schreibt nicht in sie. "_w1252);
}

// What the answer takeIntoCalendarAnswer does with a kept copy's events and i_calendar, the
// calendar found for it; i_otherOpenCalFilePath names the calendar open now when it is another.
std::string takeInExplanationText(const KeptCopyCalendar& i_calendar, const std::string& i_otherOpenCalFilePath)
{
    // Expects i_calendar.calendar to be filled, as the path goes into the text untested. A copy
    // for which no calendar was found belongs to askOpenKeptCopyWithoutItsCalendar.
    std::string text = recordedNotTakenText(i_calendar);
    // Makes sense only after an explanation, since "deshalb" refers to it; without one the text
    // starts with what the button does.
    if (!text.empty())
        text += "Zandrel nimmt deshalb die Kalenderdatei gleichen Namens auf diesem Computer.\n\n";
    text += "Mit \"";
    text += takeIntoCalendarAnswer;
    text += "\" fügt Zandrel die Events dieser Kopie den Events der Kalenderdatei\n\n"_w1252;
    text += i_calendar.calendar;
    text += "\n\nhinzu. "_w1252;
    // An empty path means that no other calendar is open, and the whole paragraph is left out.
    // Otherwise the user must learn that the answer makes the program open a different calendar
    // from the one on screen.
    if (!i_otherOpenCalFilePath.empty()) {
        // Where the record names another calendar, the one found is only the one the copy goes into.
        const bool isRecordedCalendar = i_calendar.recordedNotTaken.empty();
        // Both beginnings have to fit the shared ending " ist nicht die geöffnete Kalenderdatei".
        // With recordedNotTaken empty the copy comes from this very calendar; with a path in it,
        // this calendar merely receives the events, and saying that the copy was kept from it
        // would be untrue.
        text += isRecordedCalendar ? "Von dieser Kalenderdatei wurde die Kopie aufbewahrt; sie"
                                   : "Diese Kalenderdatei, in die die Events der Kopie kommen,";
        text += " ist nicht die geöffnete Kalenderdatei\n\n"_w1252;
        text += i_otherOpenCalFilePath;
        text += isRecordedCalendar ? "\n\nZandrel öffnet dazu die Kalenderdatei der Kopie. "_w1252
                                   : "\n\nZandrel öffnet dazu die Kalenderdatei gleichen Namens. "_w1252;
    }
    // States the rules of the merge to the user: no duplicates, the version changed last wins, and
    // events missing in the calendar are added even if the other program deleted them. Whoever
    // changes the merge has to change this text as well.
    text += "Was das andere Programm gespeichert hat, bleibt darin erhalten; Events, die die "
            "Kalenderdatei schon enthält, werden nicht verdoppelt, und von einem Event, das seither in beiden "
            "geändert wurde, gilt die zuletzt geänderte Fassung. Events der Kopie, die der Kalenderdatei fehlen, "
            "kommen hinzu, auch solche, die das andere Programm inzwischen gelöscht hat: Die Meldung danach nennt "
            "sie, ebenso jedes Event, dessen Fassung in der Kopie nicht übernommen wurde."_w1252;
    return text;
}

// The label is built from the constant that the texts quote, so the box and its button cannot
// drift apart.
std::string takeInButtonText()
{
    return "   " + std::string(takeIntoCalendarAnswer) + " (EMPFOHLEN)   ";
}

// The second button wherever it is used, so opening the copy as it is gives IDNO_MBRESULT in both
// questions that offer it.
constexpr std::string_view keptCopyOpenAnswer = "Kopie selbst öffnen"_w1252;

// The start of each box that names such a copy opened.
std::string keptCopyOpenedText(const std::string& i_keptPath)
{
    return "Die Datei\n\n" + i_keptPath +
           std::string("\n\nhält die Events eines Zandrel-Fensters, die nicht mehr in die Kalenderdatei gespeichert "
                       "werden konnten, weil ein anderes Zandrel-Programm sie übernommen hatte.\n\n"_w1252);
}

// Why the calendar file open now cannot be written, as found when it was opened, and what to do.
std::string notWritableReason;
// Only a view, so whatever is assigned has to outlive every later notice. The two advice constants
// passed in this file do; a text built at run time would not.
std::string_view notWritableAdvice = notWritableAdviceText;

// Reads both variables at the time of the call, so it names the cause given last. The reason
// follows a colon and is followed by an empty line, so it should read as the end of that sentence.
std::string notWritableNoticeText()
{
    std::string text("Zandrel läuft zurzeit im NUR-LESEN-MODUS, da Ihre Kalenderdatei nicht geschrieben werden "
                     "kann: "_w1252);
    text += notWritableReason;
    text += "\n\nImporte und der Zugriff auf die Zandrel-Cloud sind in diesem Modus nicht möglich, da dabei die "
            "Kalenderdatei verändert würde.\n\n"_w1252;
    return text + std::string(notWritableAdvice);
}

// The reason the mode is on, and what follows from it.
std::string readOnlyNoticeText()
{
    // The reason is loaded once, so one notice cannot mix two reasons. The newer data format, and
    // any value without a case of its own, leaves the switch and takes its text from the string
    // store below.
    switch (readOnlyDataReason.load()) {
    case ReadOnlyReason::lockTakenOver:
        return std::string(lockTakenOverReasonText) + std::string(lockConsequenceText);
    case ReadOnlyReason::savedByOtherCopy:
        return std::string(savedByOtherCopyReasonText);
    case ReadOnlyReason::loadedInPart:
        return std::string(loadedInPartReasonText);
    case ReadOnlyReason::notWritable:
        return notWritableNoticeText();
    case ReadOnlyReason::newerDataFormat: break;
    }
    return std::string(theStringMgr().getStr(834)) + theStringMgr().getStr(836);
}

}  // namespace

// Returns nothing: the caller learns the outcome from the read-only mode itself. The mode is only
// ever switched on here, so a normal start does not lift one that is already set.
void askReadOnlyStartForNewerDataFormat()
{
    const int first = askWithoutCheckBox(
        "Ihre Zandrel-Version ist zu alt für diese Kalenderdatei => Start im NUR-LESEN-Modus"_w1252,
        newerFormatText, 1024, 720, readOnlyButton, normalStartButton, false, true, 3);
    // The normal button and a closed box alike lead on to the second question.
    if (first == IDYES_MBRESULT) {
        enterReadOnlyDataMode(ReadOnlyReason::newerDataFormat);
        return;
    }
    const int second =
        askWithoutCheckBox("Wir empfehlen, Zandre mit dieser Kalenderdatei im NUR-LESEN-Modus zu starten",
                           areYouSureText, 900, 600, readOnlyButton, normalStartButton, false, true, 2);
    // The normal start leaves a mode the file's lock has set.
    if (second == IDYES_MBRESULT)
        enterReadOnlyDataMode(ReadOnlyReason::newerDataFormat);
}

// Switches the read-only mode on for the calendar file i_calFilePath, which must not be written for
// i_reason, and tells why and what to do (i_advice).
void enterNotWritableMode(const std::string& i_calFilePath, const std::string& i_reason, std::string_view i_advice)
{
    // Both variables are set before the mode goes on, so that a notice which finds the reason
    // notWritable also finds its text. A second call replaces the earlier cause.
    notWritableReason = i_reason;
    notWritableAdvice = i_advice;
    enterReadOnlyDataMode(ReadOnlyReason::notWritable);
    // The same reason ends this sentence and the one in notWritableNoticeText, so its wording has
    // to fit after "kann nicht geschrieben werden: " in both.
    std::string text = "Die Kalenderdatei\n\n" + i_calFilePath + "\n\nkann nicht geschrieben werden: " + i_reason;
    text += "\n\nSie wird daher im NUR-LESEN-MODUS geöffnet: Neue Einträge und Änderungen an Events werden NICHT "
            "gespeichert.\n\n"_w1252;
    text += i_advice;
    showMsgBoxDialog("Kalenderdatei nicht beschreibbar => NUR-LESEN-MODUS", text, 720, 460, false, false,
                     NORMAL_MBKIND);
}

// An empty reason from findWriteRefusal means that nothing speaks against writing. The mode is
// then left as it was, not switched off.
void enterReadOnlyModeIfNotWritable(const std::string& i_calFilePath)
{
    const std::string reason = findWriteRefusal(i_calFilePath);
    if (!reason.empty())
        enterNotWritableMode(i_calFilePath, reason, notWritableAdviceText);
}

// Makes no write test: the calendar file may well be writable, and the mode is still needed,
// because a save would replace the last-state copy.
void enterReadOnlyModeLastStateNotKept(const std::string& i_calFilePath, const std::string& i_lastStatePath)
{
    enterNotWritableMode(i_calFilePath, lastStateNotKeptReason(i_lastStatePath), lastStateNotKeptAdviceText);
}

// Differs from the method above only in the reason; advice and effect are the same.
void enterReadOnlyModeLastSavedStateNotKept(const std::string& i_calFilePath, const std::string& i_lastStatePath)
{
    enterNotWritableMode(i_calFilePath, lastSavedStateNotKeptReason(i_lastStatePath), lastStateNotKeptAdviceText);
}

int showReadOnlyModeNotice()
{
    return isReadOnlyDataMode ? showReadOnlyModeNoticeBox() : 0;
}

// The title, store text 835, is the same for every reason; only the body depends on it.
int showReadOnlyModeNoticeBox()
{
    return showHintNotice(theStringMgr().getStr(835), readOnlyNoticeText(), 680, 450);
}

void showUnsavedEventsKept(const std::string& i_calFilePath, const std::string& i_keptPath)
{
    std::string text = notSavedIntoCalendarText(i_calFilePath);
    text += "Damit sie nicht verloren gehen, sind die Events dieses Fensters aufbewahrt als\n\n" + i_keptPath;
    text += "\n\n";
    text += takeInAdviceText();
    showMsgBoxDialog("Nicht gespeicherte Eingaben aufbewahrt", text, 720, 500, false, false, NORMAL_MBKIND);
}

void showUnsavedEventsNotKept(const std::string& i_calFilePath, const std::string& i_olderCopyPath)
{
    std::string text = notSavedIntoCalendarText(i_calFilePath);
    // Without an older copy there is nothing to open, so the advice on taking events in is left
    // out and the box says plainly that they are lost.
    if (i_olderCopyPath.empty()) {
        text += "Sie konnten auch nicht als Sicherungskopie aufbewahrt werden und gehen verloren."_w1252;
        showMsgBoxDialog("Nicht gespeicherte Eingaben verloren", text, 720, 420, false, false, NORMAL_MBKIND);
        return;
    }
    // Here a copy exists but is behind the window, so the text has to name both its path and the
    // gap, which the user can judge by the file's change date.
    text += "Ihr letzter Stand konnte nicht mehr als Sicherungskopie geschrieben werden (ist das Laufwerk voll?). "
            "Der Stand, den Zandrel zuvor im NUR-LESEN-MODUS gesichert hat, ist aufbewahrt als\n\n"_w1252;
    text += i_olderCopyPath;
    text += "\n\nDarin fehlt, was Sie nach dem letzten Schreiben dieser Kopie (ihrem Änderungsdatum) eingegeben "
            "oder geändert haben; das geht verloren.\n\n"_w1252;
    text += takeInAdviceText();
    showMsgBoxDialog("Nicht gespeicherte Eingaben nur zum Teil aufbewahrt", text, 720, 540, false, false,
                     NORMAL_MBKIND);
}

// The take-in button comes first and gives IDYES_MBRESULT; the other gives IDNO_MBRESULT. A closed
// box is a third answer that the caller has to tell from both.
int askHowToOpenKeptAfterTakeOver(const std::string& i_keptPath, const KeptCopyCalendar& i_calendar,
                                  const std::string& i_otherOpenCalFilePath)
{
    std::string text = keptCopyOpenedText(i_keptPath);
    text += takeInExplanationText(i_calendar, i_otherOpenCalFilePath);
    return askWithoutCheckBox("Aufbewahrte Eingaben übernehmen?"_w1252, text, 820, 580, takeInButtonText(),
                              keptCopyOpenAnswer, true, true, 1);
}

// The user did not open this copy, so the box first explains where it comes from. For the same
// reason the second button declines instead of offering to open the copy.
int askTakeInKeptCopyLeftUnnamed(const std::string& i_keptPath, const KeptCopyCalendar& i_calendar,
                                 const std::string& i_otherOpenCalFilePath)
{
    std::string text("Ein Zandrel-Programm lief im NUR-LESEN-MODUS, weil ein anderes Zandrel-Programm seine "
                     "Kalenderdatei übernommen hatte, und wurde dann beendet, ohne die Kalenderdatei zu schließen "
                     "(etwa weil die Sitzung endete). Die Events seines Fensters sind aufbewahrt als\n\n"_w1252);
    text += i_keptPath + "\n\n";
    text += takeInExplanationText(i_calendar, i_otherOpenCalFilePath);
    // This promise is not kept here: the caller has to remember an IDNO_MBRESULT so that the copy
    // is not named again.
    text += "\n\nMit \"Nicht übernehmen\" bleibt die Kopie, wo sie ist, und Zandrel fragt nicht wieder danach; Sie "
            "können sie jederzeit über \"Datei \\ Öffnen\" übernehmen."_w1252;
    return askWithoutCheckBox("Aufbewahrte Eingaben eines beendeten Programms übernehmen?"_w1252, text, 820, 640,
                              takeInButtonText(), "Nicht übernehmen"_w1252, true, true, 1);
}

// The buttons change places against askHowToOpenKeptAfterTakeOver: declining comes first and gives
// IDYES_MBRESULT. Opening the copy therefore stays IDNO_MBRESULT in both, and a caller must not
// read IDYES_MBRESULT as consent here.
int askOpenKeptCopyWithoutItsCalendar(const std::string& i_keptPath, const KeptCopyCalendar& i_calendar)
{
    std::string text = keptCopyOpenedText(i_keptPath);
    text += recordedNotTakenText(i_calendar);
    // Uses calendarName, the name that was looked for, since i_calendar.calendar is empty in this
    // case.
    text += "Eine Kalenderdatei \"" + i_calendar.calendarName;
    text += "\" gibt es weder in Ihrem Datenordner noch im Ordner Ihrer Kalenderdatei. Zandrel übernimmt die "
            "Events der Kopie deshalb in keine Kalenderdatei.\n\nMit \""_w1252;
    text += keptCopyOpenAnswer;
    text += "\" öffnet Zandrel die Kopie, wie sie ist. Mit \"Nicht öffnen\" bleibt sie, wo sie ist, und Zandrel "
            "fragt beim Start nicht wieder danach; Sie können sie jederzeit über \"Datei \\ Öffnen\" wählen."_w1252;
    // Return leaves every file as it is.
    return askWithoutCheckBox("Aufbewahrte Eingaben ohne ihre Kalenderdatei"_w1252, text, 820, 580,
                              "Nicht öffnen"_w1252, keptCopyOpenAnswer, true, true, 1);
}
