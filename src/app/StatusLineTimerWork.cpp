/*
 * Plugs the status line's functions into the slots of timerWork, through which the timers reach
 * them. The main frame and the active view controller are looked up at each call and skipped while
 * null, so installing early is possible.
 */
#include "app/StatusLineTimerWork.h"

#include "app/CMainFrame.h"
#include "app/GuiTimerWork.h"
#include "navigation/StatusLine.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

void installStatusLineTimerWork()
{
    timerWork::updateStatusClock.install([] {
        updateStatusClock();
        if (theMainFrame != nullptr)
            theMainFrame->updateKeyLockIndicators();
    });
    timerWork::expireStatusLineMsg.install([] { clearExpiredStatusLineMsg(); });
    timerWork::showStatusLineMsg.install(showStatusLineMsg);
    timerWork::clearStatusLineMsg.install(clearStatusLineMsg);
    timerWork::expireTimedStatusMsg.install([] {
        if (activeViewController != nullptr)
            activeViewController->expireStatusMsg();
    });
}
