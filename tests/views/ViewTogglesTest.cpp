/*
 * Drives the toggles, view switches and new-event commands of the two controllers directly and
 * checks what they leave in the global settings. The window is a fake that counts its updates, and
 * the controllers record the refreshes asked of them instead of running them, so a test can tell
 * an immediate repaint from a requested refresh. Tests bring a view to the front with
 * setActiveViewController, 2 for the calendar and 3 for the list, before they call its controller.
 * The fixture starts each test in the calendar with settingsChanged cleared.
 */
#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "common/FakeNavPane.h"
#include "cloud/CloudCatalogClicks.h"
#include "datetime/DisplayPeriod.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputDialog.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "navigation/NavPaneView.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SettingsChangeFlags.h"
#include "settings/SettingsStoreState.h"
#include "store/DocBase.h"
#include "views/FwView.h"
#include "views/MouseState.h"
#include "views/SharedViewObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A controller that records the refreshes asked of it.
template <typename Controller>
class RefreshCounting final : public Controller {
public:
    using Controller::Controller;

    // Keeps only the navigation step and does not call the base, so the refresh itself never runs.
    // A changed signature in the base must be followed here, or override fails to compile.
    void refreshAfterChange(int i_navStep, int, bool, bool, int, bool) override { navSteps.push_back(i_navStep); }
    void setRemembered(const CDate& i_date) { this->rememberedCalDate = i_date; }

    std::vector<int> navSteps;
};

// Both controllers over their documents, the calendar view active and a calendar loaded.
class ViewTogglesTest : public ::testing::Test {
protected:
    ViewTogglesTest()
    {
        calendarViewController = &vert;
        listViewController = &list;
        vert.createDocuments();
        FwView::setActiveViewController(2);
        areEventArraysLoaded = true;
        viewsReady = true;
        // Cleared last, so nothing the setup did counts as a change and a later true comes from
        // the test's own calls.
        settingsChanged = false;
    }

    ~ViewTogglesTest() override
    {
        // The destructor body runs before the members are destroyed, so both flags are already
        // down while the controllers and their view go.
        areEventArraysLoaded = false;
        viewsReady = false;
        settingsChanged = wasSettingsChanged;
    }

    // Declared first and so destroyed last: the saved globals come back only after the controllers
    // are gone.
    ViewStateGuard state;
    RestoreOnExit<bool, bool, bool, bool, bool, bool, bool, bool, DatePeriod> settings{
        CfgVars::doShowSunTimes, CfgVars::doShowCalCtrlBar, CfgVars::doShowBirth, CfgVars::doShowSpanDurations,
        CfgVars::doMoveToToday, isSearchResultListMode, isLastImportListMode, anyEventKindShown, displayPeriod};
    // Initialized before the constructor body clears the flag, so it holds the value from before
    // the test.
    const bool wasSettingsChanged = settingsChanged;
    FakeMainFrame mainFrame;
    // The view and the shared objects stand above the controllers, which are built on the view and
    // must go before it.
    FakeFwViewIfc view;
    SharedViewObjects shared;
    RefreshCounting<ViewVert> vert{view};
    RefreshCounting<ViewList> list{view};
};

TEST_F(ViewTogglesTest, SunTimesKeepTheirSwitchInTheListAndFlipWithARepaintInTheCalendar)
{
    CfgVars::doShowSunTimes = true;
    FwView::setActiveViewController(3);
    list.toggleSunTimes();
    EXPECT_TRUE(CfgVars::doShowSunTimes);
    EXPECT_EQ(view.windowUpdates, 0);
    EXPECT_FALSE(settingsChanged);

    FwView::setActiveViewController(2);
    vert.toggleSunTimes();
    EXPECT_FALSE(CfgVars::doShowSunTimes);
    // The counter runs on through the whole test, so 1 means that the calendar's toggle made the
    // only update.
    EXPECT_EQ(view.windowUpdates, 1);
    EXPECT_TRUE(settingsChanged);

    // Without a calendar nothing changes.
    areEventArraysLoaded = false;
    // The setting is false from the flip above, so a toggle that went through would show up as
    // true.
    vert.toggleSunTimes();
    EXPECT_FALSE(CfgVars::doShowSunTimes);
}

TEST_F(ViewTogglesTest, TheNavigationPaneFlipsWithoutMarkingTheSettings)
{
    CfgVars::doShowCalCtrlBar = true;
    vert.toggleNavPane();
    EXPECT_FALSE(CfgVars::doShowCalCtrlBar);
    EXPECT_FALSE(settingsChanged);
}

TEST_F(ViewTogglesTest, BirthdaysSwitchedOffLeaveTheLayoutAtOnce)
{
    areEventArraysLoaded = false;  // no rebuild after the switch
    dispEvtArray.allocate(2);
    // This is the index of the last record, not the count: 1 for two records, -1 for none.
    lastDispEvtIdx = 1;
    dispEvtArray[0].mainType = BIRTH_MTYPE;
    dispEvtArray[1].mainType = APP_MTYPE;
    // Both records start at the same height, so a difference afterwards can come only from their
    // kind.
    dispEvtArray[0].pos.y = dispEvtArray[1].pos.y = 120;
    CfgVars::doShowBirth = true;

    vert.toggleBirthdays();
    EXPECT_FALSE(CfgVars::doShowBirth);
    // A y of -1 takes the birthday out of the layout, while the appointment keeps its 120.
    EXPECT_EQ(dispEvtArray[0].pos.y, -1);
    EXPECT_EQ(dispEvtArray[1].pos.y, 120);
    EXPECT_TRUE(settingsChanged);

    // The fixture does not save the record array, so the test empties it itself. Loops that run up
    // to and including lastDispEvtIdx then find nothing.
    dispEvtArray.release();
    lastDispEvtIdx = -1;
}

TEST_F(ViewTogglesTest, TheKindsRefreshTheCalendarInPlaceAndTheListAtItsPosition)
{
    vert.toggleSeriesEvents();
    EXPECT_EQ(vert.navSteps, std::vector<int>{0});
    FwView::setActiveViewController(3);
    list.toggleNormalEvents();
    EXPECT_EQ(list.navSteps, std::vector<int>{6});
    list.toggleNormalEvents();
    // With the calendar's call above, both kinds have now been toggled twice when the flag is
    // read.
    list.toggleSeriesEvents();
    EXPECT_TRUE(anyEventKindShown);
}

TEST_F(ViewTogglesTest, AKindSwitchedInTheListGoesToTodayWhenTheSettingsAskForIt)
{
    const CDate today = refreshTodayDate();
    // Today is 14 March 2025 by the guard's clock, so the period is the whole of 2025 and contains
    // it.
    displayPeriod = {CDate(1, 1, today.getYear()), CDate(31, 12, today.getYear())};
    FwView::setActiveViewController(3);
    for (const bool moveToToday : {false, true}) {
        SCOPED_TRACE(moveToToday);
        CfgVars::doMoveToToday = moveToToday;
        // The count carries over from the pass before, so each pass compares with its own start.
        // The list's refresh is only recorded and adds no update.
        const int updatesBefore = view.windowUpdates;
        list.toggleBirthdays();
        // Going to today repaints the list at once; staying leaves the repaint to the refresh.
        if (moveToToday)
            EXPECT_GT(view.windowUpdates, updatesBefore);
        else
            EXPECT_EQ(view.windowUpdates, updatesBefore);
    }
}

TEST_F(ViewTogglesTest, TheCalendarShowsTheRememberedYearUnlessItIsUnsetOrTheFirstDay)
{
    CfgVars::doMoveToToday = false;
    // An ordinary remembered date gives its own year, 2021. The two special dates fall back to
    // 2025, the year of the guard's clock.
    const struct {
        CDate remembered;
        int year;
    } cases[] = {
        {CDate(5, 6, 2021), 2021},
        {CDate(1, 1, 1601), 2025},
        {nullDate, 2025},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // The pass before ended in the calendar, so each one has to start from the list again.
        FwView::setActiveViewController(3);
        vert.setRemembered(c.remembered);
        list.switchToCalendarView(true, true);
        EXPECT_EQ(CfgVars::actView, 2);
        EXPECT_EQ(activeViewController, &vert);
        EXPECT_EQ(displayPeriod.start, CDate(1, 1, c.year));
        EXPECT_EQ(displayPeriod.end, CDate(31, 12, c.year));
        // The calendar controller comes back to its own position, not the list.
        ASSERT_FALSE(vert.navSteps.empty());
        // The steps pile up over the passes and only the last belongs to this one. back() on an
        // empty vector is undefined, hence the assertion before it.
        EXPECT_EQ(vert.navSteps.back(), 6);
    }
    // With the move to today on the remembered year is passed over; the document's day becomes
    // the calendar's selected day.
    CfgVars::doMoveToToday = true;
    FwView::setActiveViewController(3);
    vert.setRemembered(CDate(5, 6, 2021));
    calendarDoc->setCurDate(CDate(3, 3, 2025));
    list.switchToCalendarView(false, true);
    EXPECT_EQ(displayPeriod.start, CDate(1, 1, 2025));
    EXPECT_EQ(vert.getCurrentDate(), CDate(3, 3, 2025));
    calendarDoc->setCurDate(nullDate);
}

TEST_F(ViewTogglesTest, ASearchResultIsNotRefreshedOnTheWayToTheListAndKeepsTheList)
{
    isSearchResultListMode = true;
    vert.switchToListView();
    EXPECT_EQ(CfgVars::actView, 3);
    EXPECT_TRUE(list.navSteps.empty());

    list.switchToCalendarView(true, true);
    // While the search result is shown the switch is refused: neither the setting nor the active
    // controller moves.
    EXPECT_EQ(CfgVars::actView, 3);
    EXPECT_EQ(activeViewController, &list);

    isSearchResultListMode = false;
    FwView::setActiveViewController(2);
    CfgVars::doMoveToToday = true;
    vert.switchToListView();
    // No step was recorded during the search result, so this single 3 comes from the last switch,
    // made with the move to today on.
    EXPECT_EQ(list.navSteps, std::vector<int>{3});
    // The toolbar's switch goes back.
    list.toggleCalendarListView();
    EXPECT_EQ(CfgVars::actView, 2);
}

// A switch keeps no scroll position: each view comes back where its last navigation step left it.
TEST_F(ViewTogglesTest, NeitherViewSwitchStoresTheScrollPositionOfTheViewItLeaves)
{
    vert.setVScrollPosAndTopDate(120);
    list.setVScrollPosAndTopDate(40);
    // Differs from both remembered positions, so a switch that stored the live position would turn
    // 120 or 40 into 900.
    view.vScrollPos = 900;
    vert.switchToListView();
    EXPECT_EQ(CfgVars::actView, 3);
    EXPECT_EQ(vert.getRememberedVScrollPos(), 120);
    list.switchToCalendarView(true, true);
    EXPECT_EQ(CfgVars::actView, 2);
    EXPECT_EQ(list.getRememberedVScrollPos(), 40);
}

TEST_F(ViewTogglesTest, BothViewSwitchesLayTheShownNavigationPaneOutAgain)
{
    // Declared before paneState, so navPaneView gets its old value back before the fake pane is
    // destroyed.
    FakeNavPane pane;
    RestoreOnExit<NavPaneCalendar*, bool> paneState{navPaneView, CfgVars::doShowCalCtrlBar};
    navPaneView = &pane;
    CfgVars::doShowCalCtrlBar = true;
    vert.switchToListView();
    EXPECT_EQ(pane.calls, std::vector<std::string>{"update layout"});
    list.switchToCalendarView(true, true);
    EXPECT_EQ(pane.calls, (std::vector<std::string>{"update layout", "update layout"}));
    // A hidden pane is left alone on the way to the calendar.
    CfgVars::doShowCalCtrlBar = false;
    vert.switchToListView();
    list.switchToCalendarView(true, true);
    // Two calls from the round trip above and one from the hidden pane's way to the list; the way
    // back adds none.
    EXPECT_EQ(pane.calls.size(), 3u);
}

TEST_F(ViewTogglesTest, TheCloudFileListIsLeftOnlyWhenTheCallerAsks)
{
    RestoreOnExit<bool> cloud{isCloudFileListShown};
    isCloudFileListShown = true;
    FwView::setActiveViewController(3);
    // With true as the second argument the switch stays in the list while the cloud files are
    // shown, and so does the toolbar's toggle. Only false below leads to the calendar.
    list.switchToCalendarView(true, true);
    list.toggleCalendarListView();
    EXPECT_EQ(CfgVars::actView, 3);
    list.switchToCalendarView(true, false);
    EXPECT_EQ(CfgVars::actView, 2);
}

TEST_F(ViewTogglesTest, ANewEventThroughEnterInTheListStartsOnTheOnlySelectedEventOrToday)
{
    FwView::setActiveViewController(3);
    Event first;
    first.mainType = APP_MTYPE;
    first.evType = NORMAL_ETYPE;
    first.uid = "a";
    first.startDate = CDate(2, 5, 2025);
    Event second = first;
    second.uid = "b";
    SelEvtList& selection = *list.getSelectionList();
    selection.add(&first);
    EXPECT_EQ(list.getNewEventDateViaEnter(), CDate(2, 5, 2025));
    selection.add(&second);
    // Both events start on 2 May, yet with two selected their date is not used and today, 14
    // March, is taken.
    EXPECT_EQ(list.getNewEventDateViaEnter(), CDate(14, 3, 2025));
    selection.removeAll();

    // The calendar takes its selected day, else the day of the last right click.
    FwView::setActiveViewController(2);
    calendarDoc->setCurDate(CDate(8, 8, 2025));
    EXPECT_EQ(vert.getNewEventDateViaEnter(), CDate(8, 8, 2025));
    calendarDoc->setCurDate(nullDate);
    RestoreOnExit<ViewClick> click{lastRightClick};
    // Two pixels below the top of the row for 12 February, so the click lies inside that row and
    // not on its edge.
    lastRightClick.y = vert.getRowYOfDate(CDate(12, 2, 2025)) + 2;
    EXPECT_EQ(vert.getNewEventDateViaEnter(), CDate(12, 2, 2025));
}

// An entry dialog that the user cancels at once.
class CancelledToggleEntryDialog final : public EventInputDialog {
public:
    // Answers without opening a window, so newEvent() can run through to the dialog in a test.
    int doModal() override { return IDCANCEL_MBRESULT; }
    int getReminderOutcome() const override { return 0; }
};

TEST_F(ViewTogglesTest, ANewEventAsksFirstAndStartsOnTheSelectedDay)
{
    RestoreOnExit<bool, CDate> restored{CfgVars::doShowNewEventInputHint, entryPresetDate};
    int dialogs = 0;
    // The lambda refers to the local counter, so it must not stay installed after this test. The
    // old factory goes back in the last line, which the EXPECT checks still reach when one of them
    // fails.
    const EventInputDialogFactory previous = setEventInputDialogFactory([&dialogs] {
        ++dialogs;
        return std::make_unique<CancelledToggleEntryDialog>();
    });
    CfgVars::doShowNewEventInputHint = true;
    // Cancelling the hint ends the command before a dialog is created.
    state.boxes.queueAnswer(IDCANCEL_MBRESULT);
    vert.newEvent();
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(settingsChanged);

    // Going on with the hint switched off for the future.
    calendarDoc->setCurDate(CDate(9, 4, 2025));
    state.boxes.queueAnswer(IDYES_MBRESULT, true);
    vert.newEvent();
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(CfgVars::doShowNewEventInputHint);
    EXPECT_TRUE(settingsChanged);
    // The selected day reaches the dialog through this global.
    EXPECT_EQ(entryPresetDate, CDate(9, 4, 2025));

    // Without a selected day the only selected event gives it.
    calendarDoc->setCurDate(nullDate);
    Event selected;
    selected.mainType = APP_MTYPE;
    selected.evType = NORMAL_ETYPE;
    selected.uid = "s";
    selected.startDate = CDate(20, 7, 2025);
    vert.getSelectionList()->add(&selected);
    EXPECT_EQ(vert.getNewEventDate(), CDate(20, 7, 2025));
    vert.getSelectionList()->removeAll();
    // With neither a day nor an event selected, the date falls back to today by the guard's clock.
    EXPECT_EQ(vert.getNewEventDate(), CDate(14, 3, 2025));
    setEventInputDialogFactory(previous);
}

TEST_F(ViewTogglesTest, MultiDayBarsSwitchAlsoWithoutACalendar)
{
    // Unlike the sun times, this switch still flips and updates the window when no calendar is
    // loaded.
    areEventArraysLoaded = false;
    CfgVars::doShowSpanDurations = true;
    vert.toggleMultiDayBars();
    EXPECT_FALSE(CfgVars::doShowSpanDurations);
    EXPECT_EQ(view.windowUpdates, 1);
    EXPECT_TRUE(settingsChanged);
}

}  // namespace
