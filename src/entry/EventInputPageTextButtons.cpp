// The main page's buttons that reset or clear the three texts and delete the event.
#include "entry/EventInputPage.h"

#include "messages/HintBoxes.h"
#include "entry/EntryCtrlIds.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputSheet.h"
#include "entry/StoredText.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "settings/EventInputTexts.h"

#include <array>

namespace {

// Both the test for empty fields and clearTexts loop over this list, so a field added here is
// covered by both.
constexpr std::array textFieldIds{EIP_SUBJECT_CTRLID, EIP_LOCATION_CTRLID, EIP_NOTE_CTRLID};

std::string withConfirmHints(std::string i_text)
{
    i_text += confirmOptionHintStr;
    i_text += actionRunsAtOnceStr;
    return i_text;
}

// Callers compare the answer with IDYES_MBRESULT and treat every other result as a refusal.
int askConfirmation(std::string_view i_title, const std::string& i_text, int i_width, int i_height)
{
    return askWithoutCheckBox(i_title, withConfirmHints(i_text), i_width, i_height, "", "", true, true, 2);
}

}  // namespace

std::string EventInputPage::getSubjectWord() const
{
    return isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID) ? "Name" : "Betreff";
}

// The setting is wrapped to the number of labels, so with three labels a value of 4 picks index 1.
// The test for an empty list also keeps the modulo from dividing by zero.
std::string EventInputPage::getLocationWord() const
{
    if (!isCtrlChecked(EIP_BIRTHDAY_CHECK_CTRLID) || locationLabels.empty())
        return "Ort";
    return locationLabels[static_cast<std::size_t>(CfgVars::locationLabelTextBirthdays) % locationLabels.size()];
}

// Ends in a blank line because the callers append the rest of their sentence directly.
std::string EventInputPage::getTextFieldList() const
{
    return "   \"" + getSubjectWord() + "\"\n   \"" + getLocationWord() + "\"\n   \"Notizen\"\n\n";
}

bool EventInputPage::areTextFieldsEmpty() const
{
    for (const int id : textFieldIds) {
        if (!getItemText(id).empty())
            return false;
    }
    return true;
}

// Puts back the subject, location and note the event had when it was loaded. With confirmation on,
// the user is asked first; the wording depends on whether anything has changed, but Yes carries
// out the reset in both cases.
void EventInputPage::resetTexts()
{
    const DisplayTexts opening = getDisplayTexts(loadedEvent);
    const bool loadedEmpty = loadedEvent.text.empty() && loadedEvent.location.empty() && loadedEvent.note.empty();
    // Both sides must be empty to stop here. If the user has emptied the fields but the loaded
    // event had texts, there is still something to bring back.
    if (areTextFieldsEmpty() && loadedEmpty)
        return;
    if (CfgVars::doConfirmInputDlgResDelActions) {
        // Compared as stored, so that the line breaks of the notes field count as typed.
        const bool unchanged = toStoredText(getSubjectText()) == toStoredText(opening.subject) &&
                               toStoredText(getLocationText()) == toStoredText(opening.location) &&
                               toStoredText(getNoteText()) == toStoredText(opening.note);
        const int answer =
            unchanged
                ? askConfirmation("Zurücksetzen der Texte nicht erforderlich, da noch keine Änderung erfolgt"_w1252,
                                  std::string("Es wurden seit dem Öffnen des Eingabedialogs noch in keinem der "
                                              "drei Felder\n\n"_w1252) +
                                      getTextFieldList() +
                                      std::string("Texte verändert, so dass ein Zurücksetzen der Texte keinen "
                                                  "Unterschied ergeben würde."_w1252),
                                  720, 500)
                : askConfirmation(
                      "Wollen Sie die Texte der Felder " + getSubjectWord() + std::string(", Ort und Notizen zurücksetzen?"_w1252),
                      "Wollen Sie wirklich alle in den drei Feldern\n\n" + getTextFieldList() +
                          std::string("veränderten Texte für dieses Event zurücksetzen auf die Texte, die das Event zu dem "
                          "Zeitpunkt hatte, als der Eingabedialog geöffnet wurde?\n\nWenn Sie dagegen die "
                          "Änderungen an ALLEN Feldern d.h. auch an Datums-, Uhrzeit-, Erinnerungsfeldern usw. "
                          "zurücksetzen möchten, so wählen Sie den Button \"Abbrechen\" ganz unten rechts und öffnen "
                          "Sie dann das Event erneut."_w1252),
                      750, 540);
        if (answer != IDYES_MBRESULT)
            return;
    }
    // The event gets the stored form of the texts, while the fields get the display form worked
    // out at the top, so the two must not be swapped.
    dialogEvent.text = loadedEvent.text;
    dialogEvent.location = loadedEvent.location;
    dialogEvent.note = loadedEvent.note;
    showDisplayTexts(opening);
}

// Empties only the three fields; the texts in dialogEvent are not changed here. The early return
// for empty fields spares the user a pointless question and so applies only when confirmation is
// on.
void EventInputPage::clearTexts()
{
    if (CfgVars::doConfirmInputDlgResDelActions) {
        if (areTextFieldsEmpty())
            return;
        const int answer = askConfirmation(
            "Wollen Sie die Texte der Felder " + getSubjectWord() + ", " + getLocationWord() +
                std::string(" und Notizen löschen?"_w1252),
            "Wollen Sie wirklich alle in den drei Feldern\n\n" + getTextFieldList() +
                std::string("eingegebenen Texte für dieses Event löschen, um komplett neue Texte eingeben zu "
                            "können?"_w1252),
            720, 480);
        if (answer != IDYES_MBRESULT)
            return;
    }
    for (const int id : textFieldIds)
        setCtrlText(id, "");
}

// Does not remove the event itself: it records the request in entryDeleteRequested and closes the
// sheet as if by OK.
void EventInputPage::deleteEvent()
{
    // Once a deletion has been requested, a further call neither asks again nor closes the sheet a
    // second time.
    if (entryDeleteRequested)
        return;
    if (CfgVars::doConfirmInputDlgResDelActions) {
        const Event& event = dialogEvent;
        std::string kind = "s Event";
        // The leading letter completes the word "dies" in the question, giving "diese
        // Terminserie".
        if (event.isSerialAppointment())
            kind = "e Terminserie";
        else if (event.isBirthdaySeries())
            kind = "e Geburtstags-Terminserie";
        const std::string text =
            withConfirmHints("Wollen Sie dies" + kind +
                             std::string(" wirklich löschen, den Eingabedialog schließen und zur Hauptansicht "
                                         "zurückkehren?"_w1252));
        // Drops that word ending and the blank after it, so "e Terminserie" becomes "Terminserie"
        // in the title.
        const std::string title = kind.substr(2) + std::string(" löschen und Eingabedialog schließen?"_w1252);
        if (showYesNoDlgWithCheckBox(title, text, 680, 453, true, "", "") != IDYES_MBRESULT)
            return;
    }
    // Set before endWithOk so that the request is already in place while the sheet closes. Without
    // a sheet, only the request is recorded.
    entryDeleteRequested = true;
    if (sheet != nullptr) {
        sheet->pastReminderDecision = 1;
        sheet->endWithOk();
    }
}
