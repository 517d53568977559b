/*
 * Sends key presses to the handler of a recording controller and compares what each one did,
 * written as one line of text, with the expected text. Controller calls, command numbers from a
 * substituted runner, the first scroll code, the options page and message boxes all go into that
 * text. View number, category, list modes and settings are globals, so tests set them before
 * pressing a key. The tests of the cloud list work against a fake transport and mainly look at the
 * globals and the loaded entries afterwards.
 */
#include "cloud/CloudCatalogClicks.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudCatalogList.h"
#include "cloud/CloudCatalogView.h"
#include "cloud/CloudTestSetup.h"
#include "cloud/CloudSftp.h"
#include "common/FakeCloudTransport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedViewsReady.h"
#include "dialogs/GoToRelDialog.h"
#include "dialogs/ModalDriver.h"
#include "fileformats/ImportDriverState.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SecretText.h"
#include "navigation/FindCommands.h"
#include "navigation/FindState.h"
#include "navigation/KeyHdlr.h"
#include "navigation/StatusLine.h"
#include "render/ColourThemes.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/SettingsDates.h"
#include "store/StoreTestSupport.h"
#include "views/CommandActions.h"
#include "views/RecordingController.h"
#include "views/ViewTestSupport.h"
#include "views/VirtualKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr unsigned none = 0;
constexpr unsigned ctrl = MK_CONTROL;
constexpr unsigned shift = MK_SHIFT;
constexpr unsigned ctrlShift = MK_CONTROL | MK_SHIFT;

// A calendar controller that records what the keys call on it, over a loaded calendar of 2025.
class KeyTableTest : public ::testing::Test {
protected:
    KeyTableTest()
    {
        calendarViewController = &controller;
        activeViewController = &controller;
        controller.createDocuments();
        areEventArraysLoaded = true;
        view.setScrollSizes({1000, 20 * 800}, {750, 580}, {10, 20});
        // Takes the place of the runner that would carry the commands out, so a key's command only
        // leaves its number in the text, for example "cmd 33039" for Ctrl+M. The previous runner
        // is kept for the destructor.
        previousRunner = KeyHdlr::setCommandRunner([this](int i_id) { effects.push_back("cmd " + std::to_string(i_id)); });
    }
    ~KeyTableTest() override
    {
        // The substituted runner captures this fixture, so it has to be taken out before the
        // members are destroyed; a later key would otherwise write into a dead effects list.
        KeyHdlr::setCommandRunner(std::move(previousRunner));
        areEventArraysLoaded = false;
        activeViewController = nullptr;
        // Single tests switch these modes on. Resetting them here also covers a test that stopped
        // early at a failed ASSERT.
        isSearchResultListMode = isLastImportListMode = isCloudFileListMode = false;
    }

    // What pressing i_key with i_flags did, in one text.
    std::string press(int i_key, unsigned i_flags)
    {
        // Everything recorded before is dropped first, so the text describes this press alone and
        // a test can press several keys in a row.
        controller.calls.clear();
        effects.clear();
        view.vScrolls.clear();
        view.optionsShown = 0;
        view.printPreviews = 0;
        // Boxes are counted, not cleared: the list grows over the whole test, and only growth
        // during this press adds "box".
        const std::size_t boxes = state.boxes.shown().size();
        // No release follows, so the modifiers stay as the handler left them. Callers that need
        // Shift or Ctrl up again must send the release or call clearModifiers().
        controller.getKeyHdlr().onKeyDown(i_key, 1, i_flags);
        std::string text;
        for (const std::string& call : controller.calls)
            text += call + " ";
        for (const std::string& effect : effects)
            text += effect + " ";
        // Only the first scroll is written, so a key that scrolls in several steps still gives a
        // single entry such as "scroll 5".
        if (!view.vScrolls.empty())
            text += "scroll " + std::to_string(view.vScrolls.front().code) + " ";
        if (view.optionsShown > 0)
            text += "options ";
        if (state.boxes.shown().size() > boxes)
            text += "box ";
        // Each part ends in a blank, and the last one is cut off here. A key that did nothing
        // gives the empty text.
        return text.empty() ? text : text.substr(0, text.size() - 1);
    }

    // The guards stand before the view and the controller because members are destroyed in reverse
    // order: the globals are put back only after both are gone.
    ViewStateGuard state;
    StoreStateGuard store;
    CfgVarsSnapshot cfg;
    RestoreOnExit<CDate, CDate> history{dateHistoryFirst, dateHistoryLast};
    FakeMainFrame mainFrame;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    // Built on the view, which therefore has to be declared above it.
    RecordingController controller{view};
    ScopedViewsReady ready;
    std::vector<std::string> effects;
    KeyHdlr::CommandRunner previousRunner;
};

TEST_F(KeyTableTest, EveryKindOfRowActsAsTheTableSays)
{
    struct Case {
        int key;
        unsigned flags;
        bool letters;  // pure-letter shortcuts
        int view;      // 2 calendar, 3 list
        std::string effect;
        // True where the handler no longer reports Ctrl or Shift as held after the key. In rows
        // without modifiers the value makes no difference, because nothing was held.
        bool flagsCleared;
    };
    const Case cases[] = {
        // Letters alone with the pure-letter shortcuts off: only H, O and R act.
        {'B', none, false, 2, "", false},
        {'G', none, false, 2, "", false},
        {'I', none, false, 2, "", false},
        {'N', none, false, 2, "", false},
        {'S', none, false, 2, "", false},
        {'V', none, false, 2, "", false},
        {'Y', none, false, 2, "", false},
        {'K', none, false, 3, "", false},
        {'L', none, false, 2, "", false},
        {'H', none, false, 2, "scroll 5", true},
        {'O', none, false, 2, "options", true},
        // ... and with them on, or with Ctrl+Shift.
        {'B', none, true, 2, "toggleMultiDayBars()", false},
        {'B', ctrlShift, false, 2, "toggleMultiDayBars()", false},
        {'G', none, true, 2, "toggleBirthdays()", true},
        {'K', none, true, 3, "toggleCalendarListView()", true},
        {'K', none, true, 2, "", true},
        {'L', ctrl, false, 2, "toggleCalendarListView()", true},
        {'Y', ctrlShift, false, 2, "toggleGreyedEvents()", true},
        // Ctrl forms and commands.
        {'A', ctrl, false, 2, "selectAllShown()", false},
        {'A', ctrlShift, false, 2, "chooseDisplayFont()", true},
        {'C', ctrl, false, 2, "copySelectedEvents()", true},
        {'E', ctrlShift, false, 2, "cmd 33183", true},
        {'F', ctrl, false, 2, "searchInView(2, 1)", true},
        {'M', ctrl, false, 2, "cmd 33039", true},
        {'X', ctrlShift, false, 2, "cutSelectedEvents()", true},
        {VK_ADD, shift, false, 2, "changeEventGap(1)", true},
        {VK_OEM_MINUS, ctrlShift, false, 2, "changeLineSpacing(-1)", true},
        {VK_DELETE, none, false, 2, "deleteSelectedEvents(3)", false},
        // 1 and 2 with Ctrl are the history's, in the calendar only.
        {'1', ctrl, false, 3, "", false},
        {'2', ctrl, false, 3, "", false},
        {VK_NUMPAD0 + 1, ctrlShift, false, 3, "", false},
        // Paging: Ctrl+PgDn in the list does nothing; in the calendar PgDn scrolls a page when
        // the month step needs Shift, else it steps a month.
        {VK_NEXT, ctrl, false, 3, "", false},
        {VK_NEXT, shift, false, 3, "scroll 3", true},
        // F keys.
        {VK_F1 + 11, none, false, 2, "showAboutBox()", false},
        {VK_F1 + 11, ctrl, false, 2, "", false},
        {VK_F1 + 11, shift, false, 2, "", false},
        {VK_F1 + 2, shift, false, 2, "searchInView(0, 1)", true},
        {VK_F1 + 2, ctrl, false, 2, "searchInView(0, -1)", true},
        {VK_F1 + 8, ctrlShift, false, 2, "toggleDstChanges()", false},
        {VK_F1, shift, false, 2, "cmd 33267", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << c.key << " flags " << c.flags << std::dec
                                        << (c.letters ? " letters" : "") << " view " << c.view);
        CfgVars::enablePureLetterShortcuts = c.letters;
        CfgVars::actView = c.view;
        // The category has to agree with the view number: 1 goes with the calendar, 2 with the
        // list.
        CfgVars::actViewCateg = c.view == 2 ? 1 : 2;
        // The row before was pressed without a release, so its modifiers are dropped here.
        controller.getKeyHdlr().clearModifiers();
        EXPECT_EQ(press(c.key, c.flags), c.effect);
        // Ctrl+A leaves Ctrl held, so true is expected after it; Ctrl+C clears the modifiers, so
        // false is expected although the press carried Ctrl.
        const bool held = c.flags != none;
        EXPECT_EQ(controller.getKeyHdlr().isCtrlHeld() || controller.getKeyHdlr().isShiftHeld(), held && !c.flagsCleared);
    }
}

// Ctrl+P and Ctrl+W act without a calendar file and without an import, where the menu refuses.
TEST_F(KeyTableTest, CtrlPAndCtrlWActBeforeAnyCalendarOrImport)
{
    const RestoreOnExit<bool> imported{importDoneSinceStart};
    importDoneSinceStart = false;
    areEventArraysLoaded = false;
    EXPECT_EQ(press('P', ctrl), "box");
    EXPECT_EQ(state.boxes.shown().back().title, "  Es wurden noch keine Events importiert");
    // Hiding goes to the main frame, which press() does not watch. The text is therefore empty,
    // and the tray count shows that the key acted.
    EXPECT_EQ(press('W', ctrl), "");
    EXPECT_EQ(mainFrame.trayHides, 1);
}

// Ctrl+1 and Ctrl+2 update the status line also when the history had nothing to show.
TEST_F(KeyTableTest, TheHistoryKeysUpdateTheStatusLineEvenWhenNothingMoved)
{
    int updates = 0;
    StatusLineUpdater previous = setStatusLineUpdater([&updates](bool) { ++updates; });
    // View and category must both say calendar, since in the list these keys do nothing, as the
    // table test shows.
    CfgVars::actView = CfgVars::calViewNum;
    CfgVars::actViewCateg = 1;
    // Null dates at both ends leave the history with nothing to step to.
    dateHistoryFirst = nullDate;
    dateHistoryLast = nullDate;
    EXPECT_EQ(press('1', ctrl), "");
    EXPECT_EQ(press('2', ctrl), "");
    // The updater refers to the local counter, so the previous one has to be back before the test
    // body ends.
    setStatusLineUpdater(std::move(previous));
    EXPECT_EQ(updates, 2);
}

TEST_F(KeyTableTest, PageDownFollowsTheMonthStepSetting)
{
    CfgVars::monthScrollNeedsShiftKey = true;
    EXPECT_EQ(press(VK_NEXT, none), "scroll 3");
    // The same key without Shift now steps a month, which shows as scroll code 5 instead of 3.
    CfgVars::monthScrollNeedsShiftKey = false;
    EXPECT_EQ(press(VK_NEXT, none), "scroll 5") << "the month's heading to the top";
}

TEST_F(KeyTableTest, ZeroShowsThePartEventNumberOutsideTheSpecialLists)
{
    // With the warning switched on, the missing selection shows as a box, so the empty texts
    // further down mean that the key was really held back.
    CfgVars::doShowGoToPartEvtWarnDlgs = true;
    EXPECT_EQ(press('0', none), "box") << "nothing selected";
    isSearchResultListMode = true;
    EXPECT_EQ(press('0', none), "");
    // One mode goes off before the other goes on, so each is tested as the sole reason for the
    // silence.
    isSearchResultListMode = false;
    isLastImportListMode = true;
    EXPECT_EQ(press(VK_NUMPAD0, none), "");
    // Ctrl+0 is another action and still works while the import list mode is set.
    EXPECT_EQ(press('0', ctrl), "restoreNormalSizes()");
}

TEST_F(KeyTableTest, TheCloudListLetsOnlyItsKeysThrough)
{
    isCloudFileListMode = true;
    CfgVars::enablePureLetterShortcuts = false;
    EXPECT_EQ(press('B', ctrlShift), "");
    EXPECT_EQ(press('I', ctrlShift), "toggleTextFilter()");
    EXPECT_EQ(press('M', ctrl), "");
    EXPECT_EQ(press(VK_F1 + 4, none), "");
}

// Escape closes the cloud's connection first, also when it only clears a marked selection and
// the list stays.
TEST_F(KeyTableTest, EscapeLeavesTheCloudListAndClosesItsConnection)
{
    const RestoreOnExit<int, bool, bool> kept(CfgVars::actView, isCloudFileListShown, cloudConnected);
    CfgVars::actView = CfgVars::listViewNum;
    CfgVars::doConfirmUnselect = true;
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        // A new transport for each round, so that one shutdown is expected both times and nothing
        // carries over from the unmarked round.
        FakeCloudTransport server;
        const SecretText password("geheim");
        ASSERT_EQ(server.connectAndLogin("7F000001", {}, [&password] { return &password; }), 0);
        showCloudListMode();
        // The session was opened directly on the transport, so the global flag is set by hand to
        // match it. Escape has to end both.
        cloudConnected = true;
        if (marked)
            controller.countMarkOp();
        press(VK_ESCAPE, none);
        EXPECT_FALSE(cloudConnected);
        EXPECT_FALSE(server.hasSession());
        EXPECT_EQ(server.shutdownCount, 1);
        // The loop variable is the expected value: without a marking step Escape leaves the list
        // and both flags become false, with one they stay true.
        EXPECT_EQ(isCloudFileListMode, marked);
        EXPECT_EQ(isCloudFileListShown, marked);
    }
}

// Escape forgets where the view's search stood; after marking steps, even with nothing selected
// now, the first Escape only clears the selection and the search result stays.
TEST_F(KeyTableTest, EscapeForgetsTheLastHitAndFirstClearsAMarkedSearchResult)
{
    const RestoreOnExit<CDate, int> kept{findLastHitDate, CfgVars::actView};
    CfgVars::doConfirmUnselect = true;
    CfgVars::actView = CfgVars::listViewNum;
    isSearchResultListMode = true;
    findLastHitDate = CDate(9, 9, 2025);
    controller.countMarkOp();
    press(VK_ESCAPE, none);
    EXPECT_TRUE(findLastHitDate.isNullDate());
    EXPECT_TRUE(isSearchResultListMode);
    EXPECT_EQ(controller.getMarkOpCount(), 0);
    // The first Escape took the count of marking steps back to 0, so nothing is left to clear and
    // this one leaves the search result.
    press(VK_ESCAPE, none);
    EXPECT_FALSE(isSearchResultListMode);
}

TEST_F(KeyTableTest, BackspaceStepsBetweenTheRootListAndTheFolderOpenedLast)
{
    CloudTestSetup cloud;
    cloud.writeAccessSettings("Password=geheim\n");
    FakeCloudTransport server;
    server.files["status.txt"] = "min:0,new:0,max:3,offered:3,lines:3,a:1,b:1,c:1,";
    // The root catalogue offers two folders and the one in Sport only the way back, so the entry
    // names tell which of the two lists is loaded.
    server.files["katalog03.txt"] = "V:3\nN:2\nORDNER,,Sport\nORDNER,,Kultur\n";
    server.files["Sport/ordnerkatalog03.txt"] = "V:3\nN:1\nORDNER,,..\n";
    const RestoreOnExit<int, bool, std::vector<CloudCatalogEntry>> kept(CfgVars::actView, CfgVars::doShowCloudAccessStartHint,
                                                                        cloudCatalogEntries);
    CfgVars::actView = CfgVars::listViewNum;
    // With the start hint switched on, the check for an empty box list at the end shows that no
    // load along the way brought it up.
    CfgVars::doShowCloudAccessStartHint = true;
    // Shift+Backspace, and Shift let go again.
    const auto shiftBack = [this] {
        press(VK_BACK, shift);
        // press() never sends a release, so without this Shift would still count as held.
        controller.getKeyHdlr().onKeyUp(VK_SHIFT, 1, 0);
    };
    const auto names = [] {
        std::string text;
        for (const CloudCatalogEntry& entry : cloudCatalogEntries)
            text += entry.name + " ";
        return text;
    };
    showCloudCatalogInView(&controller, false, false);
    ASSERT_EQ(names(), "Sport Kultur ");

    // Nothing to go back to from the root, and no folder opened yet to go into.
    press(VK_BACK, none);
    shiftBack();
    EXPECT_EQ(cloudListLevel, 1);
    EXPECT_EQ(names(), "Sport Kultur ");

    // Opening the folder is played by hand: the level and both folder names are set first, then
    // the catalogue is shown and picks the folder's list.
    cloudListLevel = 2;
    cloudCurrentFolder = cloudPreviousFolder = "Sport";
    showCloudCatalogInView(&controller, false, false);
    ASSERT_EQ(names(), ".. ");
    shiftBack();
    EXPECT_EQ(cloudListLevel, 2) << "Shift+Backspace acts only at the root";
    press(VK_BACK, none);
    EXPECT_EQ(cloudListLevel, 1);
    EXPECT_EQ(names(), "Sport Kultur ");
    // With the current folder emptied, the name Sport can come back only from what was remembered,
    // which the checks after the key rely on.
    cloudCurrentFolder.clear();
    shiftBack();
    EXPECT_EQ(cloudListLevel, 2);
    EXPECT_EQ(cloudCurrentFolder, "Sport");
    EXPECT_EQ(names(), ".. ");
    EXPECT_TRUE(isCloudFileListShown);
    EXPECT_TRUE(cloud.boxes.shown().empty()) << "the keys never ask";
    // Backspace brought the root list back a second time, yet its file was read from the server
    // just once over the whole test.
    EXPECT_EQ(std::count(server.reads.begin(), server.reads.end(), "katalog03.txt"), 1) << "the cached root";
    // Leaves the list while the fake server still exists; the fixture's destructor only resets the
    // mode flags.
    leaveCloudListMode();
}

// Ctrl+Shift+M in the shown cloud list loads the catalogue again, where the menu does nothing,
// and keeps the view remembered for the way back.
TEST_F(KeyTableTest, CtrlShiftMReopensTheShownCloudList)
{
    CloudTestSetup cloud;
    cloud.writeAccessSettings("Password=geheim\n");
    FakeCloudTransport server;
    server.files["status.txt"] = "min:0,new:0,max:3,offered:3,lines:3,a:1,b:1,c:1,";
    server.files["katalog03.txt"] = "V:3\nN:1\nORDNER,,Sport\n";
    const RestoreOnExit<int, int, bool, std::vector<CloudCatalogEntry>> kept(
        CfgVars::actView, savedActView, CfgVars::doShowCloudAccessStartHint, cloudCatalogEntries);
    CfgVars::doShowCloudAccessStartHint = false;
    CfgVars::actView = CfgVars::calViewNum;
    showCloudCatalogInView(&controller, false, false);
    ASSERT_TRUE(isCloudFileListShown);
    // A known value other than the list view, so the check after the key would notice if reopening
    // stored the list as the view to return to.
    savedActView = CfgVars::calViewNum;
    // Emptied, so that the one entry found after the key can only come from a new load.
    cloudCatalogEntries.clear();

    press('M', ctrlShift);
    ASSERT_EQ(cloudCatalogEntries.size(), 1u) << "loaded again";
    EXPECT_EQ(savedActView, CfgVars::calViewNum);
    cloudCatalogEntries.clear();
    // Dispatched directly, because the fixture's runner would only note the number of a command
    // that comes from a key.
    dispatchCommand(33280);
    EXPECT_TRUE(cloudCatalogEntries.empty()) << "the menu leaves the shown list alone";
    leaveCloudListMode();
}

TEST_F(KeyTableTest, TShowsTheNoticeWhileTheColoursFollowTheView)
{
    CfgVars::doAdaptAppLookToViewLook = true;
    CfgVars::doAllowManualAppLookAdjustInAutoMode = false;
    EXPECT_EQ(press('T', none), "box");
    // The option's caption as the page shows it: the label's "&&" escape is no part of it.
    const std::string notice = state.boxes.shown().back().text;
    // The umlaut is the single byte 0xFC, as in Latin-1, so the notice is searched for the caption
    // in that encoding and not in UTF-8.
    EXPECT_NE(notice.find("\"Farb-Autoadaption von Men\xfc- & Navig.bereich an Hauptansicht\""), std::string::npos)
        << notice;
    EXPECT_EQ(press('T', ctrl), "box");
    CfgVars::doAllowManualAppLookAdjustInAutoMode = true;
    // The Ctrl of the press before was not released, so it is cleared ahead of the plain T.
    controller.getKeyHdlr().clearModifiers();
    EXPECT_EQ(press('T', none), "");
    EXPECT_EQ(press('T', ctrl), "setFrameColorScheme(" + std::to_string(selectNextAppLook()) + ")");
}

TEST_F(KeyTableTest, RAsksForTheRelativeDateAlsoWithoutLetterShortcuts)
{
    CfgVars::enablePureLetterShortcuts = false;
    bool asked = false;
    // Registered before the key is pressed, since the dialog is answered while press() is still
    // running; the handler cancels it at once.
    whenShown<GoToRelDialog>([&asked](GoToRelDialog& io_dialog) {
        asked = true;
        io_dialog.command(ui::IDCANCEL_DLGRESULT);
    });
    press('R', none);
    EXPECT_TRUE(asked);
}

TEST_F(KeyTableTest, NothingHappensBeforeTheViewsAreReady)
{
    viewsReady = false;
    // F12 shows the about box in the table test, so the empty text here is due to the views not
    // being ready.
    EXPECT_EQ(press(VK_F1 + 11, none), "");
    // Not even the key code is kept: the press is dropped before the handler records anything of
    // it.
    EXPECT_EQ(controller.getKeyHdlr().getLastVirtualKey(), 0);
    viewsReady = true;
}

}  // namespace
