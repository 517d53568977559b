/*
 * Carries out the search commands: fetching the term for find next or previous, listing all
 * matches, and editing the options. The commands share curFindSettings as the working copy; a
 * preset is made current before find all runs, and edited options are copied back into the text
 * preset. Find all replaces the view by a list, so the view shown before is kept in savedActView
 * and savedActViewCateg first.
 */
#include "navigation/FindCommands.h"

#include "dialogs/TextInputDialog.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/QorSearch.h"
#include "navigation/SearchPresets.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "settings/TextFilterSpec.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/RefreshSteps.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

int savedActView = 0;
int savedActViewCateg = 0;

void rememberViewBeforeSpecialList()
{
    if (isSpecialListShown())
        return;
    savedActView = CfgVars::actView;
    savedActViewCateg = CfgVars::actViewCateg;
}

namespace {

constexpr int demoSearchKind = 2;
constexpr int optionsMsgWidth = 640;
constexpr int optionsMsgHeight = 427;

const FindSettings& presetOfKind(int i_kind)
{
    switch (i_kind) {
    case 1:
        return findPresetUid;
    case demoSearchKind:
        return findPresetDemo;
    // Any other number falls back to the text search. The result refers to the global preset
    // itself, not to a copy.
    default:
        return findPresetText;
    }
}

// The text a find-next dialog proposes: the subject of the first selected event when the given
// event has one, else the term.
std::string proposedFindText(const std::string& i_term, SelEvtList* i_selection, const Event& i_event)
{
    if (i_event.text.empty())
        return i_term;
    // With no selection the proposal is the text of emptyEvent, not the previous term.
    if (i_selection == nullptr || i_selection->getCount() == 0)
        return emptyEvent.text;
    return i_selection->getFirst().text;
}

// The search results replace the view: the last import's list is left and the selection emptied.
void clearViewForResults(ViewBase& io_controller)
{
    // The import list has to be left before showResultList remembers the view, since nothing is
    // remembered while a special list is shown.
    if (isLastImportListMode)
        io_controller.leaveSpecialListMode();
    if (DocBase* doc = io_controller.getCurrentDoc()) {
        doc->clearSelection();
        doc->clearAllSelectionFlags();
    }
    if (SelEvtList* selection = io_controller.getSelectionList())
        selection->deselectAllAndClear();
}

void showResultList(ViewBase& io_controller)
{
    clearViewForResults(io_controller);
    // Must come before the flag below is set: once the result list counts as shown, the view to
    // return to would no longer be stored.
    rememberViewBeforeSpecialList();
    isSearchResultListMode = true;
    io_controller.switchToListView();
    // Switching to the list may make another controller the active one, so the refresh goes to
    // that one and to the caller's only when none is active.
    ViewBase* shown = activeViewController != nullptr ? activeViewController : &io_controller;
    const NavStep step = CfgVars::doScrollToTopAfterFindAll ? NavStep::goToViewStart : NavStep::goToViewEnd;
    shown->refreshAfterChange(static_cast<int>(step), static_cast<int>(RefreshInvalidation::invalidateAll), false,
                              false, 0, false);
}

}  // namespace

bool showFindTextDialog(FindSettings& o_settings, std::string& io_term, int i_kind, SelEvtList* i_selection,
                        const Event& i_event)
{
    // Stays true on the way without a dialog, where there is nothing to cancel.
    bool confirmed = true;
    if (io_term.empty() || i_kind == demoSearchKind) {
        TextInputDialog dialog;
        const std::string title("Suche nächstes sichtbares Vorkommen im Anzeige-Zeitraum"_w1252);
        confirmed = QorSearch::getInstance().runFindDialog(dialog, title, "Bitte geben Sie den zu suchenden Text ein:",
                                                           proposedFindText(io_term, i_selection, i_event), false,
                                                           CfgVars::doLoadSaveFindSettings, false);
        if (confirmed) {
            io_term = dialog.inputText;
            setCurFindTerm(io_term);
        }
    } else {
        // With the term "Arzt" and an event "Zahnarzt" the search goes on with "Zahnarzt"; a
        // record of type INVALID_ETYPE leaves "Arzt".
        if (i_event.evType != INVALID_ETYPE)
            io_term = i_event.text;
        setCurFindTerm(io_term);
    }
    // Copied after setCurFindTerm so that it holds the new term; a cancelled dialog also fills it,
    // with the settings as they stand.
    o_settings = curFindSettings;
    return confirmed;
}

void runFindAll(ViewBase* io_controller, int i_presetKind, int i_askMode, const std::string& i_text)
{
    // Takes effect even without a controller, as the test for null comes after it.
    presetOfKind(i_presetKind).makeCurrent();
    if (io_controller == nullptr)
        return;
    TextFilterSpec filter;
    filter.loadFromCfg();
    const bool goOn = QorSearch::getInstance().askFilterStillActive(*io_controller, filter, i_askMode, i_text,
                                                                    i_presetKind == 1);
    // The settings are stored whatever the answer was; goOn decides only whether the result list
    // is shown.
    curFindSettings.storeToCfg();
    // Works in one direction: a filter dropped during the question is switched off in the
    // settings, but none is ever switched on here.
    if (CfgVars::isFilterActive && !filter.active)
        CfgVars::isFilterActive = false;
    markSettingsChanged();
    if (goOn)
        showResultList(*io_controller);
}

void editFindOptionsCmd()
{
    if (!CfgVars::doLoadSaveFindSettings) {
        showMsgBoxDialog(
            "Optionen für die Suche einstellen"_w1252,
            "Um die Suchoptionen einstellen zu können, aktivieren Sie bitte unter \"Extras \\ Optionen \\ Sonstige "
            "Optionen\" die Checkbox mit der Bezeichnung:\n\"Alle Checkbox-Einstellungen aus Suche-Dialogen "
            "abspeichern\".\n\nDieser Wert ist derzeit deaktiviert, so dass alle Einstellungen, die Sie jetzt "
            "vornehmen würden, nicht abgepeichert und verwendet würden.\n\nAus diesem Grund ist die "
            "Suchoptionen-Einstellung bis zu einer Aktivierung der oben genannten Checkbox nicht möglich."_w1252,
            optionsMsgWidth, optionsMsgHeight, false, false, NORMAL_MBKIND);
        return;
    }
    QorSearch::getInstance().askFindOptions();
    if (!findSettingsChanged)
        return;
    // The text search keeps its term and takes the options just chosen.
    const std::string term = findPresetText.term;
    findPresetText = curFindSettings;
    findPresetText.term = term;
    findPresetText.storeToCfg();
    // The change is stored now; a flag left set would make resetFindState store curFindSettings
    // again.
    findSettingsChanged = false;
    markSettingsChanged();
}
