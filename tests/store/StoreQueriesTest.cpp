/*
 * Checks lookups over the displayed records: stepping to a shown neighbour, hit tests by
 * coordinates, day marks for multi-day events, and filters by kind. Each test stores events first
 * and then calls showPeriod, because the queries read dispEvtArray and the globals beside it.
 * Positions are written by hand afterwards, so expected hits follow from fixed numbers. Lookups
 * that find nothing return emptyEvent by reference, which is why misses compare addresses.
 */
#include "DisplayArrayTestSupport.h"
#include "settings/DisplayFont.h"
#include "store/ViewQueryState.h"
#include "store/ViewState.h"

#include <gtest/gtest.h>

namespace {

class StoreQueries : public DisplayArrayTest {
protected:
    StoreQueries()
    {
        displayFontHeight = 15;
        displayLineGap = 2;
        CfgVars::rowDiffRest = 3;
    }

    // Three events on 2, 3 and 4 March, laid out on rows 20, 40 and 60 from x 10 to 110, with view
    // indexes 0 to 2; the one of 3 March is hidden by the filter when i_hideMiddle.
    void layOutThree(bool i_hideMiddle)
    {
        for (int day = 2; day <= 4; ++day) {
            Event event = makeDatedEvent(CDate(day, 3, 2026), -1, "E" + std::to_string(day));
            event.isHidden = i_hideMiddle && day == 3;
            store(event);
        }
        showPeriod(CDate(1, 3, 2026), CDate(31, 3, 2026));
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            dispEvtArray[i].pos = {20 + 20 * i, 10, 110, -1};
            dispEvtArray[i].guiIdx = i;
        }
        firstDrawnDispIdx = 0;
        lastDrawnDispIdx = lastDispEvtIdx;
    }

    // Member initialisers run before the constructor body, so this takes the old values before 15,
    // 2 and 3 are assigned. The two drawn indexes are listed because layOutThree and the hit test
    // change them.
    RestoreOnExit<int, int, int, int, int> layout{displayFontHeight, displayLineGap, CfgVars::rowDiffRest,
                                                  firstDrawnDispIdx, lastDrawnDispIdx};
};

}  // namespace

TEST_F(StoreQueries, NextShownEventByViewIndexAndByDate)
{
    CfgVars::doShowHiddenAlso = false;
    layOutThree(true);
    // Direction 0 finds nothing. From index 0, direction 1 passes over the hidden E3 to E4, and
    // stepping beyond either end gives emptyEvent.
    EXPECT_EQ(&doc.findNextShownEvent(0, 0), &emptyEvent);
    EXPECT_EQ(doc.findNextShownEvent(0, 1).text, "E4");
    EXPECT_EQ(&doc.findNextShownEvent(2, 1), &emptyEvent);
    EXPECT_EQ(doc.findNextShownEvent(2, -1).text, "E2");
    EXPECT_EQ(&doc.findNextShownEvent(0, -1), &emptyEvent);

    // Backwards, the given date itself does not count: 2 March finds nothing although E2 lies on
    // it. Forwards it does count, so 4 March finds E4.
    EXPECT_EQ(doc.findShownEventNearDate(CDate(4, 3, 2026), -1).text, "E2");
    EXPECT_EQ(&doc.findShownEventNearDate(CDate(2, 3, 2026), -1), &emptyEvent);
    EXPECT_EQ(doc.findShownEventNearDate(CDate(4, 3, 2026), 1).text, "E4");
    EXPECT_EQ(doc.findShownEventNearDate(CDate(3, 3, 2026), 1).text, "E4");
}

TEST_F(StoreQueries, HitTestsAndTheirBands)
{
    layOutThree(false);
    // The cursor band of the record on row 40: 37 to 55, x 10 to 110.
    EXPECT_EQ(doc.getDisplayEventUnderCursor(10, 37).text, "E3");
    EXPECT_EQ(doc.getDisplayEventUnderCursor(110, 55).text, "E3");
    EXPECT_EQ(&doc.getDisplayEventUnderCursor(111, 45), &emptyEvent);
    // The bands leave a gap: 56 is past the bottom edge 55 of E3, and E4 on row 60 begins at 57.
    EXPECT_EQ(&doc.getDisplayEventUnderCursor(50, 56), &emptyEvent);
    EXPECT_EQ(doc.getDisplayEventUnderCursor(50, 57).text, "E4");

    // The row band of findEventAtPoint: 38 up to, not including, 57.
    EXPECT_EQ(doc.findDisplayEventAtPoint(50, 38).text, "E3");
    EXPECT_EQ(lastHitDispIdx, 1);
    EXPECT_EQ(doc.findDisplayEventAtPoint(50, 56).text, "E3");
    EXPECT_EQ(&doc.findDisplayEventAtPoint(50, 57), &emptyEvent);
    EXPECT_EQ(doc.findDisplayEventAtPoint(50, 58).text, "E4");
    EXPECT_EQ(&doc.findDisplayEventAtPoint(200, 40), &emptyEvent);
    // A miss resets the index to -1, so the earlier hit on index 1 does not linger.
    EXPECT_EQ(lastHitDispIdx, -1);
    // Outside the drawn records nothing is hit.
    firstDrawnDispIdx = 2;
    EXPECT_EQ(&doc.findDisplayEventAtPoint(50, 40), &emptyEvent);
    EXPECT_EQ(doc.findDisplayEventAtPoint(50, 60).text, "E4");
}

TEST_F(StoreQueries, MultiDayMarksStopAtTheYearsEnd)
{
    Event turn = makeDatedEvent(CDate(30, 12, 2025), -1, "Jahreswechsel");
    turn.endDate = CDate(3, 1, 2026);
    store(turn);
    store(makeDatedEvent(CDate(5, 12, 2025), -1, "eintägig"));
    CfgVars::actViewCateg = 1;
    CfgVars::doShowSpanDurations = true;
    // Filling with 1 first shows that showPeriod also clears stale marks. 30 December 2025 is day
    // 364; the January days 1 to 3 of the same event must stay 0, as must day 339, the one-day
    // event.
    multiDayMarks.fill(1);
    showPeriod(CDate(1, 12, 2025), CDate(31, 12, 2025));
    for (int day = 1; day < numMultiDayMarks; ++day)
        EXPECT_EQ(multiDayMarks[static_cast<std::size_t>(day)], day >= 364 && day <= 366 ? 1 : 0) << "day " << day;
}

TEST_F(StoreQueries, KindFiltersAndCounts)
{
    storeOneOfEachKind();
    showPeriod(CDate(1, 3, 2026), CDate(10, 3, 2026));
    const auto layOut = [] {
        for (int i = 0; i <= lastDispEvtIdx; ++i)
            dispEvtArray[i].pos.y = 5;
    };
    const auto laidOutTexts = [] {
        std::vector<std::string> texts;
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            if (dispEvtArray[i].pos.y != -1)
                texts.push_back(dispEvtArray[i].text);
        }
        return texts;
    };
    // A filter hides a record by setting pos.y to -1, so the layout is renewed before each one;
    // otherwise the records hidden earlier would stay out.
    layOut();
    doc.hideBirthdaysInDisplay();
    EXPECT_EQ(laidOutTexts(), (std::vector<std::string>{"Sport", "Arzt", "Sport"}));
    layOut();
    doc.hideNormalEventsInDisplay();
    EXPECT_EQ(laidOutTexts(), (std::vector<std::string>{"Sport", "Geburtstag", "Sport"}));
    layOut();
    doc.hideSerAppElemsInDisplay();
    // Hiding the series appointments takes the birthday out as well, leaving only the normal
    // event.
    EXPECT_EQ(laidOutTexts(), (std::vector<std::string>{"Arzt"}));

    doc.selectAllDisplayedEvents();
    EXPECT_EQ(view.selection.getCount(), 4U);
    // Four records are selected, but only the two Sport occurrences count as series appointments;
    // the birthday does not.
    EXPECT_EQ(doc.countSelectedSeriesAppointments(), 2);
}
