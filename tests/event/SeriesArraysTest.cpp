/*
 * Tests functions that work on a whole array of series definitions: finding the earliest next
 * occurrence among them, storing their last occurrences and resetting layout slots. The last
 * occurrences are stored before the search, which is why the helper earliest does both steps in
 * that order. Display period, month-end setting and the array of layout slots are globals, so each
 * test starts from the values the fixture gives them or sets its own.
 */
#include "event/SeriesArrays.h"

#include "EventTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SeriesArrays : public ::testing::Test {
protected:
    SeriesArrays()
    {
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
        displayPeriodStart = CDate(1, 1, 2025);
        displayPeriodEnd = CDate(31, 12, 2025);
    }

    // Returns occurrence number i_nth, counted from 0, among those on the earliest date from
    // i_from on; o_moreEqual tells whether another follows on that date. The definitions are
    // changed, since their last occurrences are written first, and the hit's serDef points into
    // io_defs, so the vector must outlive the hit. Note that the first call takes the number of
    // elements and the second the last index.
    SubEventHit earliest(std::vector<Event>& io_defs, const CDate& i_from, int i_nth, bool& o_moreEqual)
    {
        setLastSubEventDatesOfArray(io_defs.data(), static_cast<int>(io_defs.size()), displayPeriodEnd.getYear());
        return findEarliestNextSubEvent(io_defs.data(), static_cast<int>(io_defs.size()) - 1, i_from,
                                        displayPeriodEnd, i_nth, o_moreEqual);
    }

    EventGlobalsGuard globals;
};

}  // namespace

// Occurrences of several series on one date come one after the other, in array order.
TEST_F(SeriesArrays, EarliestNextOccurrenceWithEqualDates)
{
    std::vector<Event> defs{makeSeriesDef(CDate(6, 1, 2025), DATE_UNIT_WEEK, 1),
                            makeSeriesDef(CDate(13, 1, 2025), DATE_UNIT_MONTH, 1),
                            makeSeriesDef(CDate(15, 1, 2025), DATE_UNIT_DAY, 1)};
    bool moreEqual = false;
    // The weekly series falls on 6, 13 and 20 January and the monthly one begins on the 13th. From
    // the 10th both meet on the 13th: number 0 is the weekly one, number 1 the monthly one, and
    // then none is left.
    SubEventHit hit = earliest(defs, CDate(10, 1, 2025), 0, moreEqual);
    EXPECT_EQ(hit.start, CDate(13, 1, 2025));
    EXPECT_EQ(hit.end, CDate(13, 1, 2025));
    EXPECT_EQ(hit.serDef, &defs[0]);
    EXPECT_TRUE(moreEqual);
    hit = earliest(defs, CDate(10, 1, 2025), 1, moreEqual);
    EXPECT_EQ(hit.start, CDate(13, 1, 2025));
    EXPECT_EQ(hit.serDef, &defs[1]);
    EXPECT_FALSE(moreEqual);

    hit = earliest(defs, CDate(14, 1, 2025), 0, moreEqual);
    EXPECT_EQ(hit.start, CDate(15, 1, 2025));
    EXPECT_EQ(hit.serDef, &defs[2]);
    EXPECT_FALSE(moreEqual);

    // Definitions that begin in a year after the limit's end the scan.
    std::vector<Event> later{makeSeriesDef(CDate(1, 1, 2030), DATE_UNIT_DAY, 1)};
    hit = earliest(later, CDate(1, 1, 2030), 0, moreEqual);
    EXPECT_TRUE(hit.start.isNullDate());
    EXPECT_TRUE(hit.end.isNullDate());
    // A search without a hit gives null dates and the address of emptyEvent, not a null pointer.
    EXPECT_EQ(hit.serDef, &emptyEvent);
    EXPECT_FALSE(moreEqual);
}

// On the period's first day a multi-day occurrence that began earlier starts there and ends where
// it really ends; one that begins on that day keeps its whole span.
TEST_F(SeriesArrays, MultiDayOccurrencesOnThePeriodsFirstDay)
{
    displayPeriodStart = CDate(1, 1, 2026);
    displayPeriodEnd = CDate(31, 12, 2026);
    struct Case {
        Event def;
        CDate periodStart;
        CDate end;
    };
    // An occurrence keeps the length of its definition. The series from 30 November to 2 December
    // comes again from 30 December to 1 January, so one day of it lies in the period. In the last
    // row February lacks a 31st: the occurrence moves to the 28th and ends two days later, on 2
    // March.
    const std::vector<Case> cases{
        {makeSeriesDef(CDate(30, 12, 2025), DATE_UNIT_WEEK, 1, CDate(3, 1, 2026)), {1, 1, 2026}, {3, 1, 2026}},
        {makeSeriesDef(CDate(29, 12, 2025), DATE_UNIT_DAY, 4, CDate(1, 1, 2026)), {1, 1, 2026}, {1, 1, 2026}},
        {makeSeriesDef(CDate(30, 11, 2025), DATE_UNIT_MONTH, 1, CDate(2, 12, 2025)), {1, 1, 2026}, {1, 1, 2026}},
        {makeSeriesDef(CDate(1, 11, 2025), DATE_UNIT_MONTH, 1, CDate(3, 11, 2025)), {1, 1, 2026}, {3, 1, 2026}},
        {makeSeriesDef(CDate(1, 1, 2024), DATE_UNIT_YEAR, 1, CDate(2, 1, 2024)), {1, 1, 2026}, {2, 1, 2026}},
        {makeSeriesDef(CDate(31, 1, 2026), DATE_UNIT_MONTH, 1, CDate(2, 2, 2026)), {1, 3, 2026}, {2, 3, 2026}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(showDate(c.def.startDate) + " - " + showDate(c.def.endDate));
        displayPeriodStart = c.periodStart;
        std::vector<Event> defs{c.def};
        // Starts as true, so the check for false proves that the call has written it.
        bool moreEqual = true;
        const SubEventHit hit = earliest(defs, c.periodStart, 0, moreEqual);
        EXPECT_EQ(hit.start, c.periodStart);
        EXPECT_EQ(hit.end, c.end);
        EXPECT_EQ(hit.serDef, &defs[0]);
        EXPECT_FALSE(moreEqual);
    }
}

TEST_F(SeriesArrays, LastOccurrencesAndLayoutSlots)
{
    std::vector<Event> defs{withTimes(makeSeriesDef(CDate(1, 12, 2025), DATE_UNIT_WEEK, 1, CDate(2, 12, 2025)), 3),
                            makeSeriesDef(CDate(5, 5, 2025), DATE_UNIT_YEAR, 1)};
    setLastSubEventDatesOfArray(defs.data(), 2, 2025);
    // Three weekly occurrences begin on 1, 8 and 15 December, and the last one ends a day after
    // its start.
    EXPECT_EQ(defs[0].lastSubEventStart, CDate(15, 12, 2025));
    EXPECT_EQ(defs[0].lastSubEventEnd, CDate(16, 12, 2025));
    EXPECT_EQ(defs[1].lastSubEventStart, CDate(5, 5, 2025));
    EXPECT_EQ(defs[1].lastSubEventEnd, CDate(5, 5, 2025));

    serEvtArray.allocate(2);
    serEvtArray[0].layoutSlot = 4;
    serEvtArray[1].layoutSlot = 5;
    lastSerEvtIdx = 1;
    // The argument is a number of records: 1 resets the first and leaves the second. The 10
    // further down is more than the two in use and resets the second as well.
    resetLayoutSlotsOfArray(1);
    EXPECT_EQ(serEvtArray[0].layoutSlot, -1);
    EXPECT_EQ(serEvtArray[1].layoutSlot, 5);
    resetLayoutSlotsOfArray(10);
    EXPECT_EQ(serEvtArray[1].layoutSlot, -1);
}
