// The list's period commands, the text filter commands and the search commands.
#include "ViewTestSupport.h"
#include "common/FakeFwViewIfc.h"
#include "common/FakeMainFrame.h"
#include "datetime/DisplayPeriod.h"
#include "dialogs/AbsRelTimeSpanDialog.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/TextInputDialog.h"
#include "messages/WebPages.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/SettingsChangeFlags.h"
#include "navigation/FindState.h"
#include "navigation/SearchPresets.h"
#include "settings/CfgVarsSnapshot.h"
#include "settings/FindSettings.h"
#include "settings/SettingsDates.h"
#include "store/DocBase.h"
#include "store/StoreTestSupport.h"
#include "views/FwView.h"
#include "views/SharedViewObjects.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A controller that records the refreshes asked of it and has a tall content.
template <typename Controller>
class CommandTarget final : public Controller {
public:
    using Controller::Controller;

    // Notes the step before passing the call on, so a test sees how many refreshes were asked for
    // and in what order, while the real refresh still takes effect.
    void refreshAfterChange(int i_navStep, int i_invalidation, bool i_keepSelection, bool i_skipRebuild, int i_yPos,
                            bool i_forced) override
    {
        navSteps.push_back(i_navStep);
        Controller::refreshAfterChange(i_navStep, i_invalidation, i_keepSelection, i_skipRebuild, i_yPos, i_forced);
    }
    // Far more than the 1000-pixel screen and the lowest event at 1000, so a scroll target such as
    // 900 lies well inside the content.
    int calcContentHeight() override { return 100000; }
    // The base class depends on the template parameter, so the inherited list is found only
    // through this->.
    SelEvtList& selection() { return this->selEvtList; }

    std::vector<int> navSteps;
};

// Takes the common dialog base, so the same function can answer the interval dialog and the text
// input dialog.
void confirm(ui::IdDialog& io_dialog)
{
    io_dialog.command(ui::IDOK_DLGRESULT);
}

void cancel(ui::IdDialog& io_dialog)
{
    io_dialog.command(ui::IDCANCEL_DLGRESULT);
}

// Both controllers over their documents, the list view active, a calendar loaded and today the
// 14 March 2025.
class ListCommandsTest : public ::testing::Test {
protected:
    ListCommandsTest()
    {
        calendarViewController = &vert;
        listViewController = &list;
        vert.createDocuments();
        FwView::setActiveViewController(3);
        areEventArraysLoaded = true;
        // Starts at false, so a true seen later comes from the command under test.
        settingsChanged = false;
        CfgVars::doShowWholeYear = false;
        CfgVars::isRelIvalListScreen = false;
        // The opposite of the screen flag above, which lets the switch test see the two move in
        // opposite directions.
        CfgVars::isRelIvalPrint = true;
        CfgVars::isFilterActive = false;
        CfgVars::doShowBirth = false;
        CfgVars::doShowNormalApp = true;
        CfgVars::doShowSerApp = false;
        CfgVars::doShowGreyedOutEvts = true;
        CfgVars::doLoadSaveFindSettings = false;
        listPeriodStart = CDate(1, 4, 2025);
        listPeriodEnd = CDate(30, 4, 2025);
        // The scroll tests build on this height: eight tenths are 800 pixels, one tenth is 100.
        screenHeightPx = 1000;
        findPresetText = FindSettings();
        curFindSettings = FindSettings();
        findLastHitDate = nullDate;
        resetFindPosition(true);
    }

    // The selections hold addresses of elements of the shown events, so they are emptied before
    // the array is released. An index of -1 then stands for no events, as loops up to and
    // including it do not run.
    ~ListCommandsTest() override
    {
        list.selection().deselectAllAndClear();
        vert.selection().deselectAllAndClear();
        areEventArraysLoaded = false;
        dispEvtArray.release();
        lastDispEvtIdx = -1;
        settingsChanged = wasSettingsChanged;
    }

    // The shown events: one a day from 2 January 2025, the given subjects, 20 pixels apart.
    void showEvents(const std::vector<std::string>& i_subjects, int i_rowStep = 20)
    {
        const int count = static_cast<int>(i_subjects.size());
        dispEvtArray.allocate(count);
        for (int i = 0; i < count; ++i) {
            // Index 0 becomes 2 January, index 1 the 3rd, and so on; all fall inside the display
            // period set below, which spans 2025.
            CDate day(1, 1, 2025);
            day.addDateUnits(i + 1, DATE_UNIT_DAY);
            dispEvtArray[i] = makeDatedEvent(day, 600, i_subjects[static_cast<std::size_t>(i)]);
            dispEvtArray[i].pos.y = i * i_rowStep;
        }
        // The index of the last event, not the count: three subjects give 2, an empty list gives
        // -1.
        lastDispEvtIdx = count - 1;
        displayPeriodStart = CDate(1, 1, 2025);
        displayPeriodEnd = CDate(31, 12, 2025);
    }

    // Reads the flag on the events themselves, not the controller's selection list, and returns
    // the indexes in ascending order.
    std::vector<int> selectedIndexes()
    {
        std::vector<int> indexes;
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            if (dispEvtArray[i].isSelected)
                indexes.push_back(i);
        return indexes;
    }

    ViewStateGuard state;
    CfgVarsSnapshot snapshot;
    StoreStateGuard store;
    // Member initialisers run before the constructor body, so these hold the values from before
    // the test. Being declared ahead of the controllers, they are also destroyed after them.
    RestoreOnExit<DatePeriod, CDate, CDate, CDate, CDate, int, FindSettings, FindSettings, CDate, bool> globals{
        displayPeriod, listPeriodStart, listPeriodEnd, printPeriodStart, printPeriodEnd, screenHeightPx,
        findPresetText, findPresetUid, findLastHitDate, findSettingsChanged};
    const bool wasSettingsChanged = settingsChanged;
    FakeMainFrame mainFrame;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    // Both controllers are built on the view, which therefore has to be declared before them.
    CommandTarget<ViewVert> vert{view};
    CommandTarget<ViewList> list{view};
};

// Three rounds: a cancel in the list changes nothing, an OK from the calendar stores the interval
// without refreshing it, and an OK from the list stores and refreshes. Storing also ends the
// whole-year display.
TEST_F(ListCommandsTest, TheIntervalDialogStoresOnlyWhenConfirmedAndRefreshesOnlyTheList)
{
    CfgVars::doShowWholeYear = true;
    whenShown<AbsRelTimeSpanDialog>(cancel);
    list.setCustomListInterval();
    EXPECT_TRUE(CfgVars::doShowWholeYear);
    EXPECT_FALSE(settingsChanged);

    FwView::setActiveViewController(2);
    whenShown<AbsRelTimeSpanDialog>([](AbsRelTimeSpanDialog& io_dialog) {
        EXPECT_EQ(io_dialog.windowTitle(),
                  QString::fromUtf8("Benutzerdefiniertes Anzeigeintervall für Listenansicht einstellen"));
        confirm(io_dialog);
    });
    vert.setCustomListInterval();
    EXPECT_FALSE(CfgVars::doShowWholeYear);
    EXPECT_EQ(CfgVars::limListStartDateAbsScreen, "01.04.2025");
    EXPECT_TRUE(settingsChanged);
    EXPECT_TRUE(vert.navSteps.empty()) << "the calendar is not refreshed";

    FwView::setActiveViewController(3);
    whenShown<AbsRelTimeSpanDialog>(confirm);
    list.setCustomListInterval();
    // The steps are not cleared in between, so a single 6 also proves that the cancelled first
    // round asked for no refresh.
    EXPECT_EQ(list.navSteps, std::vector<int>{6});
}

TEST_F(ListCommandsTest, TheAbsRelSwitchFlipsThePrintedIntervalToo)
{
    list.toggleListIntervalAbsRel();
    EXPECT_TRUE(CfgVars::isRelIvalListScreen);
    EXPECT_FALSE(CfgVars::isRelIvalPrint);
    list.toggleListIntervalAbsRel();
    EXPECT_FALSE(CfgVars::isRelIvalListScreen);
    EXPECT_TRUE(CfgVars::isRelIvalPrint);
}

// The custom interval copies the list period of April into the display period; the whole-year
// command then widens it to the year of today, 2025.
TEST_F(ListCommandsTest, TheWholeYearAfterACustomIntervalWithItsCaption)
{
    list.showCustomListInterval();
    EXPECT_EQ(displayPeriodStart, CDate(1, 4, 2025));
    EXPECT_EQ(displayPeriodEnd, CDate(30, 4, 2025));
    list.showWholeYearInList();
    EXPECT_TRUE(CfgVars::doShowWholeYear);
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2025));
    EXPECT_EQ(displayPeriodEnd, CDate(31, 12, 2025));
    EXPECT_EQ(list.getHeadingText(2, 2), "  Alle Termine im aktuellen Jahr  ");
}

// A cancel leaves the term and the inactive filter as they were and causes no refresh, yet the
// mode text goes away even then.
TEST_F(ListCommandsTest, ACancelledFilterDialogKeepsTheFilterButClearsTheModeText)
{
    CfgVars::filterTerm = "Arzt";
    list.showStatusModeText("Modus");
    whenShown<TextInputDialog>(cancel);
    list.editTextFilter();
    EXPECT_EQ(CfgVars::filterTerm, "Arzt");
    EXPECT_FALSE(CfgVars::isFilterActive);
    EXPECT_FALSE(list.isStatusModeTextOn());
    EXPECT_TRUE(list.navSteps.empty());
}

// The dialog opens with the stored term. Confirming it empty still switches the filter on, and the
// ticked box arrives as the inverted flag.
TEST_F(ListCommandsTest, AnEmptyFilterTermSwitchesTheFilterOn)
{
    CfgVars::filterTerm = "Arzt";
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        EXPECT_EQ(io_dialog.getCtrlText(INPUT_CTRLID), "Arzt");
        // The cast is unchecked, so this control id has to belong to a line edit.
        static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID))->clear();
        io_dialog.setCtrlChecked(CHECKBOX2_CTRLID, true);
        confirm(io_dialog);
    });
    list.editTextFilter();
    EXPECT_TRUE(CfgVars::isFilterActive);
    EXPECT_EQ(CfgVars::filterTerm, "");
    EXPECT_TRUE(CfgVars::isFilterInverted);
    EXPECT_EQ(list.navSteps, std::vector<int>{6});
}

TEST_F(ListCommandsTest, TogglingTheFilterTwiceRestoresTheDisplay)
{
    const std::string caption = list.getHeadingText(2, 2);
    list.toggleTextFilter();
    EXPECT_TRUE(CfgVars::isFilterActive);
    // Appending is enough here because the absolute interval's caption has no closing spaces; the
    // whole-year and relative captions carry the note before theirs.
    EXPECT_EQ(list.getHeadingText(2, 2), caption + ", GEFILTERT");
    list.toggleTextFilter();
    EXPECT_FALSE(CfgVars::isFilterActive);
    EXPECT_EQ(list.getHeadingText(2, 2), caption);
    EXPECT_EQ(list.navSteps, (std::vector<int>{6, 6}));
    FwView::setActiveViewController(2);
    vert.toggleTextFilter();
    // The calendar refreshes with step 0 where the list uses 6.
    EXPECT_EQ(vert.navSteps, std::vector<int>{0});
}

TEST_F(ListCommandsTest, TheLicenceTermsOpenThroughTheInstalledOpener)
{
    // Static, so the lambda can write to it without a capture; the opener is taken out again
    // before the check.
    static std::string opened;
    setHtmlPageOpener([](const std::string& i_address) { opened = i_address; });
    list.openTermsDocument();
    setHtmlPageOpener(nullptr);
    EXPECT_EQ(opened, "Zandrel-Nutzungsbedingungen.html");
}

// The term "arzt" matches "Zahnarzt" and, regardless of case, "Arzt". Only the first match is
// selected, but the other one is marked as well. The same call again ends the search, removes the
// mark and forgets the date of the last hit.
TEST_F(ListCommandsTest, SearchInViewTwiceEndsTheSearchAndClearsTheMarks)
{
    showEvents({"Zahnarzt", "Kino", "Arzt"});
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID))->setText("arzt");
        confirm(io_dialog);
    });
    list.searchInView(2, 1);
    EXPECT_TRUE(list.isViewSearchActive());
    EXPECT_EQ(selectedIndexes(), std::vector<int>{0});
    EXPECT_EQ(dispEvtArray[2].searchRef, 2);
    EXPECT_EQ(findLastHitDate, dispEvtArray[0].startDate);

    list.searchInView(2, 1);
    EXPECT_FALSE(list.isViewSearchActive());
    EXPECT_EQ(dispEvtArray[2].searchRef, 0);
    EXPECT_TRUE(findLastHitDate.isNullDate());
}

// The current settings start out fresh, so their "Kino" comes from the preset and not from the
// typed text. Event 1 would match it, but its mark stays 0 because the cancel comes before any
// search.
TEST_F(ListCommandsTest, ACancelledTermDialogSearchesNothing)
{
    showEvents({"Zahnarzt", "Kino"});
    findPresetText.term = "Kino";
    whenShown<TextInputDialog>([](TextInputDialog& io_dialog) {
        static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID))->setText("Zahnarzt");
        cancel(io_dialog);
    });
    list.searchInView(2, 1);
    EXPECT_EQ(curFindSettings.term, "Kino");
    EXPECT_EQ(findPresetText.term, "Kino");
    EXPECT_FALSE(list.isViewSearchActive());
    EXPECT_TRUE(selectedIndexes().empty());
    EXPECT_EQ(dispEvtArray[1].searchRef, 0);
    EXPECT_TRUE(findLastHitDate.isNullDate());
    EXPECT_FALSE(settingsChanged);
}

// The selected event's subject becomes the term, and the search goes on from that event: from
// index 1 it passes "Kino" and stops at 3, which is then the only one selected.
TEST_F(ListCommandsTest, FindNextWithOneSelectedEventSearchesItsSubject)
{
    showEvents({"Kino", "Zahnarzt", "Kino", "Zahnarzt"});
    dispEvtArray[1].isSelected = true;
    list.selection().add(&dispEvtArray[1]);
    list.searchInView(0, 1);  // no dialog: a shown one would fail the test
    EXPECT_EQ(curFindSettings.term, "Zahnarzt");
    EXPECT_EQ(selectedIndexes(), std::vector<int>{3});
    EXPECT_TRUE(settingsChanged);
}

// With matches at 0 and 2, the first two steps select them in turn. The third finds nothing, keeps
// 2 selected and reports that there is no further match.
TEST_F(ListCommandsTest, AfterTheLastMatchTheSearchEndsInsideThePeriodAndRestartsOutsideIt)
{
    showEvents({"Arzt", "Kino", "Arzt"});
    findPresetText.term = "Arzt";
    list.searchInView(0, 1);
    list.searchInView(0, 1);
    EXPECT_EQ(selectedIndexes(), std::vector<int>{2});
    EXPECT_FALSE(list.hasNoFurtherFindMatch());
    list.searchInView(0, 1);
    EXPECT_EQ(selectedIndexes(), std::vector<int>{2}) << "no further match: the search ends there";
    EXPECT_TRUE(list.hasNoFurtherFindMatch());

    // The last match lay before the period that is shown now: the search starts at its start.
    list.selection().deselectAllAndClear();
    // The flag is cleared along with the list, so that no selected event is left to steer the next
    // search.
    dispEvtArray[2].isSelected = false;
    resetFindPosition(true);
    // Set after the reset, so this is the date the search sees: it lies before the period's start
    // on 1 January 2025, and the search begins again at index 0.
    findLastHitDate = CDate(20, 12, 2024);
    list.searchInView(0, 1);
    EXPECT_EQ(selectedIndexes(), std::vector<int>{0});
    EXPECT_EQ(findLastHitDate, dispEvtArray[0].startDate);
}

// A row step of 500 puts the matches at 0 and 1000. The second lies below the limit of 800, so the
// view scrolls to 900, which leaves the match 100 pixels under the top edge.
TEST_F(ListCommandsTest, AMatchBelowEightTenthsOfTheScreenIsScrolledToATenth)
{
    showEvents({"Arzt", "Kino", "Arzt"}, 500);
    findPresetText.term = "Arzt";
    // The first step starts over at the period's start and brings its match to the top.
    list.searchInView(0, 1);
    ASSERT_FALSE(view.vScrolls.empty());
    EXPECT_EQ(view.vScrolls.back().pos, 0);
    // Emptied so that the entry checked next can only come from the second search.
    view.vScrolls.clear();
    list.searchInView(0, 1);
    ASSERT_FALSE(view.vScrolls.empty());
    EXPECT_EQ(view.vScrolls.back().code, SB_THUMBPOSITION);
    EXPECT_EQ(view.vScrolls.back().pos, 1000 - 100);
}

// With 20 pixels between rows the second match lies at 40, well above the limit of 800, so the
// selection moves without a scroll. The first search's own scroll is cleared beforehand.
TEST_F(ListCommandsTest, AMatchAlreadyInViewIsNotScrolledTo)
{
    showEvents({"Arzt", "Kino", "Arzt"});
    findPresetText.term = "Arzt";
    list.searchInView(0, 1);
    view.vScrolls.clear();
    list.searchInView(0, 1);
    EXPECT_EQ(selectedIndexes(), std::vector<int>{2});
    EXPECT_TRUE(view.vScrolls.empty());
}

// The address given to the call ends up in the id preset only; the text preset keeps its term and
// its search in the text.
TEST_F(ListCommandsTest, FindAllWithTheIdPresetLeavesTheTextPresetAlone)
{
    showEvents({"Arzt"});
    findPresetText = FindSettings("Arzt", false, true, true, true, true, false);
    findPresetUid = FindSettings("", false, true, false, false, false, true);
    // Puts the result list mode back at the end, so the search over all events does not carry it
    // into later tests.
    RestoreOnExit<bool> listMode{isSearchResultListMode};
    list.runSearchAll(1, 0, "example.org");
    EXPECT_EQ(findPresetUid.term, "example.org");
    EXPECT_EQ(findPresetText.term, "Arzt");
    EXPECT_TRUE(findPresetText.searchInText);
}

}  // namespace
