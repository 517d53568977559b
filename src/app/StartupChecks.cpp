#include "app/StartupChecks.h"

#include <utility>

namespace {

StartupChecks& installedChecks()
{
    static StartupChecks checks;
    return checks;
}

}  // namespace

StartupChecks setStartupChecks(StartupChecks i_checks)
{
    return std::exchange(installedChecks(), std::move(i_checks));
}

void runStartupChecksAfterViewCreation()
{
    // A copy: the checks may install others while they run.
    if (const StartupChecks checks = installedChecks())
        checks();
}
