/*
 * Fills the day-change hook of the timer work with a function that moves the active calendar view
 * to today and then makes its window the main frame's active view.
 */
#include "app/DayChangeTimerWork.h"

#include "app/GuiTimerWork.h"
#include "foundation/MainFrameWnd.h"
#include "navigation/Navigation.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <string>

namespace {

constexpr float todayFraction = 0.3f;

}  // namespace

void installDayChangeTimerWork()
{
    timerWork::showTodayAfterDayChange.install([] {
        // Read when the hook runs, so the view moved is the one active at that moment.
        ViewBase* view = activeViewController;
        if (view == nullptr)
            return;
        view->getNavigation().showDateInCalView(todayDate, std::string(), true, todayFraction);
        if (mainFrameWnd != nullptr && fwViewIfcOfView != nullptr)
            mainFrameWnd->setActiveView(fwViewIfcOfView->getViewWnd());
    });
}
