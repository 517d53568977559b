// The list's period commands and the text filter commands.
#include "views/ViewBase.h"

#include "dialogs/AbsRelTimeSpanDialog.h"
#include "dialogs/TextInputDialog.h"
#include "messages/WebPages.h"
#include "foundation/Cp1252.h"
#include "foundation/SettingsChangeFlags.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"
#include "settings/TimeSpanSettings.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/SelectionRecords.h"
#include "views/ViewGlobals.h"

namespace {

// Switches the period the event list covers and the text filter applied to the shown events. The
// period commands store their choice in CfgVars and hand the document its period, then rebuild the
// event arrays and repaint through refreshList. The filter commands and the interval dialog go
// through refreshAfterChange instead. In each of them the settings are written before the refresh
// starts.
constexpr int termsPageTextNum = 554;

}  // namespace

// Lets go of the find state and the selection first, because both refer to events of the arrays
// that the document then rebuilds.
void ViewBase::rebuildShownEvents()
{
    if (!areEventArraysLoaded || currentDoc == nullptr)
        return;
    if (viewSearchActive)
        resetFindState();
    deselectStoredRecords(selEvtList);
    currentDoc->rebuildEventArrays(false, false);
    // Set to zero before the repaint, as dropSelection also does when a day row needs a new
    // layout.
    paintPassCount = 0;
    getFwViewIfc()->invalidateAllAndUpdate(false);
}

void ViewBase::refreshList()
{
    // Asked here again although rebuildShownEvents asks too: its early return would not stop the
    // two steps that follow it.
    if (!areEventArraysLoaded || currentDoc == nullptr)
        return;
    rebuildShownEvents();
    navigation.restoreViewPosition();
    updateStatusLine(false);
}

void ViewBase::setCustomListInterval()
{
    AbsRelTimeSpanDialog dialog(TimeSpanCaller::ListInterval);
    // Without a stored span the dialog keeps the one it starts with.
    if (const std::optional<TimeSpanSettings> span = loadTimeSpanGroup(LIST_SPAN_GROUP))
        dialog.setSpan(*span);
    dialog.doModal();
    if (!dialog.isOkConfirmed())
        return;
    // Reached only after OK, so a cancelled dialog leaves the whole-year flag and the stored span
    // alone.
    CfgVars::doShowWholeYear = false;
    storeTimeSpanGroup(LIST_SPAN_GROUP, dialog.getSpan());
    if (CfgVars::actView == CfgVars::listViewNum)
        refreshAfterChange(static_cast<int>(NavStep::restoreViewPosition),
                           static_cast<int>(RefreshInvalidation::repaint), false, false, 0, false);
}

void ViewBase::showWholeYearInList()
{
    CfgVars::doShowWholeYear = true;
    if (currentDoc != nullptr) {
        // The period has to be set before the count, which is taken over that period.
        currentDoc->setDisplayPeriodToThisYear();
        currentDoc->countSerAppElemsInPeriod();
    }
    refreshList();
}

// Goes back to the interval held in listPeriodStart and listPeriodEnd without asking for a new
// one.
void ViewBase::showCustomListInterval()
{
    CfgVars::doShowWholeYear = false;
    if (currentDoc != nullptr) {
        currentDoc->setDisplayPeriod(listPeriodStart, listPeriodEnd);
        currentDoc->countSerAppElemsInPeriod();
    }
    refreshList();
    clearStatusModeText();
}

void ViewBase::toggleListIntervalAbsRel()
{
    // List and print flags are each inverted from their own value; the document then computes its
    // period anew before the list is rebuilt.
    CfgVars::isRelIvalListScreen = !CfgVars::isRelIvalListScreen;
    CfgVars::isRelIvalPrint = !CfgVars::isRelIvalPrint;
    markSettingsChanged();
    if (currentDoc != nullptr)
        currentDoc->computeDisplayPeriod();
    refreshList();
    clearStatusModeText();
}

void ViewBase::refreshAfterFilterChange()
{
    // Only the list has its position restored after a filter change; the other views ask for no
    // navigation step.
    const NavStep step = CfgVars::actView == CfgVars::listViewNum ? NavStep::restoreViewPosition : NavStep::none;
    refreshAfterChange(static_cast<int>(step), static_cast<int>(RefreshInvalidation::repaint), false, false, 0, true);
}

void ViewBase::toggleTextFilter()
{
    // The term and its options stay stored while the filter is off, so switching it on again
    // brings the same filter back.
    CfgVars::isFilterActive = !CfgVars::isFilterActive;
    markSettingsChanged();
    refreshAfterFilterChange();
    clearStatusModeText();
}

void ViewBase::editTextFilter()
{
    TextInputDialog dialog;
    dialog.setTitleStr(std::string("Text-Filter bearbeiten + anwenden"));
    dialog.setLabel1Text(std::string("Nur Events anzeigen, die den Filtertext in einem der Felder Betreff,"));
    dialog.setLabel2Text(std::string("Ort, Notizen oder EXTUID enthalten. Bitte geben Sie den Filtertext ein:"));
    dialog.setInputText(CfgVars::filterTerm);
    dialog.setCheckBox1Text(std::string("Groß-/Kleinschreibung beachten"_w1252));
    dialog.checkBoxChecked[0] = CfgVars::doMatchCaseFilter;
    dialog.setCheckBox2Text(std::string("Filter invertieren: Events mit dem Filterbegriff AUSBLENDEN"));
    dialog.checkBoxChecked[1] = CfgVars::isFilterInverted;
    if (dialog.inputKind < 4)
        dialog.inputKind = TEXT_INKIND;
    // An empty term is a filter too: what it lets through is the filter's own rule.
    dialog.allowEmptyText = true;
    dialog.doModal();
    if (dialog.okPressed) {
        CfgVars::filterTerm = dialog.inputText;
        CfgVars::doMatchCaseFilter = dialog.checkBoxChecked[0];
        CfgVars::isFilterInverted = dialog.checkBoxChecked[1];
        // OK also switches the filter on if it was off; Cancel changes neither the term nor the
        // options nor this flag.
        CfgVars::isFilterActive = true;
        markSettingsChanged();
        refreshAfterFilterChange();
    }
    clearStatusModeText();
}

void ViewBase::openTermsDocument()
{
    showHtmlPageInBrowser(theStringMgr().getStr(termsPageTextNum));
}
