/*
 * Holds the one definition of each hook that the header declares extern, so that the installing
 * parts and the timers share the same objects.
 */
#include "app/GuiTimerWork.h"

namespace timerWork {

InstalledHook<> updateStatusClock;
InstalledHook<> expireStatusLineMsg;
InstalledHook<const std::string&> showStatusLineMsg;
InstalledHook<bool> clearStatusLineMsg;
InstalledHook<int> checkDueReminders;
InstalledHook<> showTodayAfterDayChange;
InstalledHook<> showQuickInfo;
InstalledHook<> followViewInNavPane;
InstalledHook<> expireTimedStatusMsg;
InstalledHook<> restoreAfterPrint;
InstalledHook<> dropIdleCloudConnection;

}  // namespace timerWork
