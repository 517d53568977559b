/*
 * Checks which rectangles the controllers of the calendar view (vert) and the list view (list) ask
 * to have repainted for events, pastes and selections. The main view of the fixture records each
 * rectangle in invalidatedRects and counts requests for the whole view in wholeInvalidations, and
 * the tests read both. Records pile up, so a test clears the rectangles before its next step. The
 * first test pins the conversion from document to client coordinates with plain numbers; the later
 * ones build their expectations with clientRect, which takes left, right, top and bottom in
 * document coordinates.
 */
#include "ControllerFixture.h"
#include "event/Event.h"
#include "event/SelEvtList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The clipboard list is shared by all tests, so the destructor empties it; otherwise copies from
// the paste test would widen the date range of a later one. The 4 in rowDiffRest is the reach of
// the band around a line, from 196 to 204 for a row at 200.
class InvalidationTest : public ControllerFixture {
protected:
    InvalidationTest() { CfgVars::rowDiffRest = 4; }
    ~InvalidationTest() override { clipboardEvtList.removeAll(); }

    // A normal appointment from i_start to i_end laid out at y 200 from x 130 to 220, its bar
    // reaching 300 in the rows below.
    static Event makeLaidOut(const CDate& i_start, const CDate& i_end)
    {
        Event event = makeDatedEvent(i_start, -1, "Urlaub");
        event.endDate = i_end;
        event.pos = {200, 130, 220, 300};
        return event;
    }
    std::vector<ViewRect>& rects() { return mainView.invalidatedRects; }
};

TEST_F(InvalidationTest, ADocumentRectangleBecomesAClientRectangleWithTheRowMarginsAndTheFont)
{
    // The arguments run left, right, top, bottom, whereas a ViewRect holds left, top, right,
    // bottom.
    vert.invalidateDocRect(130, 221, 197, 200);
    // 130 - 10 - 1, 197 - 3 - 100 - 1, 221 - 10 + 1, 200 + 3 + 14 - 100 + 2
    ASSERT_EQ(rects().size(), 1u);
    EXPECT_EQ(rects()[0], (ViewRect{119, 93, 212, 119}));
}

TEST_F(InvalidationTest, EachPartOfAnEventAreaWithAndWithoutWidening)
{
    struct Case {
        int part;
        bool widen;
        ViewRect expected;
    };
    // Unwidened, the right edge is one past the event's end, 220 + 1 = 221, and the top is the
    // row's 200 less the margin of 3. Widening moves only the left and right edges, by 2 each: 130
    // to 221 becomes 128 to 223.
    const Case cases[] = {
        {0, false, clientRect(130, 221, 197, 200)},
        {0, true, clientRect(128, 223, 197, 200)},
        // A text 90 pixels wide reaches 30 beyond its end.
        {1, false, clientRect(130, 251, 197, 200)},
        {1, true, clientRect(128, 253, 197, 200)},
        {2, false, clientRect(130, 1001, 197, 200)},
        {2, true, clientRect(128, 1003, 197, 200)},
        {3, false, clientRect(120, 1001, 197, 200)},
        {3, true, clientRect(118, 1003, 197, 200)},
        {4, false, clientRect(40, 1001, 197, 200)},
        {4, true, clientRect(38, 1003, 197, 200)},
        // The band around the line, by the extra pixels of a row; never widened.
        {5, false, clientRect(40, 1000, 196, 204)},
        {5, true, clientRect(40, 1000, 196, 204)},
        {6, false, clientRect(40, 121, 197, 202)},
        {6, true, clientRect(38, 123, 197, 202)},
        {9, false, clientRect(40, 121, 197, 202)},
    };
    // Start and end on the same day, so that each part gives exactly one rectangle.
    const Event event = makeLaidOut(CDate(10, 3, 2025), CDate(10, 3, 2025));
    for (const Case& c : cases) {
        rects().clear();
        vert.invalidateEventArea(event.pos, c.part, c.widen, &event);
        ASSERT_EQ(rects().size(), 1u) << "part " << c.part;
        EXPECT_EQ(rects()[0], c.expected) << "part " << c.part << (c.widen ? " widened" : "");
    }
    EXPECT_FALSE(vert.isFullRepaintExpected());
}

TEST_F(InvalidationTest, AMultiDayEventRepaintsItsFirstRowAndTheRowsItsBarCovers)
{
    // 30 March to 2 April: three days more and the heading row of April.
    const Event event = makeLaidOut(CDate(30, 3, 2025), CDate(2, 4, 2025));
    // The first rectangle ends at the event's own 220 + 1, the second at the bar's 300 + 1. The
    // second starts at the first row's y and covers four rows: 31 March, the heading of April, 1
    // April and 2 April.
    vert.invalidateEventArea(event.pos, 0, false, &event);
    const std::vector<ViewRect> calendar{clientRect(130, 221, 197, 200),
                                         clientRect(130, 301, 200, 200 + 4 * lineHeight)};
    EXPECT_EQ(rects(), calendar);

    // The list draws it on one row.
    rects().clear();
    CfgVars::actView = 3;
    list.invalidateEventArea(event.pos, 0, false, &event);
    EXPECT_EQ(rects(), std::vector<ViewRect>{clientRect(130, 221, 197, 200)});
}

TEST_F(InvalidationTest, AnEventThatIsNotLaidOutGivesAThinRectangleAtTheTopLeft)
{
    // Its position was never set, and the usual calculation for part 0 runs on coordinates of -1:
    // left -1, right -1 + 1 = 0, top -1 less the margin, bottom -1.
    const Event event = makeDatedEvent(CDate(10, 3, 2025), -1, "Arzt");
    vert.invalidateEventArea(event.pos, 0, false, &event);
    ASSERT_EQ(rects().size(), 1u);
    EXPECT_EQ(rects()[0], clientRect(-1, 0, -1 - topMargin, -1));
}

TEST_F(InvalidationTest, APasteRepaintsItsRowsOrTheWholeViewBeyondAMonth)
{
    clipboardEvtList.addCopy(makeDatedEvent(CDate(10, 3, 2025), -1, "A"));
    clipboardEvtList.addCopy(makeDatedEvent(CDate(12, 3, 2025), -1, "B"));
    // Only the y of the target is given. The clipboard spans 10 to 12 March, so three rows 20
    // pixels apart are repainted, including the one of 11 March, for which nothing was copied.
    vert.invalidatePasteRange({200, -1, -1, -1});
    const std::vector<ViewRect> rows{clientRect(118, 1003, 197, 200), clientRect(118, 1003, 217, 220),
                                     clientRect(118, 1003, 237, 240)};
    EXPECT_EQ(rects(), rows);
    EXPECT_EQ(mainView.wholeInvalidations, 0);

    rects().clear();
    clipboardEvtList.addCopy(makeDatedEvent(CDate(19, 4, 2025), -1, "C"));  // 40 days after the first
    // The whole view replaces the single rows, so no rectangle may be recorded besides it.
    vert.invalidatePasteRange({200, -1, -1, -1});
    EXPECT_TRUE(rects().empty());
    EXPECT_EQ(mainView.wholeInvalidations, 1);
}

TEST_F(InvalidationTest, TheSelectedEventsRepaintTheirUnionOrTheWholeViewForASeries)
{
    Event first = makeLaidOut(CDate(10, 3, 2025), CDate(10, 3, 2025));
    Event second = makeLaidOut(CDate(11, 3, 2025), CDate(11, 3, 2025));
    second.pos = {220, 125, 400, -1};
    vert.selection().add(&first);
    vert.selection().add(&second);
    // The union takes the smaller left, 125 - 2 = 123, the larger right, 400 + 2 = 402, the top of
    // the upper row, 200 - 3 = 197, and the y of the lower one, 220.
    EXPECT_TRUE(vert.invalidateSelectedEvents(false, false, true));
    EXPECT_EQ(rects(), std::vector<ViewRect>{clientRect(123, 402, 197, 220)});

    // With the series rule a selected series appointment repaints everything.
    rects().clear();
    Event series = makeLaidOut(CDate(12, 3, 2025), CDate(12, 3, 2025));
    series.evType = SERIAL_ETYPE;
    vert.selection().add(&series);
    // The first argument turns the series rule on. The result is false when the whole view was
    // invalidated instead of a rectangle; one series among the three selected events is enough for
    // that.
    EXPECT_FALSE(vert.invalidateSelectedEvents(true, false, false));
    EXPECT_TRUE(rects().empty());
    EXPECT_EQ(mainView.wholeInvalidations, 1);
    // The selection was given addresses of local events, so it is emptied before they go out of
    // scope. An empty selection then returns true even under the series rule.
    vert.selection().deselectAllAndClear();
    EXPECT_TRUE(vert.invalidateSelectedEvents(true, false, false));
}

TEST_F(InvalidationTest, AFullRepaintIsNeededForSpecialListsWithAllSelectedAndForShortListPeriods)
{
    // Both flags are globals that other tests read, so they are put back even if an assertion ends
    // this test early.
    const RestoreOnExit<bool, bool> flags{allShownSelected, isSearchResultListMode};
    SelEvtList none;
    displayPeriod = {CDate(1, 1, 2025), CDate(31, 12, 2025)};
    EXPECT_FALSE(vert.needsFullRepaint(none, true));
    isSearchResultListMode = true;
    allShownSelected = true;
    EXPECT_TRUE(vert.needsFullRepaint(none, true));
    isSearchResultListMode = false;

    CfgVars::actView = 3;
    // A common year is 364 days from its first to its last day: a short list.
    EXPECT_TRUE(list.needsFullRepaint(none, false));
    // The leap year has 365 days between its first and last day, one more than 2025, and is no
    // longer short. The limit thus lies between 364 and 365.
    displayPeriod = {CDate(1, 1, 2024), CDate(31, 12, 2024)};
    EXPECT_FALSE(list.needsFullRepaint(none, false));
    Event birthday = makeDatedEvent(CDate(5, 5, 2024), -1, "Anna");
    birthday.mainType = BIRTH_MTYPE;
    SelEvtList birthdays;
    birthdays.add(&birthday);
    // The period is still the long one of 2024, so the full repaint comes from the birthday in the
    // list passed in.
    EXPECT_TRUE(list.needsFullRepaint(birthdays, false));
    birthdays.deselectAllAndClear();
}

}  // namespace
