#include "app/StartupChecks.h"

#include "foundation/InstalledHook.h"

#include <utility>

namespace {

InstalledHook<> startupChecks;

}  // namespace

StartupChecks setStartupChecks(StartupChecks i_checks)
{
    return startupChecks.install(std::move(i_checks));
}

void runStartupChecksAfterViewCreation()
{
    startupChecks();
}
