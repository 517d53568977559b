/*
 * Asks at start whether display settings that hide events should be put back, and changes them
 * only on a yes. Each hint tests its condition before it opens a box, so a start with nothing
 * hidden shows none. The first three can be switched off by their own check box setting; the last
 * has none and returns at each start that finds its condition true.
 */
#include "app/StartupKindHints.h"

#include "messages/HintBoxes.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "settings/SettingsStoreState.h"

#include <string_view>

namespace {

constexpr std::string_view recommendedYes = "  JA (empfohlen)  ";
constexpr std::string_view dontShowAgain = "Hinweis künftig nicht mehr zeigen (Abwahl NICHT empfohlen)"_w1252;
constexpr int writeBackOnEitherButton = 2;

// One hint's box. Its message must be stored under the number right after titleTextNum: title 15
// goes with message 16. secondButton does not own its text, which has to outlive the call; the
// hints pass literals.
struct StartHint {
    int titleTextNum;
    int width;
    int height;
    std::string_view secondButton;
};

// True when the first button was chosen. Ticking the check box switches io_setting off; it is null
// for a hint without a check box.
bool askStartHint(const StartHint& i_hint, bool* io_setting)
{
    const StringMgr& store = theStringMgr();
    const char* title = store.getStr(i_hint.titleTextNum);
    const char* text = store.getStr(i_hint.titleTextNum + 1);
    const int answer = io_setting != nullptr
                           ? askSwitchableHint(title, text, i_hint.width, i_hint.height, recommendedYes,
                                               i_hint.secondButton, dontShowAgain, *io_setting, writeBackOnEitherButton)
                           : askWithoutCheckBox(title, text, i_hint.width, i_hint.height, recommendedYes,
                                                i_hint.secondButton, true, true, writeBackOnEitherButton);
    // Any answer but yes counts as no, so the display settings then stay as they are.
    return answer == IDYES_MBRESULT;
}

// Sets anyEventKindShown along with the three settings, because hintNoEventKindShownAtStart tests
// that flag and not the settings behind it.
void showAllEventKinds()
{
    CfgVars::doShowBirth = true;
    CfgVars::doShowNormalApp = true;
    CfgVars::doShowSerApp = true;
    anyEventKindShown = true;
}

}  // namespace

void hintFilterActiveAtStart()
{
    if (CfgVars::isFilterActive && CfgVars::doShowFilterActiveOnInitDialog &&
        askStartHint({15, 750, 480, "   NEIN   "}, &CfgVars::doShowFilterActiveOnInitDialog))
        CfgVars::isFilterActive = false;
}

void hintSpanBarsHiddenAtStart()
{
    if (!CfgVars::doShowSpanDurations && CfgVars::doShowSpanBarsInactiveOnInitDlg &&
        askStartHint({17, 705, 470, "    NEIN    "}, &CfgVars::doShowSpanBarsInactiveOnInitDlg))
        CfgVars::doShowSpanDurations = true;
}

void hintHiddenEventKindsAtStart()
{
    const bool isAnyKindHidden = !CfgVars::doShowBirth || !CfgVars::doShowNormalApp || !CfgVars::doShowSerApp;
    if (isAnyKindHidden && CfgVars::doShowInactiveEvtTypeOnInitDlg &&
        askStartHint({19, 705, 475, "    NEIN    "}, &CfgVars::doShowInactiveEvtTypeOnInitDlg))
        showAllEventKinds();
}

void hintNoEventKindShownAtStart()
{
    // The start calls this instead of hintHiddenEventKindsAtStart when the same two flags are
    // false, so the two hints never follow each other there.
    if (!CfgVars::doShowBirth && !anyEventKindShown && askStartHint({395, 670, 450, "    NEIN    "}, nullptr))
        showAllEventKinds();
}
