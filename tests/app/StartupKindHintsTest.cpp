/*
 * Runs the start-up hints about hidden calendar content through a table of cases. Each case hides
 * something through the global settings, scripts the answer to the box, calls the hint and checks
 * what the answer changed. A second call must then stay silent.
 */
#include "app/StartupKindHints.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/CfgVars.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/SettingsStoreState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each hint shows only when its setting hides something and it is not switched off; its first
// button shows what was hidden, its check box switches the hint off.
TEST(StartupKindHintsTest, SwitchHiddenThingsBackOn)
{
    struct Case {
        const char* name;
        std::function<void()> hide;
        void (*hint)();
        int answer;
        bool ticked;
        std::function<bool()> isShownAgain;
        // Null where the case has no switch-off setting to check.
        bool* hintSetting;
    };
    const auto allKindsShown = [] {
        // The summary flag is a separate global, so a hint that restores the kinds but leaves it
        // false fails here.
        return CfgVars::doShowBirth && CfgVars::doShowNormalApp && CfgVars::doShowSerApp && anyEventKindShown;
    };
    const std::vector<Case> cases{
        {"filter", [] { CfgVars::isFilterActive = true; }, hintFilterActiveAtStart, IDYES_MBRESULT, false,
         [] { return !CfgVars::isFilterActive; }, &CfgVars::doShowFilterActiveOnInitDialog},
        {"filter kept, hint off", [] { CfgVars::isFilterActive = true; }, hintFilterActiveAtStart, IDNO_MBRESULT, true,
         [] { return CfgVars::isFilterActive; }, &CfgVars::doShowFilterActiveOnInitDialog},
        {"span bars", [] { CfgVars::doShowSpanDurations = false; }, hintSpanBarsHiddenAtStart, IDYES_MBRESULT, false,
         [] { return CfgVars::doShowSpanDurations; }, &CfgVars::doShowSpanBarsInactiveOnInitDlg},
        {"a kind", [] { CfgVars::doShowSerApp = false; }, hintHiddenEventKindsAtStart, IDYES_MBRESULT, false,
         allKindsShown, &CfgVars::doShowInactiveEvtTypeOnInitDlg},
        {"no kind",
         [] {
             CfgVars::doShowBirth = false;
             anyEventKindShown = false;
         },
         hintNoEventKindShownAtStart, IDYES_MBRESULT, false, allKindsShown, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the counts of shown boxes below start from zero.
        CfgVarsSnapshot settings;
        ScriptedMsgBoxPresenter boxes;
        c.hide();
        boxes.queueAnswer(c.answer, c.ticked);
        c.hint();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(c.isShownAgain());
        if (c.hintSetting != nullptr) {
            // Ticking switches the hint off: in the second case ticked is true, so the setting
            // must be false, while the filter stays active because the answer was No.
            EXPECT_EQ(*c.hintSetting, !c.ticked);
        }
        // Shown again, or the hint switched off: no second hint.
        c.hint();
        // In that second case only the setting keeps the hint silent, as the filter still hides
        // events; in the others nothing is hidden any more.
        EXPECT_EQ(boxes.shown().size(), 1u);
        // Both flags live outside CfgVars and are reset by hand, so one case cannot affect the
        // next.
        anyEventKindShown = true;
        settingsChanged = false;
    }
}

}  // namespace
