/*
 * Runs the main view's commands against fakes and checks what they leave behind in the settings,
 * the date history, the saved view and the recorded page addresses. A table of cases goes through
 * one loop that sets up, clears the recorders, runs the command, checks it and then compares
 * settingsChanged. The cases share one fixture, so globals set by one case are still there for the
 * next, and their order matters where a check relies on a value being different. The update hint's
 * message box has a test of its own, because its answer must be queued before the command runs.
 */
#include "ControllerFixture.h"
#include "common/FakeNavPane.h"
#include "messages/WebPages.h"
#include "fileformats/ImportDriverState.h"
#include "navigation/DateHistory.h"
#include "navigation/FindCommands.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/NavPaneView.h"
#include "render/ColourThemes.h"
#include "render/ViewLookPalette.h"
#include "settings/ProgNameTexts.h"
#include "settings/ReadOnlyDataMode.h"
#include "settings/SettingsStoreState.h"
#include "views/MainViewCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Kept outside the fixture because recordPage is a free function and has no object to write to.
// The constructor clears it, and the loop clears it again before each run.
std::vector<std::string> openedPages;

void recordPage(const std::string& i_address)
{
    openedPages.push_back(i_address);
}

// The calendar view active, a navigation pane that records its calls, and the web pages kept
// rather than opened.
class MainViewCommandsTest : public ControllerFixture {
protected:
    MainViewCommandsTest()
    {
        // Points at a member, so the destructor must reset it before pane is destroyed.
        navPaneView = &pane;
        setHtmlPageOpener(recordPage);
        openedPages.clear();
        settingsChanged = false;
    }
    ~MainViewCommandsTest() override
    {
        navPaneView = nullptr;
        // At this point CfgVars::viewLook still holds what the last case set, because the settings
        // guard is a member and restores only after this body has run.
        setHtmlPageOpener(nullptr);
        // The theme commands recomputed the palette: later tests draw in the colours of the saved theme.
        computeViewLookPalette(savedViewLook);
    }

    FakeNavPane pane;
    // Copied before a test can change the theme, so that the destructor can rebuild the palette
    // without reading the setting.
    const int savedViewLook = CfgVars::viewLook;
    const RestoreOnExit<int> manualLook{viewLookChosenManually};
    // The types must match the variables one by one and in the same order. activeViewController
    // belongs here because two cases point it at list, a member of the base fixture that is
    // destroyed after this guard has put the pointer back.
    RestoreOnExit<int, bool, int, int, int, bool, CDate, CDate, bool, bool, int, int, int, int, int, ViewBase*> settings{
        CfgVars::numCalCtrlMonths, CfgVars::doAllowUnusualNumCals, CfgVars::calCtrlTextColorMode,
        CfgVars::viewLook,         CfgVars::appLook,               CfgVars::doShowUpdateChkHint,
        dateHistoryFirst,          dateHistoryLast,                importDoneSinceStart,
        importMarksShown,     CfgVars::actView,               CfgVars::actViewCateg,
        CfgVars::lastYPosListView, savedActView,                   savedActViewCateg,
        activeViewController};
};

}  // namespace

TEST_F(MainViewCommandsTest, TheMainViewsOwnCommandsDecideAsTheirRulesSay)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void()> run;
        std::function<void()> check;
        // The value settingsChanged must have once run and check are done, starting from false.
        bool marksSettings;
    };
    const Case cases[] = {
        {"the same month count relayouts the pane only", [] { CfgVars::numCalCtrlMonths = 1; },
         [] { setNavPaneMonths(1); },
         [this] { EXPECT_EQ(pane.calls, (std::vector<std::string>{"layout", "update layout"})); }, false},
        {"another month count is kept", [] { CfgVars::numCalCtrlMonths = 1; }, [] { setNavPaneMonths(6); },
         [] { EXPECT_EQ(CfgVars::numCalCtrlMonths, 6); }, true},
        {"other counts flip without a mark", [] { CfgVars::doAllowUnusualNumCals = false; },
         [] { toggleUnusualNavMonths(); }, [] { EXPECT_TRUE(CfgVars::doAllowUnusualNumCals); }, false},
        {"colour variant C goes to A", [] { CfgVars::calCtrlTextColorMode = 2; },
         [this] { nextNavColorVariant(vert); }, [] { EXPECT_EQ(CfgVars::calCtrlTextColorMode, 0); }, true},
        {"an unknown colour variant stays, the look is applied again",
         [] {
             CfgVars::calCtrlTextColorMode = 5;
             CfgVars::appLook = 211;
         },
         [this] { nextNavColorVariant(vert); },
         [this] {
             EXPECT_EQ(CfgVars::calCtrlTextColorMode, 5);
             // The fake frame keeps the look it was given, here the 211 from CfgVars::appLook. The
             // settings count as changed although the variant stayed 5.
             EXPECT_EQ(mainFrame.look, 211);
         },
         true},
        {"the previous theme keeps the application look",
         [] {
             CfgVars::viewLook = 3;
             // Going back from 3 gives 2 and leaves 219 alone. The next case steps forward to 4
             // from the same start, and there 219 is replaced by the look that belongs to theme 4.
             CfgVars::appLook = 219;
         },
         [this] { prevViewLook(vert); },
         [] {
             EXPECT_EQ(CfgVars::viewLook, 2);
             EXPECT_EQ(CfgVars::appLook, 219);
         },
         true},
        {"the next theme takes its application look",
         [] {
             CfgVars::viewLook = 3;
             CfgVars::appLook = 219;
         },
         [this] { nextViewLook(vert); },
         [] {
             EXPECT_EQ(CfgVars::viewLook, 4);
             EXPECT_EQ(CfgVars::appLook, getAppLookForViewLook(4));
         },
         true},
        {"the update check without its hint opens the page at once", [] { CfgVars::doShowUpdateChkHint = false; },
         [] { checkForUpdates(); },
         [this] {
             EXPECT_TRUE(state.boxes.shown().empty());
             // The version text is appended directly to the page address, with nothing in between.
             EXPECT_EQ(openedPages, std::vector<std::string>{getWebPageUrlStr(132) + programVersionText});
         },
         false},
        {"the update check cancelled at its hint opens nothing", [] { CfgVars::doShowUpdateChkHint = true; },
         [] { checkForUpdates(); }, [] { EXPECT_TRUE(openedPages.empty()); }, false},
        {"the feedback page carries the version", [] {}, [] { openWebPage(136, true); },
         [] { EXPECT_EQ(openedPages, std::vector<std::string>{getWebPageUrlStr(136) + programVersionText}); }, false},
        {"the privacy page does not", [] {}, [] { openWebPage(139, false); },
         [] { EXPECT_EQ(openedPages, std::vector<std::string>{getWebPageUrlStr(139)}); }, false},
        {"the cloud list keeps the list view and its position for the way back",
         [this] {
             CfgVars::actView = 3;
             CfgVars::actViewCateg = 2;
             activeViewController = &list;
             // The position must arrive in two places, the controller's remembered position and
             // CfgVars::lastYPosListView.
             mainView.vScrollPos = 500;
             isReadOnlyDataMode = false;
         },
         [this] { showCloudCatalog(list, false); },
         [this] {
             EXPECT_EQ(savedActView, 3);
             EXPECT_EQ(savedActViewCateg, 2);
             EXPECT_EQ(list.getRememberedVScrollPos(), 500);
             EXPECT_EQ(CfgVars::lastYPosListView, 500);
         },
         false},
        {"a read-only calendar keeps nothing",
         [this] {
             CfgVars::actView = 3;
             CfgVars::actViewCateg = 2;
             activeViewController = &list;
             // Differs from the 500 that the case before left as the remembered position, so the
             // check can tell whether this one was taken over.
             mainView.vScrollPos = 700;
             isReadOnlyDataMode = true;
             // The case before left 3 here. Without the reset, a kept value could not be told from
             // that leftover.
             savedActView = 0;
         },
         [this] { showCloudCatalog(list, false); },
         [this] {
             EXPECT_EQ(savedActView, 0);
             EXPECT_NE(list.getRememberedVScrollPos(), 700);
             // The settings guard does not cover this flag, so the case switches it back itself.
             isReadOnlyDataMode = false;
         },
         false},
        {"the import mark cannot be switched before an import",
         [] {
             importDoneSinceStart = false;
             importMarksShown = false;
         },
         [this] { toggleImportHighlight(vert); }, [] { EXPECT_FALSE(importMarksShown); }, false},
        {"after an import it switches and, without a calendar, repaints nothing",
         [] {
             importDoneSinceStart = true;
             importMarksShown = false;
             // The mark flips with or without a calendar. Only the repaint depends on this flag: 0
             // invalidations here, 1 in the next case.
             areEventArraysLoaded = false;
         },
         [this] { toggleImportHighlight(vert); },
         [this] {
             EXPECT_TRUE(importMarksShown);
             EXPECT_EQ(mainView.wholeInvalidations, 0);
         },
         false},
        {"with a calendar it repaints the whole view",
         [] {
             importDoneSinceStart = true;
             importMarksShown = true;
             areEventArraysLoaded = true;
         },
         [this] { toggleImportHighlight(vert); },
         [this] {
             EXPECT_FALSE(importMarksShown);
             EXPECT_EQ(mainView.wholeInvalidations, 1);
         },
         false},
        {"no history end while a second day is marked",
         [this] {
             calendarDoc->curDate = CDate(20, 3, 2025);
             // Two different days form a marked range, and storeSelDateInHistory then leaves the
             // end of the history at nullDate.
             calendarDoc->markedDate = CDate(22, 3, 2025);
             dateHistoryLast = nullDate;
         },
         [this] { storeSelDateInHistory(&vert, calendarDoc->curDate, calendarDoc->markedDate); }, [] { EXPECT_EQ(dateHistoryLast, nullDate); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        pane.calls.clear();
        mainView.wholeInvalidations = 0;
        openedPages.clear();
        // Cleared after setUp and right before run, like the recorders above, so that only the
        // command's own effects are counted.
        settingsChanged = false;
        c.run();
        c.check();
        EXPECT_EQ(settingsChanged.load(), c.marksSettings);
    }
}

// The update check's "nicht mehr anzeigen" box starts unticked; ticked, it switches the hint off.
TEST_F(MainViewCommandsTest, TickingTheUpdateHintsBoxSwitchesTheHintOff)
{
    CfgVars::doShowUpdateChkHint = true;
    // Queued before the command runs, because the box takes its answer while checkForUpdates is
    // still executing. The second argument is the tick the user leaves in the box.
    state.boxes.queueAnswer(IDYES_MBRESULT, true);
    checkForUpdates();
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    // The record holds the box as it was opened, so it is unticked even though the queued answer
    // ticks it.
    EXPECT_FALSE(state.boxes.shown().front().checkBoxTicked);
    EXPECT_FALSE(CfgVars::doShowUpdateChkHint);
    EXPECT_EQ(openedPages.size(), 1u);
}
