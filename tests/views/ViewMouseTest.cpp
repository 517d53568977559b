/*
 * Drives the calendar controller with mouse, wheel, key and gesture calls and checks the
 * selection, the stored events, the entry dialog and the scrolling that result. ViewMouseTest lays
 * the display events out at known positions, so a test can press on an event by its text or on a
 * day by its row. Storing has to come before laying out, and laying out before the first click.
 * Dialogs and message boxes are replaced, so nothing waits for a user. The wheel and gesture tests
 * use a fixture of their own, with a controller that records the steps asked of it instead of
 * changing the display.
 */
#include "EventCommandTestSupport.h"
#include "common/FakeMainFrame.h"
#include "common/ScopedViewsReady.h"
#include "entry/EntryGlobals.h"
#include "entry/EventInputDialog.h"
#include "event/EventTestSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/DateHistory.h"
#include "render/SpanBase.h"
#include "settings/DisplayFont.h"
#include "settings/SettingsDates.h"
#include "store/ViewQueryState.h"
#include "store/ViewState.h"
#include "views/MouseState.h"
#include "views/VirtualKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <string>

namespace {

// A dialog that is cancelled at once; the test counts how often one opens.
class CancelledEntryDialog final : public EventInputDialog {
public:
    // Reports the cancellation both ways, by the global flag and by the result, so the caller
    // drops the entry and no event is stored.
    int doModal() override
    {
        entryCancelled = true;
        return IDCANCEL_MBRESULT;
    }
    int getReminderOutcome() const override { return 0; }
};

// Events laid out as the calendar draws them: each on its day's row, 100 pixels apart from x 200.
class ViewMouseTest : public EventCommandTest {
protected:
    ViewMouseTest()
    {
        // Fixed font and spacing values, so that row heights and the distance that counts as a
        // drag do not depend on the fonts of the machine.
        displayFontHeight = 16;
        displayLineGap = 0;
        lastClickedEventIndex = -1;
        ignoreNextButtonUp = false;
        mouseWheelAccum = 0;
        vert().textMetrics().spaceWidth = 4;
        // The factory captures this fixture. It counts each dialog when it is created, before it
        // runs.
        setEventInputDialogFactory([this] {
            ++dialogsOpened;
            return std::make_unique<CancelledEntryDialog>();
        });
    }
    // Takes the factory away again, because a later call would reach a fixture that no longer
    // exists.
    ~ViewMouseTest() override { setEventInputDialogFactory({}); }

    // Gives each display event a position. The first event of a day starts at x 200 and each
    // further one 100 pixels to the right, with a width of 80. After storeFour() A is at 200, B at
    // 300, and C and D at 200 on their own rows. Events of one day have to be neighbours in the
    // array, otherwise they would land on top of each other.
    void layOut()
    {
        CDate day = nullDate;
        int x = 0;
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            Event& record = dispEvtArray[i];
            x = record.startDate == day ? x + 100 : 200;
            day = record.startDate;
            record.pos = {vert().getRowYOfDate(day), x, x + 80, -1};
        }
        // The whole array counts as drawn, so each event can be hit.
        firstDrawnDispIdx = 0;
        lastDrawnDispIdx = lastDispEvtIdx;
    }
    // Four events A..D on 3, 3, 4 and 5 March.
    void storeFour()
    {
        storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "A"), makeDatedEvent(CDate(3, 3, 2025), -1, "B"),
                  makeDatedEvent(CDate(4, 3, 2025), -1, "C"), makeDatedEvent(CDate(5, 3, 2025), -1, "D")});
        // The positions belong to the display records that storeAll has just set up, so the layout
        // has to follow each time events are stored.
        layOut();
    }
    // Presses and releases at the same point, ten pixels inside the event. The modifier key goes
    // down with the press, but no key-up is sent.
    void click(const char* i_text, unsigned i_modifiers = 0)
    {
        const EventLayoutPos pos = shown(i_text).pos;
        press(pos.xStart + 10, pos.y + 2, i_modifiers);
        vert().onLButtonUp(MK_LBUTTON | i_modifiers, pos.xStart + 10, pos.y + 2);
    }
    // A modifier reaches the controller twice, as a key press and in the mouse flags. The key
    // comes first, so the controller already knows it is held when the button goes down.
    void press(int i_x, int i_y, unsigned i_modifiers = 0)
    {
        if ((i_modifiers & MK_CONTROL) != 0)
            vert().onKeyDown(VK_CONTROL, 1, MK_CONTROL);
        if ((i_modifiers & MK_SHIFT) != 0)
            vert().onKeyDown(VK_SHIFT, 1, MK_SHIFT);
        vert().onLButtonDown(MK_LBUTTON | i_modifiers, i_x, i_y);
    }
    // Joins the texts in the selection's own order. The walk ends at an event of type
    // INVALID_ETYPE, which an empty selection returns at once, giving an empty string. The
    // position is kept in the selection list itself, so two such walks must not be nested.
    std::string selectedTexts()
    {
        std::string texts;
        for (const Event* event = &selection().getFirst(); event->evType != INVALID_ETYPE;
             event = &selection().getNext())
            texts += event->text;
        return texts;
    }
    int rowOf(const CDate& i_date) { return vert().getRowYOfDate(i_date); }

    // Initialised before the constructor body runs, so these hold the values from before the
    // fixture's own settings.
    RestoreOnExit<int, int, int, int, bool, int> mouseState{displayLineGap,    firstDrawnDispIdx, lastDrawnDispIdx,
                                                            lastClickedEventIndex, ignoreNextButtonUp,
                                                            mouseWheelAccum};
    RestoreOnExit<int, int, bool> entry{lastDispEvtIdx, avgCharWidthPx, CfgVars::doAlwaysShow29Feb};
    int dialogsOpened = 0;
};

TEST_F(ViewMouseTest, ACtrlClickOnASelectedEventTakesItOutWhenReleased)
{
    storeFour();
    click("A");
    click("B", MK_CONTROL);
    EXPECT_EQ(selectedTexts(), "AB");
    click("A", MK_CONTROL);
    EXPECT_EQ(selectedTexts(), "B");
    // The mark on the display record has to go together with the entry in the selection list.
    EXPECT_FALSE(shown("A").isSelected);
    // The click sent no key-up, so the mouse handling itself must have ended the held state.
    EXPECT_FALSE(vert().getKeyHdlr().isCtrlHeld());
}

TEST_F(ViewMouseTest, APlainClickOnTheOneSelectedEventSelectsItAnew)
{
    storeFour();
    click("C");
    const int index = lastClickedEventIndex;
    // Overwritten so that a click which merely leaves the selection as it is can be told from one
    // that selects again and sets the index.
    lastClickedEventIndex = -1;
    click("C");
    EXPECT_EQ(selectedTexts(), "C");
    EXPECT_EQ(lastClickedEventIndex, index);
}

// The question whether to give up the old selection only decides whether it stays: the bar's
// event is selected either way.
TEST_F(ViewMouseTest, APlainClickOnABarSelectsItsEventAlsoWhenTheOldSelectionIsKept)
{
    RestoreOnExit<bool, int> confirm{CfgVars::doConfirmUnselect, CfgVars::numConfirmLimitUnselect};
    CfgVars::doConfirmUnselect = true;
    // With a limit of 1 the two events selected below are enough to bring up the question.
    CfgVars::numConfirmLimitUnselect = 1;
    Event fair = makeDatedEvent(CDate(3, 3, 2025), -1, "M");
    fair.endDate = CDate(5, 3, 2025);
    fair.hasEnd = true;
    storeAll({makeDatedEvent(CDate(3, 3, 2025), -1, "A"), makeDatedEvent(CDate(4, 3, 2025), -1, "B"), fair});
    layOut();
    ASSERT_NE(currentSpanTable, nullptr);
    currentSpanTable->clearRows();
    // Enters a bar for M that covers x 650 to 750 over three days from 3 March. The press at x 700
    // on the row of 4 March therefore lies on the bar and clear of the events, which start at x
    // 200.
    currentSpanTable->alloc(650, 750, 750, CDate(3, 3, 2025).getDayOfYear(), 3, &shown("M"));
    for (const int answer : {IDNO_MBRESULT, IDYES_MBRESULT}) {
        SCOPED_TRACE(answer);
        // Both rounds have to start with nothing selected, otherwise the plain click on A could
        // already ask.
        vert().clearSelectionState();
        click("A");
        click("B", MK_CONTROL);
        // Queued before the press, because the question is asked and answered within that call.
        state.boxes.queueAnswer(answer);
        const std::size_t asked = state.boxes.shown().size();
        // There is no release: the bar's event has to be selected by the press alone.
        press(700, rowOf(CDate(4, 3, 2025)) + 2);
        EXPECT_EQ(state.boxes.shown().size(), asked + 1);
        // A "no" keeps A and B and adds M; a "yes" leaves M alone.
        EXPECT_EQ(selectedTexts(), answer == IDNO_MBRESULT ? "ABM" : "M");
    }
}

TEST_F(ViewMouseTest, AShiftClickSelectsTheRangeFromTheOneSelectedEvent)
{
    storeFour();
    click("A");
    click("D", MK_SHIFT);
    // The range from 3 to 5 March holds all four events, B and C included, although neither was
    // clicked. Each text is one letter, so the length is the number of events.
    EXPECT_EQ(selectedTexts().size(), 4u);
    EXPECT_TRUE(shown("C").isSelected);

    // With several selected the Shift-click only explains how a range is chosen.
    selection().deselectAllAndClear();
    click("A");
    click("B", MK_CONTROL);
    click("C", MK_CONTROL);
    click("D", MK_SHIFT);
    // One box in the whole test, so the first Shift-click, with a single event selected, asked
    // nothing.
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(state.boxes.shown()[0].text, theStringMgr().getStr(31));
    EXPECT_EQ(selectedTexts(), "ABC");
}

// A Shift-press on a day stores it as the history's end however near the last entry it lies.
TEST_F(ViewMouseTest, AShiftPressStoresTheDayInTheHistoryEvenNearTheLastEntry)
{
    FakeMainFrame frame;
    frame.shown = {MAINWND_SHOWN_NORMAL, 800, 600, true, true, true, 0};
    const RestoreOnExit<CDate, CDate> history{dateHistoryFirst, dateHistoryLast};
    // Empty at first, so the test can see the former end move here when the new day takes its
    // place.
    dateHistoryFirst = nullDate;
    dateHistoryLast = CDate(3, 3, 2025);
    // An x of 20 lies left of the area where events are laid out, so the press means the day and
    // not an event.
    press(20, rowOf(CDate(5, 3, 2025)) + 2, MK_SHIFT);
    EXPECT_EQ(dateHistoryLast, CDate(5, 3, 2025));
    EXPECT_EQ(dateHistoryFirst, CDate(3, 3, 2025));
}

// Return with nothing selected enters an event on the selected day, else on today; the day of
// the last right click plays no part.
TEST_F(ViewMouseTest, ReturnWithNothingSelectedEntersOnTheSelectedDayElseToday)
{
    const RestoreOnExit<ViewClick, CDate> kept{lastRightClick, entryPresetDate};
    // Plants a right click on 12 February. If Return used it, that date would turn up as the
    // preset in both cases.
    lastRightClick.y = rowOf(CDate(12, 2, 2025)) + 2;
    const struct {
        CDate selectedDay;
        CDate preset;
    } cases[] = {{CDate(8, 8, 2025), CDate(8, 8, 2025)}, {nullDate, refreshTodayDate()}};
    for (const auto& c : cases) {
        calendarDoc->curDate = c.selectedDay;
        // Emptied each time, so a preset left by the case before cannot pass for a new one.
        entryPresetDate = nullDate;
        vert().onKeyDown(VK_RETURN, 1, 0);
        EXPECT_EQ(entryPresetDate, c.preset) << c.selectedDay.getDateStr(4);
    }
    // One dialog for each Return. Both are cancelled, so the second case starts without a new
    // event.
    EXPECT_EQ(dialogsOpened, 2);
}

TEST_F(ViewMouseTest, ADragMovesTheSelectionToTheDayUnderTheReleaseAndCtrlCopiesIt)
{
    struct Case {
        unsigned modifiers;
        const char* stored;
    };
    // The stored events are in order of date. A moves from 3 to 20 March and so goes behind D,
    // while with Ctrl the original stays in front and the copy comes last.
    for (const Case& c : {Case{0, "B;C;D;A;"}, Case{MK_CONTROL, "A;B;C;D;A;"}}) {
        SCOPED_TRACE(c.modifiers);
        // Empties the stored events so that the second round does not add to the first.
        lastNormEvtIdx = -1;
        storeFour();
        const EventLayoutPos a = shown("A").pos;
        press(a.xStart + 10, a.y + 2);
        // Three pixels is still a click.
        vert().onLButtonUp(MK_LBUTTON, a.xStart + 13, a.y + 5);
        EXPECT_EQ(storedTexts(), "A;B;C;D;");

        const int target = rowOf(CDate(20, 3, 2025));
        if (c.modifiers != 0)
            vert().onKeyDown(VK_CONTROL, 1, MK_CONTROL);
        // There is no second press. The distance is still measured from the press above, so this
        // release on another row ends a drag. Ctrl went down after the press, and it is the state
        // at the release that decides between moving and copying.
        vert().onLButtonUp(MK_LBUTTON | c.modifiers, a.xStart + 10, target + 2);
        EXPECT_EQ(storedTexts(), c.stored);
        // 20 March is the latest date, so the moved or copied event is the last one stored.
        EXPECT_EQ(normEvtArray[lastNormEvtIdx].startDate, CDate(20, 3, 2025));
        EXPECT_EQ(calendarDoc->curDate, CDate(20, 3, 2025));
        EXPECT_TRUE(isEventDataModified);
        // The flag stays set until it is cleared, so without this the second round would pass on
        // the first one's change.
        isEventDataModified.clear();
    }
}

// A copy made by dragging with Ctrl, or by copying and pasting, is an event of its own: the id
// the original was imported with stays with the original alone.
TEST_F(ViewMouseTest, ACopyByCtrlDragOrPasteLeavesTheImportedIdWithTheOriginal)
{
    Event imported = makeDatedEvent(CDate(3, 3, 2025), -1, "A");
    imported.extUid = "termin-1@example.org";
    storeAll({imported});
    layOut();
    const EventLayoutPos a = shown("A").pos;
    press(a.xStart + 10, a.y + 2);
    vert().onLButtonUp(MK_LBUTTON, a.xStart + 13, a.y + 5);
    vert().onKeyDown(VK_CONTROL, 1, MK_CONTROL);
    vert().onLButtonUp(MK_LBUTTON | MK_CONTROL, a.xStart + 10, rowOf(CDate(20, 3, 2025)) + 2);
    // Ctrl is let go, so that it plays no part in the copying and pasting below.
    vert().onKeyUp(VK_CONTROL, 1, 0);

    select({"A"});
    vert().copySelectedEvents();
    // Pasting puts the event on the selected day. The drag has left that at 20 March, so it is
    // moved on by one day to tell the two copies apart.
    calendarDoc->curDate = CDate(21, 3, 2025);
    vert().pasteEvents();

    // Has to stop the test on a mismatch, because the loop below looks up the expected values by
    // the index of the stored event.
    ASSERT_EQ(storedTexts(), "A;A;A;");
    const std::vector<std::pair<CDate, std::string>> expected{
        {CDate(3, 3, 2025), "termin-1@example.org"}, {CDate(20, 3, 2025), ""}, {CDate(21, 3, 2025), ""}};
    for (int i = 0; i <= lastNormEvtIdx; ++i) {
        EXPECT_EQ(normEvtArray[i].startDate, expected[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(normEvtArray[i].extUid, expected[static_cast<std::size_t>(i)].second) << i;
    }
    // The copies need a uid of their own, not just an empty imported id.
    EXPECT_NE(normEvtArray[1].uid, normEvtArray[0].uid);
    EXPECT_NE(normEvtArray[2].uid, normEvtArray[0].uid);
}

TEST_F(ViewMouseTest, AShortVerticalMoveIsAClickAndALongerOneADrag)
{
    // The first two arguments are the horizontal and vertical distance. With 16 and 4 as the other
    // two, a vertical move becomes a drag at 10 pixels and a horizontal one at 16. The sign does
    // not matter, as the last case shows.
    EXPECT_FALSE(isDragDistance(3, 3, 16, 4));
    EXPECT_FALSE(isDragDistance(0, 9, 16, 4));
    EXPECT_TRUE(isDragDistance(0, 10, 16, 4));
    EXPECT_FALSE(isDragDistance(15, 0, 16, 4));
    EXPECT_TRUE(isDragDistance(-16, 0, 16, 4));
}

TEST_F(ViewMouseTest, TheSameDragInTheListChangesNothing)
{
    storeFour();
    click("A");
    // The controller is the same calendar controller as before; the setting alone has to keep the
    // release from moving the event.
    CfgVars::actView = 3;
    const EventLayoutPos a = shown("A").pos;
    vert().onLButtonUp(MK_LBUTTON, a.xStart + 10, rowOf(CDate(20, 3, 2025)));
    EXPECT_EQ(storedTexts(), "A;B;C;D;");
    EXPECT_FALSE(isEventDataModified);
}

TEST_F(ViewMouseTest, ARightDragScrollsTheViewUnlessEventsAreSelected)
{
    storeFour();
    avgCharWidthPx = 7;
    vert().onRButtonDown(MK_RBUTTON, 300, 300);
    // The distance moved is returned even when it is too short to scroll, here 10 pixels.
    EXPECT_EQ(vert().onRButtonUp(MK_RBUTTON, 310, 300), 10);
    EXPECT_TRUE(view.hScrolls.empty());

    vert().onRButtonDown(MK_RBUTTON, 300, 300);
    // Pulling 40 pixels to the left moves the view 40 to the right. The result is the distance
    // without its sign.
    EXPECT_EQ(vert().onRButtonUp(MK_RBUTTON, 260, 300), 40);
    ASSERT_EQ(view.hScrolls.size(), 1u);
    EXPECT_EQ(view.hScrolls[0].pos, 40);
    vert().onRButtonDown(MK_RBUTTON, 300, 300);
    EXPECT_EQ(vert().onRButtonUp(MK_RBUTTON, 300, 250), 50);
    ASSERT_EQ(view.vScrolls.size(), 1u);
    EXPECT_EQ(view.vScrolls[0], (FakeFwViewIfc::ScrollCall{SB_THUMBPOSITION, 50}));

    click("A");
    vert().onRButtonDown(MK_RBUTTON, 300, 300);
    // With an event selected the same move gives 0 and adds no scroll, so the count stays at the
    // one from before.
    EXPECT_EQ(vert().onRButtonUp(MK_RBUTTON, 260, 300), 0);
    EXPECT_EQ(view.hScrolls.size(), 1u);
}

// With the setting on, a click that leaves one series event selected names the clicked
// occurrence's part-event in the status line; a click on another event takes it away. With the
// setting off nothing is named. Neither asks anything.
TEST_F(ViewMouseTest, AClickOnASeriesEventNamesItsPartEventWhileTheSettingIsOn)
{
    RestoreOnExit<bool, bool> partEvent{CfgVars::doShowPartEvtNoInStatBar, CfgVars::doShowGoToPartEvtWarnDlgs};
    CfgVars::doShowGoToPartEvtWarnDlgs = true;
    // A weekly series from 3 March: its occurrences fall on 3, 10 and 17 March, so the one clicked
    // below is number 3.
    Event series = makeSeriesDef(CDate(3, 3, 2025), DATE_UNIT_WEEK, 1);
    series.text = "Sport";
    storeAll({series, makeDatedEvent(CDate(4, 3, 2025), -1, "Arzt")});
    layOut();
    // The occurrences all carry the same text, so the record is found by text and date. If none
    // matches, the failure is recorded and only this lambda is left, not the test.
    const auto clickOccurrence = [&](const CDate& i_day) {
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            const Event& record = dispEvtArray[i];
            if (record.text == "Sport" && record.startDate == i_day) {
                press(record.pos.xStart + 10, record.pos.y + 2);
                vert().onLButtonUp(MK_LBUTTON, record.pos.xStart + 10, record.pos.y + 2);
                return;
            }
        }
        FAIL() << "no occurrence on " << i_day.getDateStr(4);
    };
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        CfgVars::doShowPartEvtNoInStatBar = on;
        clickOccurrence(CDate(17, 3, 2025));
        clickOccurrence(CDate(17, 3, 2025));  // selected anew, the number shown again
        ASSERT_EQ(selection().getCount(), 1u);
        EXPECT_EQ(vert().isStatusModeTextOn(), on);
        if (on) {
            // A search that may match at position 0 alone, which makes it a test of the beginning;
            // further text may follow.
            EXPECT_EQ(vert().getStatusModeText().rfind("Teiltermin Nr. 3 der Terminserie am 17.03.2025", 0), 0u)
                << vert().getStatusModeText();
        }
        click("Arzt");
        EXPECT_FALSE(vert().isStatusModeTextOn()) << "no series event selected";
    }
    // Counts over both rounds. The warnings are switched on above, so their absence is not due to
    // the setting.
    EXPECT_EQ(state.boxes.shown().size(), 0u);
}

TEST_F(ViewMouseTest, TheReportModeIgnoresClicks)
{
    storeFour();
    // Mode 3 is set after the layout, so the click meets a real event and still selects nothing.
    vert().setDisplayMode(3);
    click("A");
    EXPECT_EQ(selection().getCount(), 0u);
}

// In the list a Ctrl+double click belongs to the one selected event; with two selected it opens
// the event under the pointer.
TEST_F(ViewMouseTest, ACtrlDoubleClickInTheListOpensNoDialogWhileOneEventIsSelected)
{
    storeFour();
    click("C");
    CfgVars::actView = 3;
    const EventLayoutPos b = shown("B").pos;
    vert().onLButtonDblClk(MK_LBUTTON | MK_CONTROL, b.xStart + 5, b.y + 2);
    EXPECT_EQ(dialogsOpened, 0);
    // Added directly to the selection, because a click would go through the mouse handling under
    // test.
    selection().add(&shown("D"));
    vert().onLButtonDblClk(MK_LBUTTON | MK_CONTROL, b.xStart + 5, b.y + 2);
    EXPECT_EQ(dialogsOpened, 1);
}

TEST_F(ViewMouseTest, ADoubleClickOnADayStartsANewEventThere)
{
    storeFour();
    // 12 March has no events, so the double click can only mean the day.
    vert().onLButtonDblClk(MK_LBUTTON, 700, rowOf(CDate(12, 3, 2025)) + 2);
    EXPECT_EQ(dialogsOpened, 1);
    EXPECT_TRUE(entryIsNewEvent);
    EXPECT_EQ(entryPresetDate, CDate(12, 3, 2025));

    const EventLayoutPos c = shown("C").pos;
    vert().onLButtonDblClk(MK_LBUTTON, c.xStart + 5, c.y + 2);
    EXPECT_EQ(dialogsOpened, 2);
    // The dialog is given the stored event behind the display record, not the record itself, which
    // is just a copy for drawing.
    EXPECT_EQ(entryStoredEvent, shown("C").serDef);
}

}  // namespace

namespace {

TEST_F(ViewMouseTest, ADoubleClickOnThe29FebruaryOfACommonYearExplainsTheRow)
{
    // Set before the events are laid out, because the additional row shifts the rows of all later
    // days.
    CfgVars::doAlwaysShow29Feb = true;
    storeFour();
    int extraRowY = -1;
    // The row belongs to no date of 2025, so its position cannot be asked for by date. The loop
    // tries each pixel between 28 February and 1 March until the hit test reports the additional
    // row; -1 means that none was found.
    for (int y = rowOf(CDate(28, 2, 2025)) + 1; y < rowOf(CDate(1, 3, 2025)) && extraRowY < 0; ++y) {
        bool isExtraRow = false;
        bool isHeadingRow = false;
        vert().hitTestY(y, isExtraRow, isHeadingRow);
        if (isExtraRow)
            extraRowY = y;
    }
    ASSERT_GE(extraRowY, 0);
    vert().onLButtonDblClk(MK_LBUTTON, 700, extraRowY);
    EXPECT_EQ(dialogsOpened, 0);
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(state.boxes.shown()[0].title,
              "   Termineingabe am 29. Februar eines Nicht-Schaltjahres nicht möglich"_w1252);
    EXPECT_TRUE(state.boxes.shown()[0].text.starts_with("Das Jahr 2025 ist kein Schaltjahr!"));
}

// A calendar controller that records the font, spacing and gap steps asked of it.
class StepRecordingVert final : public ViewVert {
public:
    using ViewVert::ViewVert;

    void changeFontSize(int i_step) override { steps.push_back("font " + std::to_string(i_step)); }
    void changeLineSpacing(int i_step) override { steps.push_back("spacing " + std::to_string(i_step)); }
    void changeEventGap(int i_step) override { steps.push_back("gap " + std::to_string(i_step)); }

    // One list for all three kinds of step, so a test sees their order as well as their sizes.
    std::vector<std::string> steps;
};

class ViewWheelAndGestureTest : public ::testing::Test {
protected:
    ViewStateGuard state;
    RestoreOnExit<int> accum{mouseWheelAccum};
    FakeViewHooks hooks;
    FakeFwViewIfc view;
    SharedViewObjects shared;
    // Built on the view and after the shared objects, and so destroyed before both.
    StepRecordingVert vert{view};
    ScopedViewsReady ready;
};

TEST_F(ViewWheelAndGestureTest, TheFirstCtrlWheelNotchIsGatheredAndTheSecondGrowsTheFont)
{
    mouseWheelAccum = 0;
    vert.onMouseWheel(120, 0, 0);
    EXPECT_TRUE(vert.steps.empty());
    vert.onKeyDown(VK_CONTROL, 1, MK_CONTROL);
    vert.onMouseWheel(120, 0, 0);
    EXPECT_TRUE(vert.steps.empty());
    // The plain notch before Ctrl was pressed is not included, otherwise this would be 240.
    EXPECT_EQ(mouseWheelAccum, 120);
    vert.onMouseWheel(120, 0, 0);
    // Two notches of 120 make one step, and the sum starts again from 0.
    EXPECT_EQ(vert.steps, std::vector<std::string>{"font 1"});
    EXPECT_EQ(mouseWheelAccum, 0);

    // Shift gathers four times as fast; at most three steps at once.
    vert.onKeyDown(VK_SHIFT, 1, MK_CONTROL | MK_SHIFT);
    vert.onMouseWheel(-120, 0, 0);
    vert.onMouseWheel(-120, 0, 0);
    // Checks the latest step alone and leaves open what the first of the two notches did.
    EXPECT_EQ(vert.steps.back(), "font -3");
}

TEST_F(ViewWheelAndGestureTest, APinchChangesTheFontOrWithAModifierTheSpacingOrTheGap)
{
    EXPECT_TRUE(vert.onZoomGesture(0, 0, 2));
    vert.onKeyDown(VK_SHIFT, 1, MK_SHIFT);
    EXPECT_TRUE(vert.onZoomGesture(0, 0, 5));
    vert.onKeyUp(VK_SHIFT, 1, 0);
    vert.onKeyDown(VK_CONTROL, 1, MK_CONTROL);
    // A distance of one is too short for a step of the gap.
    EXPECT_TRUE(vert.onZoomGesture(0, 0, -1));
    EXPECT_TRUE(vert.onZoomGesture(0, 0, -2));
    vert.onKeyDown(VK_SHIFT, 1, MK_CONTROL | MK_SHIFT);
    EXPECT_TRUE(vert.onZoomGesture(0, 0, 3));
    // Five gestures, four steps. The font takes the distance 2 as it is, the spacing turns 5 into
    // a single step, and the gap makes 0 of -1 and -1 of -2. With Ctrl and Shift held together the
    // pinch is accepted but changes nothing.
    EXPECT_EQ(vert.steps, (std::vector<std::string>{"font 2", "spacing 1", "gap 0", "gap -1"}));
}

TEST_F(ViewWheelAndGestureTest, ASidewaysPanScrollsTheViewWithTheFinger)
{
    // Gives the view an area large enough to be scrolled.
    view.total = {3000, 3000};
    // The move is 50 pixels sideways and 10 down, so the sideways part decides and one horizontal
    // scroll follows.
    EXPECT_TRUE(vert.onPanGesture(0, 0, -50, 10));
    ASSERT_EQ(view.hScrolls.size(), 1u);
    EXPECT_EQ(view.hScrolls[0].code, SB_THUMBPOSITION);
    EXPECT_TRUE(lastPanGesture.isValid);
    // The gesture is remembered as the last one, while the busy mark has to be off again when the
    // call returns.
    EXPECT_FALSE(isPanGestureBusy);
}

}  // namespace

