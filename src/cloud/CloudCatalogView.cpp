#include "cloud/CloudCatalogView.h"

#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudErrorMessage.h"
#include "cloud/CloudListHitRects.h"
#include "cloud/CloudListUi.h"
#include "cloud/CloudLocalCopy.h"
#include "cloud/CloudResultCodes.h"
#include "cloud/CloudStatus.h"
#include "foundation/MessageBoxes.h"
#include "messages/HelpQuestions.h"
#include "settings/CfgVars.h"
#include "store/DocViewIfc.h"
#include "store/EventStoreState.h"
#include "store/ImportTarget.h"

#include <utility>

namespace {

constexpr int refreshToViewStart = 1;
constexpr int refreshInvalidateAtOnce = 1;

// A failed status check of the last minute is shown again instead of asking the server anew.
bool showRecentStatusErrorAgain()
{
    const int code = cloudLastStatusCode;
    if (code < cloudcode::statusUnreadable || code > cloudcode::programTooNew || isCloudStatusStaleByMinute())
        return false;
    if (code < cloudcode::programTooOld) {
        showCloudErrorForCode(code);
    } else {
        int shownCode = code;
        bool shown = false;
        checkCloudStatusCompatibility(1, shownCode, shown);
    }
    return true;
}

// The user's go-ahead; the privacy page the second button asks for opens with the question.
bool isAccessConfirmed(bool i_ask)
{
    return !i_ask || !CfgVars::doShowCloudAccessStartHint || askStartCloudAccess() == IDYES_MBRESULT;
}

void showEntries(DocViewIfc* i_view, std::vector<CloudCatalogEntry> i_entries)
{
    cloudCatalogEntries = std::move(i_entries);
    resetCloudListHitRects(cloudCatalogEntries.size());
    const CloudListUi& ui = cloudListUi();
    DocViewIfc* shown = ui.switchToListView ? ui.switchToListView(i_view) : i_view;
    if (shown == nullptr)
        return;
    shown->refreshAfterChange(refreshToViewStart, refreshInvalidateAtOnce, false, true, 0, false);
    shown->goToViewStart();
}

}  // namespace

void leaveCloudListForLastView(DocViewIfc* i_view)
{
    if (cloudListUi().leaveSpecialListMode)
        cloudListUi().leaveSpecialListMode(i_view);
    // Also when the list view never showed it.
    leaveCloudListMode();
}

void showCloudCatalogInView(DocViewIfc* i_view, bool i_ask, bool i_onlyWhenNotShown)
{
    // The list serves imports: a calendar that cannot take one says why before the server is asked.
    if (!mayCalendarTakeImport())
        return;
    if (isCloudFileListShown && i_onlyWhenNotShown)
        return;
    if (showRecentStatusErrorAgain()) {
        leaveCloudListForLastView(i_view);
        return;
    }
    if (!isAccessConfirmed(i_ask))
        return;
    if (isSearchResultListMode || isLastImportListMode) {
        if (cloudListUi().leaveSpecialListMode)
            cloudListUi().leaveSpecialListMode(i_view);
    }
    if (!isCloudFileListShown)
        removeLeftoverCloudLocalCopies();
    showCloudListMode();
    int code = 0;
    bool messageShown = false;
    std::vector<CloudCatalogEntry> entries = downloadCloudCatalog(code, messageShown);
    if (code == 0 && !entries.empty()) {
        showEntries(i_view, std::move(entries));
        return;
    }
    // An empty catalogue is reported as code 0.
    if (!messageShown)
        showCloudErrorForCode(code);
    leaveCloudListForLastView(i_view);
}
