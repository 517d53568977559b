#include "store/BackupChangeCount.h"

#include "foundation/SettingsChangeFlags.h"
#include "platform/Clock.h"
#include "settings/CfgVars.h"
#include "settings/SettingsDates.h"
#include "store/EventStoreState.h"

#include <atomic>
#include <climits>

namespace {

constexpr std::int64_t changeWindowMs = 30000;

// The process clock at the start of the current window of changes; 0 for none yet.
std::int64_t changeWindowStart = 0;

}  // namespace

std::int64_t measureEventChangeInterval()
{
    const std::int64_t now = platform::clock().monotonicMs();
    ++CfgVars::evChangesSinceLastPermFullBackup;
    markSettingsChanged();
    if (changeWindowStart != 0 && now - changeWindowStart <= changeWindowMs)
        return now - changeWindowStart;
    ++std::atomic_ref(CfgVars::evChangesSinceLastCyclicFullBackup);
    changeWindowStart = now;
    return changeWindowStart;
}

bool isCyclicBackupDue()
{
    return std::atomic_ref(CfgVars::evChangesSinceLastCyclicFullBackup).load() > 4;
}

bool isPermanentBackupDue()
{
    const CDate today = readToday();
    // Without a dated backup yet, any number of days has passed.
    const int days = lastPermFullBackupDate.isNullDate() ? INT_MAX : lastPermFullBackupDate.getDayDiffToDate(today);
    if (numNormEvts + numSerEvts <= 4)
        return false;
    const int changes = CfgVars::evChangesSinceLastPermFullBackup;
    return (changes > 4 && days > 13) || (changes > 9 && days > 6) || (changes > 14 && days > 2) ||
           (changes > 24 && days > 0);
}
