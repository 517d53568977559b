/*
 * Holds the store's state with its start values; anyEventKindShown is a kept copy, stale after a
 * kind's setting changes until updateAnyEventKindShown runs.
 */
#include "settings/SettingsStoreState.h"

#include "settings/CfgVars.h"

std::atomic<bool> askOnFullDrive{true};
std::atomic<std::int64_t> loadCfgTimeMs{0};
std::atomic<std::int64_t> saveCfgTimeMs{0};

int runningVersionNumber = 0;
int previousVersionNumber = 0;

bool anyEventKindShown = true;

void updateAnyEventKindShown()
{
    anyEventKindShown = CfgVars::doShowNormalApp || CfgVars::doShowSerApp;
}
int listViewYearDigits = 4;
bool importMarksShown = true;
std::string birthdayNameSeparator{":"};
