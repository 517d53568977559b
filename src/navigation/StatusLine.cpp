#include "navigation/StatusLine.h"

#include <utility>

namespace {

StatusLineUpdater& installedUpdater()
{
    static StatusLineUpdater updater;
    return updater;
}

}  // namespace

StatusLineUpdater setStatusLineUpdater(StatusLineUpdater i_updater)
{
    return std::exchange(installedUpdater(), std::move(i_updater));
}

void updateStatusLine(bool i_forced)
{
    if (const StatusLineUpdater& updater = installedUpdater())
        updater(i_forced);
}

void loadStatusLineTexts() {}
