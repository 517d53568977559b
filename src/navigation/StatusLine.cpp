#include "navigation/StatusLine.h"

#include "foundation/InstalledHook.h"

#include <utility>

namespace {

InstalledHook<bool> statusLineUpdater;

}  // namespace

StatusLineUpdater setStatusLineUpdater(StatusLineUpdater i_updater)
{
    return statusLineUpdater.install(std::move(i_updater));
}

void updateStatusLine(bool i_forced)
{
    statusLineUpdater(i_forced);
}

void loadStatusLineTexts() {}
