/*
 * Gives the import code its way to the view, the status line, the reminder check and the saving of
 * data, all as callbacks. installImportUi registers them together with the import command; they
 * then work on the view and the shared mode flags as these are at the time of the call. The
 * callbacks that take a view turn it into a ViewBase through viewOf and do nothing if that gives
 * none.
 */
#include "fileui/ImportUiInstall.h"

#include "app/BackgroundSave.h"
#include "app/ReminderTickState.h"
#include "cloud/CloudCatalogClicks.h"
#include "fileformats/EventImport.h"
#include "fileformats/EventImportCommand.h"
#include "fileformats/ImportJob.h"
#include "fileformats/ImportUi.h"
#include "navigation/FindCommands.h"
#include "navigation/Navigation.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "store/ImportMergeState.h"
#include "system/ShellFolders.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

namespace {

// The list of the last import's events in place of the view; the view shown before stays
// remembered for the way back.
void showLastImportedList(ViewBase& io_view)
{
    // Comes before the mode flags and the view change, because afterwards the view to go back to
    // would no longer be the current one.
    rememberViewBeforeSpecialList();
    // The search result list and the import list are both special modes of the list view, so the
    // search mode is ended before the import mode is set.
    if (isSearchResultListMode) {
        isSearchResultListMode = false;
        io_view.resetFindState();
    }
    io_view.rememberCalendarDate(nullDate);
    isLastImportListMode = true;
    io_view.switchToListView();
    if (viewIfcForControllers != nullptr)
        viewIfcForControllers->invalidateAllAndUpdate(true);
    // Switching to the list may have made another controller the active one, so the refresh goes
    // to the one active now and to io_view only when there is none.
    ViewBase* shown = activeViewController != nullptr ? activeViewController : &io_view;
    shown->refreshAfterChange(0, 0, false, false, -1, false);
}

// Gives null for a null pointer or for a view that is not a ViewBase, so callers have to test the
// result.
ViewBase* viewOf(DocViewIfc* i_view)
{
    return dynamic_cast<ViewBase*>(i_view);
}

}  // namespace

void installImportUi()
{
    ImportUi ui;
    ui.invalidateViewAndUpdate = [] {
        if (viewIfcForControllers != nullptr)
            viewIfcForControllers->invalidateAllAndUpdate(true);
    };
    // Imported events may have reminders that are already due and are not yet saved, so both the
    // check and the save are requested at once.
    ui.afterEventsImported = [] {
        requestReminderCheckSoon();
        requestImmediateDataSave();
    };
    ui.switchToCalendarView = [](DocViewIfc* i_view) {
        if (ViewBase* view = viewOf(i_view))
            view->switchToCalendarView(true, true);
    };
    ui.goToDate = [](DocViewIfc* i_view, float i_fraction, const CDate& i_date) {
        // The view that shows now: after the cloud list the calendar, not the list the import began in.
        if (ViewBase* view = activeViewController != nullptr ? activeViewController : viewOf(i_view))
            view->getNavigation().goToDate(i_fraction, i_date);
    };
    ui.showLastImportedList = [](DocViewIfc* i_view) {
        if (ViewBase* view = viewOf(i_view))
            showLastImportedList(*view);
    };
    ui.isCloudListShown = [] { return isCloudFileListShown; };
    ui.downloadFolder = getEnvVarDirStr;
    // Stores a point in time, not a duration: at a clock reading of 12000 ms, a call with 5000
    // sets the expiry to 17000. The monotonic clock keeps this independent of changes to the
    // system time.
    ui.expireStatusLineMsgIn = [](int i_ms) { statusLineMsgExpiry = platform::clock().monotonicMs() + i_ms; };
    setImportUi(std::move(ui));
    showImportProgressMsg.install(showStatusLineMsg);
    clearImportProgressMsg.install([] { clearStatusLineMsg(true); });
    setEventImportCommand([](DocViewIfc* i_view, DocBase* i_doc, const std::string& i_path) {
        // Each import command starts with a default job of its own, so no options carry over from
        // an earlier import.
        const ImportJob job;
        return runEventImport(i_view, i_doc, i_path, job);
    });
}
