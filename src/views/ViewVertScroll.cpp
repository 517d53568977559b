// Jumps and month steps of the vertical calendar.
#include "views/ViewVert.h"

#include "foundation/ScreenMetrics.h"
#include "navigation/NavigationSteps.h"
#include "navigation/QorQuickInfo.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "views/CalRowLayout.h"
#include "views/FwViewIfc.h"
#include "views/PaintPassState.h"
#include "views/SelectionRecords.h"

void ViewVert::scrollDateIntoView(const CDate& i_date, bool i_refresh, bool i_select, float i_screenFraction)
{
    const int y = getLineHeight() * calrows::rowOfDate(i_date);
    const int above = static_cast<int>(static_cast<float>(screenHeightPx) * i_screenFraction);
    const int target = y > above ? y - above : 0;
    if (target <= calcContentHeight()) {
        if (i_refresh)
            refreshBeforeJump();
        navigation.scrollView(SB_THUMBPOSITION, target, i_select, true, i_date);
    }
    rememberedCalDate = i_date;
}

void ViewVert::refreshBeforeJump()
{
    if (!navsteps::isCalendarLoaded())
        return;
    if (viewSearchActive)
        resetFindState();
    deselectStoredRecords(selEvtList);
    if (DocBase* doc = getCurrentDoc())
        doc->rebuildEventArrays(false, false);
    paintPassCount = 0;
    updateStatusLine(false);
}

void ViewVert::centerDateRow(const CDate& i_date)
{
    const int y = getLineHeight() * (calrows::rowOfDate(i_date) + 1);
    if (y < 0 || y > calcContentHeight())
        return;
    if (navsteps::isCalendarLoaded()) {
        if (viewSearchActive)
            resetFindState();
        paintPassCount = 0;
        getFwViewIfc()->invalidateAllAndUpdate(false);
        updateStatusLine(false);
    }
    navigation.scrollView(SB_THUMBPOSITION, y, true, true, nullDate);
}

void ViewVert::scrollByPage(int i_steps)
{
    // A press of its own within the pause after the last step waits for the rest of it, so that
    // no press is lost; a single step is drawn at once. The repeats of a held key are paced
    // instead: the key handler drops those that come within the pause after the step, so that
    // repeats queued behind a slow step are not each stepped and drawn after the key is let go.
    // Each key press arrives as its own step, so no key-released flag or mouse-drag byte is kept.
    waitForMonthDelay();
    if (isYearBrakeDue(i_steps))
        return;
    if (i_steps >= 0)
        navigation.goToNextMonthStart();
    else
        navigation.goToPrevMonthStart();
    if (quickInfo != nullptr && quickInfo->isShown())
        quickInfo->hide();
    lastMonthStepMs = platform::clock().monotonicMs();
    keyHdlr.paceNextRepeat(CfgVars::scrollDelayMonthMs);
}

void ViewVert::waitForMonthDelay() const
{
    if (lastMonthStepMs.has_value())
        platform::clock().waitUntil(*lastMonthStepMs + CfgVars::scrollDelayMonthMs);
}

bool ViewVert::isYearBrakeDue(int i_steps)
{
    const int direction = i_steps < 0 ? -1 : 1;
    // Only a held key stops at the year's edge: a press of its own always steps, or the first
    // press after the start, on a day in December, would be lost.
    const bool isHeld = keyHdlr.isRepeatedPress();
    if (direction != navigation.lastMonthStepDir || !isHeld)
        yearChangePending = false;
    navigation.lastMonthStepDir = direction;
    if (!isHeld)
        return false;

    CDate target = currentDate;
    target.addMonths(i_steps);
    if (target.getYear() == currentDate.getYear())
        return false;
    const std::int64_t now = platform::clock().monotonicMs();
    if (!yearChangePending) {
        navigation.yearChangeClock = now;
        yearChangePending = true;
    }
    if (now - navigation.yearChangeClock < CfgVars::resistDelayYearChangeMs)
        return true;
    yearChangePending = false;
    return false;
}
