/*
 * Fills the three search presets once per run and makes the text search the current one.
 */
#include "navigation/SearchPresets.h"

#include "settings/CfgVars.h"
#include "settings/DemoEventTexts.h"
#include "settings/FindSettings.h"

#include <string>

FindSettings findPresetText;
FindSettings findPresetUid;
FindSettings findPresetDemo;

namespace {

bool areSearchPresetsBuilt = false;

}  // namespace

void initSearchPresets()
{
    if (areSearchPresetsBuilt)
        return;
    areSearchPresetsBuilt = true;
    // A copy: the stored settings must be loaded before the first call, as later changes to
    // lastFindSettings don't reach this preset.
    findPresetText = lastFindSettings;
    findPresetText.makeCurrent();
    // The same six flags that presetBoxes gives for an external-id search; the two should change
    // together.
    findPresetUid = FindSettings(CfgVars::findTermUid, false, true, false, false, false, true);
    findPresetDemo = FindSettings(std::string(demoEventMarkerStr), true, true, false, false, false, true);
}
