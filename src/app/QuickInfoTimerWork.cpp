/*
 * Installs two steps into the timer work hooks; both look up activeViewController when they run,
 * not when they are installed, so a controller set or removed later is taken into account.
 */
#include "app/QuickInfoTimerWork.h"

#include "app/GuiTimerWork.h"
#include "navigation/QorQuickInfo.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

void installQuickInfoTimerWork()
{
    timerWork::showQuickInfo.install([] {
        if (activeViewController != nullptr && activeViewController->getQuickInfo() != nullptr)
            activeViewController->getQuickInfo()->checkAndShow();
    });
}

void installPanFollowTimerWork()
{
    timerWork::followViewInNavPane.install([] {
        if (activeViewController != nullptr)
            activeViewController->followPanInNavPane();
    });
}
