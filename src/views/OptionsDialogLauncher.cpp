#include "views/OptionsDialogLauncher.h"

#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "system/AutoStartEntry.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <utility>

namespace {

constexpr int lastShownPageRequest = 16;
constexpr int lastPageIndex = 14;

OptionsDialogRunner& installedRunner()
{
    static OptionsDialogRunner runner;
    return runner;
}

// Whether the dialog ended with OK; without an installed dialog it counts as cancelled.
bool runOptionsDialog(int i_startPage)
{
    // A copy, so that the dialog may install another one while it runs.
    const OptionsDialogRunner runner = installedRunner();
    return runner && runner(i_startPage);
}

}  // namespace

OptionsDialogRunner setOptionsDialogRunner(OptionsDialogRunner i_runner)
{
    return std::exchange(installedRunner(), std::move(i_runner));
}

bool isOptionsDialogInstalled()
{
    return static_cast<bool>(installedRunner());
}

int optionsStartPage(int i_page)
{
    if (i_page != lastShownPageRequest)
        return i_page;
    const int lastPage = CfgVars::lastUsedOptionsDlgTab;
    return lastPage >= 0 && lastPage <= lastPageIndex ? lastPage : 0;
}

void showOptionsDialog(int i_page)
{
    const bool oldAutoStart = CfgVars::doAutoStart;
    const bool hadEntry = !getAutoStartProgramPath().empty();
    if (runOptionsDialog(optionsStartPage(i_page))) {
        // An entry left over from a former choice is removed too, even with the option untouched.
        if (CfgVars::doAutoStart != oldAutoStart || hadEntry != oldAutoStart)
            updateAutoStartRegistryEntry();
        if (activeViewController != nullptr)
            activeViewController->requestRelayout();
    }
    if (activeViewController != nullptr) {
        // An OK leaves the selected day where the user put it.
        const CDate selectedDay = activeViewController->getSelectedDay();
        activeViewController->refreshAfterChange(5, 0, false, true, 0, false);
        activeViewController->reselectDay(selectedDay);
        if (activeViewController->isStatusModeTextOn())
            activeViewController->updateStatusLineClearingModeText(true);
    }
    markSettingsChanged();
}
