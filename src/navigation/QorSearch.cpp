/*
 * Runs the modal dialogs that come before a search and leaves their outcome in curFindSettings.
 * askFilterStillActive first settles what happens to an active filter, then takes the term from
 * the dialog or from its caller and the view, depending on the mode. askFindOptions shows the same
 * dialog for the options alone. The dialog itself is run by runFindDialog, which presets six
 * boxes, repeats until the ticks are usable and writes the boxes back. The boxes are known only by
 * index, so the texts, the presets, the reading and the writing of the flags must all keep one
 * order.
 */
#include "navigation/QorSearch.h"

#include "dialogs/TextInputDialog.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "settings/TextFilterSpec.h"
#include "views/ViewBase.h"

#include <array>

namespace {

// Index of the one box that runFindDialog leaves out of the find-next form.
constexpr std::size_t hiddenEventsBox = 1;
constexpr std::size_t firstFieldBox = 2;
constexpr int noFieldMsgWidth = 400;
constexpr int noFieldMsgHeight = 300;
constexpr int filterQuestionWidth = 700;
constexpr int filterQuestionHeight = 480;

const std::array<std::string, 6>& boxTexts()
{
    static const std::array<std::string, 6> texts{
        std::string("Groß-/Kleinschreibung beachten"_w1252),
        "Auch verborgene Events immer durchsuchen (sonst nur wenn angezeigt)",
        "Das Feld \"BETREFF\" durchsuchen (empfohlen)",
        "Auch das Feld \"ORT\" durchsuchen",
        "Auch das Feld \"NOTIZEN\" durchsuchen",
        "Auch das Feld \"EXTUID\" durchsuchen",
    };
    return texts;
}

// The order here must mirror setFlags and boxTexts; a swapped pair would preset one option and
// store another.
std::array<bool, 6> flagsOf(const FindSettings& i_settings)
{
    return {i_settings.matchCase,        i_settings.searchHiddenEvts, i_settings.searchInText,
            i_settings.searchInLocation, i_settings.searchInNote,     i_settings.searchInNonStdUids};
}

// The external-id search wins over stored settings and ticks just the hidden events (box 1) and
// EXTUID (box 5). i_findAll matters only when neither of the other two flags is set.
std::array<bool, 6> presetBoxes(bool i_findAll, bool i_storedSettings, bool i_extUidSearch)
{
    if (i_extUidSearch)
        return {false, true, false, false, false, true};
    if (i_storedSettings)
        return flagsOf(curFindSettings);
    return flagsOf(i_findAll ? defaultFindAllSettings : defaultFindNextSettings);
}

// Writes the six options and leaves the term alone; askFilterStillActive sets that separately
// through setCurFindTerm.
void setFlags(FindSettings& io_settings, const std::array<bool, 6>& i_boxes)
{
    io_settings.matchCase = i_boxes[0];
    io_settings.searchHiddenEvts = i_boxes[1];
    io_settings.searchInText = i_boxes[2];
    io_settings.searchInLocation = i_boxes[3];
    io_settings.searchInNote = i_boxes[4];
    io_settings.searchInNonStdUids = i_boxes[5];
}

// Boxes 0 and 1 don't count: they say how to search, while boxes 2 to 5 say where. Without one of
// those four a search could find nothing.
bool isAnyFieldTicked(const std::array<bool, 6>& i_boxes)
{
    return i_boxes[2] || i_boxes[3] || i_boxes[4] || i_boxes[5];
}

std::string storedSettingsHint(bool i_storedSettings)
{
    return std::string("Unter \"Extras \\ Optionen \\ Sonstige Optionen\" legen Sie fest, ob Suchoptionen gespeichert "
                       "werden, oder ob mit jedem Öffnen des Suche-Dialogs wieder die Defaultwerte eingestellt "
                       "werden.\nAktuelle Einstellung: Suchoptionen werden "_w1252) +
           (i_storedSettings ? "gespeichert." : "NICHT gespeichert.");
}

void showNoFieldTickedMsg()
{
    showMsgBoxDialog("Bitte wählen Sie mindestens eine Checkbox zum Suchumfang aus!"_w1252,
                     "Es muss mindestens eines der Felder\n\n  BETREFF,\n  ORT,\n  NOTIZEN,\n  EXTUID\n\ndurchsucht "
                     "werden, sonst erhalten Sie keine Ergebnisse!\n\n",
                     noFieldMsgWidth, noFieldMsgHeight, false, false, NORMAL_MBKIND);
}

// An inverted filter hides the events that contain the term, so the first half of the sentence
// changes with it while the ending fits both.
std::string filterQuestionText(const TextFilterSpec& i_filter)
{
    return std::string("Der Event-Filter ist noch aktiv!\n") +
           (i_filter.inverted ? "Ausgeblendet werden Events, die den Suchbegriff \""
                              : "Angezeigt werden nur Events, die den Suchbegriff \"") +
           i_filter.term +
           std::string("\" enthalten!\n\nBitte wählen Sie, ob Sie den Filter ausschalten oder aktiv lassen wollen.\n"
                       "Alternativ können Sie mit \"ESC\" die Suche abbrechen."_w1252);
}

// The subject of the one selected event; empty when not exactly one is selected.
std::string subjectOfOnlySelected(ViewBase& io_controller)
{
    const SelEvtList* selection = io_controller.getSelectionList();
    if (selection == nullptr || selection->getCount() != 1)
        return {};
    return selection->getOnlyOne().text;
}

}  // namespace

QorSearch& QorSearch::getInstance()
{
    static QorSearch instance;
    return instance;
}

// A cancelled dialog returns before anything is written, so curFindSettings and
// findSettingsChanged keep their values. The caller owns io_dialog and reads the entered text from
// it afterwards.
bool QorSearch::runFindDialog(TextInputDialog& io_dialog, const std::string& i_title, const std::string& i_prompt,
                              const std::string& i_proposed, bool i_findAll, bool i_storedSettings,
                              bool i_extUidSearch)
{
    io_dialog.setTitleStr(i_title);
    io_dialog.setLabel1Text(i_prompt);
    io_dialog.setLabel2Text(storedSettingsHint(i_storedSettings));
    io_dialog.setInputText(i_proposed);
    const std::array<bool, 6> preset = presetBoxes(i_findAll, i_storedSettings, i_extUidSearch);
    for (std::size_t i = 0; i < preset.size(); ++i) {
        io_dialog.checkBoxText[i] = boxTexts()[i];
        // Even when the hidden-events box is not offered, its preset goes into checkBoxChecked,
        // because setFlags reads all six entries back.
        io_dialog.checkBoxPresent[i] = i != hiddenEventsBox || i_findAll;
        io_dialog.checkBoxChecked[i] = preset[i];
    }
    // The presets are applied once, before the loop, and not again after the message about the
    // missing field.
    for (;;) {
        io_dialog.doModal();
        if (!io_dialog.okPressed)
            return false;
        if (isAnyFieldTicked(io_dialog.checkBoxChecked))
            break;
        showNoFieldTickedMsg();
    }
    setFlags(curFindSettings, io_dialog.checkBoxChecked);
    // Compared with what the dialog started from, not with the earlier curFindSettings: confirming
    // untouched presets does not count as a change. The flag is only raised here, so a change
    // noted earlier stays noted.
    if (io_dialog.checkBoxChecked != preset || io_dialog.inputText != i_proposed)
        findSettingsChanged = true;
    return true;
}

void QorSearch::askFindOptions()
{
    TextInputDialog dialog;
    dialog.allowEmptyText = true;
    // The copy has to be taken first, since runFindDialog overwrites the six options on OK.
    const FindSettings before = curFindSettings;
    runFindDialog(dialog, std::string("Suchoptionen für Kontextmenü-Suche und Standard-Suche einstellen"_w1252),
                  "Bitte stellen Sie die Suchoptionen ein:", std::string(), true, CfgVars::doLoadSaveFindSettings,
                  false);
    // Replaces whatever runFindDialog noted: here the measure is the settings before the dialog,
    // not its presets. Confirming presets that differ from the previous settings therefore counts
    // as a change, and cancelling gives false.
    findSettingsChanged = !(curFindSettings == before);
}

bool QorSearch::askFilterStillActive(ViewBase& io_controller, TextFilterSpec& io_filter, int i_askMode,
                                     const std::string& i_text, bool i_extUidSearch)
{
    // The dialog proposes the subject of a single selected event; with none, several or an empty
    // subject it falls back to the previous term.
    std::string proposed = subjectOfOnlySelected(io_controller);
    if (proposed.empty())
        proposed = curFindSettings.term;
    if (io_filter.active) {
        // A local stands in for the setting the dialog is bound to, so anything stored in it is
        // gone when this block ends.
        bool noSetting = false;
        const int answer = showYesNoDlgBoundToSetting(
            "Aktiver Event-Filter schränkt Suchergebnisse ein"_w1252, filterQuestionText(io_filter),
            filterQuestionWidth, filterQuestionHeight, "Filter ausschalten", "Filter aktiv lassen", true, true, "",
            noSetting, false, 0);
        if (answer == IDCANCEL_MBRESULT)
            return false;
        // The filter goes off before the term is asked for, so it stays off even if the search
        // dialog is then cancelled. An answer other than yes or cancel keeps it on and the search
        // continues.
        if (answer == IDYES_MBRESULT)
            io_filter.active = false;
    }
    // Mode 2 asks the user and mode 0 takes the term without a dialog; with other values
    // curFindSettings keeps its term.
    if (i_askMode == 2) {
        TextInputDialog dialog;
        if (!runFindDialog(dialog, "Suche alle Vorkommen im gesamten Zeitraum",
                           "Bitte geben Sie den zu suchenden Text ein:", proposed, true,
                           CfgVars::doLoadSaveFindSettings, i_extUidSearch))
            return false;
        setCurFindTerm(dialog.inputText);
    } else if (i_askMode == 0) {
        // A caller's own term wins: the demo events' marker must not become a marked event's subject.
        const std::string& searchText = io_controller.getSearchText();
        // If the caller's text and the view's search text are both empty, the term is set to
        // empty.
        setCurFindTerm(i_text.empty() && !searchText.empty() ? searchText : i_text);
    }
    return true;
}
