// The status line's mode text, the remembered scroll position and the date of the top row.
#include "views/ViewBase.h"

#include "datetime/DisplayPeriod.h"
#include "entry/EntryGlobals.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/FindState.h"
#include "navigation/StatusLine.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/ViewGlobals.h"
#include "views/ViewVert.h"

void ViewBase::updateWindow()
{
    if (FwViewIfc* view = getFwViewIfc())
        view->updateWindow();
}

void ViewBase::restartPaintPasses()
{
    paintPassCount = 0;
}

void ViewBase::refreshStatusLine(bool i_forced)
{
    updateStatusLine(i_forced);
}

// Without a view the result is 0, which a caller cannot tell from a view scrolled to the top.
int ViewBase::getVScrollPos() const
{
    const FwViewIfc* view = getFwViewIfc();
    return view != nullptr ? view->getVScrollPos() : 0;
}

void ViewBase::showStatusModeText(const std::string& i_text)
{
    statusModeText = i_text;
    isStatusModeTextShown = true;
}

void ViewBase::clearStatusModeText()
{
    // With no mode text shown the status line is left alone, so another message there survives
    // this call.
    if (!isStatusModeTextShown)
        return;
    isStatusModeTextShown = false;
    statusModeText.clear();
    clearStatusLineMsg(true);
}

// i_forced counts only when no mode text is shown; otherwise clearing the text takes the place of
// the update.
void ViewBase::updateStatusLineClearingModeText(bool i_forced)
{
    if (isStatusModeTextShown)
        clearStatusModeText();
    else
        updateStatusLine(i_forced);
}

void ViewBase::resetFindState()
{
    viewSearchActive = false;
    noFurtherFindMatch = false;
    ::resetFindState();
}

void ViewBase::showFindPosition(bool i_noFurtherMatch, int i_direction)
{
    viewSearchActive = true;
    noFurtherFindMatch = i_noFurtherMatch;
    lastFindDirection = i_direction;
}

// The position is stored in any case, the date only in the calendar category with a position of 0
// or more, a display period and a calendar controller. Otherwise calTopRowDate keeps its last
// value. Rows are counted in the year in which the display period starts.
void ViewBase::setVScrollPosAndTopDate(int i_pos)
{
    vScrollPos = i_pos;
    if (CfgVars::actViewCateg == CfgVars::calViewCateg && i_pos >= 0 && !displayPeriodStart.isNullDate() &&
        calendarViewController != nullptr)
        calTopRowDate = calendarViewController->rowToDate(i_pos, displayPeriodStart.getYear());
}

void ViewBase::updateTopDateFromScrollPos()
{
    if (!isSpecialListShown())
        setVScrollPosAndTopDate(getVScrollPos());
}

void storeLastPositionForRestart()
{
    // An out-of-range top date is no position to come back to, so outside the list category the
    // start setting stays as it is. The list category does not depend on that date.
    if (isDateOutOfRange(calTopRowDate) && CfgVars::actViewCateg != CfgVars::listViewCateg)
        return;
    CfgVars::doMoveToTodayOnStart = false;
    markSettingsChanged();
}
