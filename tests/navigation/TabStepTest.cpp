/*
 * Checks the step from a marked event or day to the next shown event, forwards and backwards. The
 * fixture lays out four events sorted by date; a test sets the selection or the document's day,
 * calls tabToEvent and reads the selection, the dates and the scroll calls.
 */
#include "NavigationFixture.h"

#include "event/Event.h"
#include "event/SelEvtList.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Shown events on 5.3. (two), 9.3. and 20.3., laid out at the y given.
class TabStepTest : public NavigationFixture {
protected:
    TabStepTest()
    {
        const CDate days[] = {CDate(5, 3, 2025), CDate(5, 3, 2025), CDate(9, 3, 2025), CDate(20, 3, 2025)};
        const int ys[] = {100, 120, 200, 560};
        // lastDispEvtIdx below is the last valid index, so it must stay one less than this size.
        dispEvtArray.allocate(4);
        for (int i = 0; i < 4; ++i) {
            dispEvtArray[i] = makeDatedEvent(days[i], 600, "Termin " + std::to_string(i));
            dispEvtArray[i].guiIdx = i;
            dispEvtArray[i].pos = {ys[i], 150, 300, -1};
        }
        lastDispEvtIdx = 3;
    }

    // Gives -1 unless exactly one event is selected, so a leftover selection fails the check.
    int selectedIndex()
    {
        SelEvtList& selection = vert.selection();
        if (selection.getCount() != 1)
            return -1;
        return selection.getFirst().guiIdx;
    }
};

TEST_F(TabStepTest, FromAnEventOrADayToTheNextShownEvent)
{
    struct Case {
        int fromEvent;  // -1: from the day
        CDate fromDay;
        int direction;
        int to;
    };
    // Forwards the starting day itself counts: 5.3. leads to its first event, 0. Backwards it does
    // not: from 9.3. the step skips event 2 and takes the later one of 5.3., event 1.
    const Case cases[] = {
        {0, nullDate, +1, 1},
        {2, nullDate, -1, 1},
        {-1, CDate(6, 3, 2025), +1, 2},
        {-1, CDate(5, 3, 2025), +1, 0},
        {-1, CDate(9, 3, 2025), -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fromEvent) + " " + c.fromDay.getDateCStr(4));
        vert.clearSelectionState();
        doc().curDate = c.fromDay;
        doc().markedDate = nullDate;
        if (c.fromEvent >= 0)
            vert.selection().add(&dispEvtArray[c.fromEvent]);
        nav().tabToEvent(c.direction);
        EXPECT_EQ(selectedIndex(), c.to);
        EXPECT_EQ(doc().curDate, dispEvtArray[c.to].startDate);
        EXPECT_EQ(pane.selected, dispEvtArray[c.to].startDate);
    }
    EXPECT_TRUE(state.boxes.shown().empty());
}

TEST_F(TabStepTest, TwoStartsGiveTheHintAndNothingElse)
{
    CfgVars::doShowTabHint = true;
    vert.selection().add(&dispEvtArray[0]);
    vert.selection().add(&dispEvtArray[2]);
    nav().tabToEvent(+1);
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(vert.selection().getCount(), 2u);

    vert.clearSelectionState();
    doc().curDate = CDate(1, 3, 2025);
    doc().markedDate = CDate(3, 3, 2025);
    CfgVars::doShowTabHint = false;
    nav().tabToEvent(+1);
    // Still the one box from before: with the hint off none is added.
    EXPECT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_EQ(vert.selection().getCount(), 0u);
}

TEST_F(TabStepTest, AnEventBelowSevenEighthsOfTheViewScrollsThreeQuartersUp)
{
    // The client area is 600 high: lines of 20 put the mark at 525 and a step of 22 lines.
    vert.selection().add(&dispEvtArray[1]);
    nav().tabToEvent(+1);
    EXPECT_TRUE(takeScrolls().empty()) << "200 lies well inside";
    nav().tabToEvent(+1);
    const std::vector<FakeFwViewIfc::ScrollCall> scrolls = takeScrolls();
    // 560 is below the mark of 600 * 7 / 8 = 525; three quarters are 450, or 22 whole lines of 20.
    EXPECT_EQ(scrolls.size(), 22u);
    EXPECT_EQ(scrolls.front().code, SB_LINEDOWN);
}

}  // namespace
