/*
 * Checks how weekly series from another time zone are expanded into occurrences on a Central
 * European computer, and which zones are gathered for an export. The fixture fixes the clock and
 * empties the store; each test then stores series definitions, and the expansion writes their
 * occurrences to a global array that the test reads by index. The zone data travels as text in the
 * definition, so the same series can be given a foreign rule, the local one or none.
 */
#include "DisplayArrayTestSupport.h"
#include "event/CentralEuropeZoneTest.h"
#include "store/ExportTimeZones.h"

#include <gtest/gtest.h>

namespace {

// A weekly series at 10:00 local time from Monday 2 March 2026, imported from a zone seven hours
// behind UTC that keeps no summer time.
class StoreTimeZones : public CentralEuropeZoneTest {
protected:
    // The two zone arguments are stored as they come. An empty i_tzData makes a series that names
    // a zone but brings no rule for it.
    Event makeImportedSeries(const std::string& i_tzid, const std::string& i_tzData)
    {
        Event def = makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Konferenz");
        def.hasTime = true;
        def.startTime = QorTime(10, 0);
        def.endTime = QorTime(11, 0);
        def.hasEnd = true;
        def.tzid = i_tzid;
        def.tzData = i_tzData;
        return def;
    }

    FakeClock clock{2026, 3, 5, 9, 30};
    platform::ScopedClock installedClock{clock};
    // Members are destroyed in reverse order: the document goes first, then the guard puts the
    // store back, then the export globals return, and the clock is released last.
    RestoreOnExit<std::map<std::string, TimeZoneRule>, int> exportState{exportTimeZones, exportTimeZoneSource};
    StoreStateGuard guard;
    DocBase doc;
};

}  // namespace

TEST_F(StoreTimeZones, OccurrencesKeepTheWallClockTimeOfTheirZone)
{
    store(makeImportedSeries("Mountain", europeanRuleText(-420, -420)));
    doc.setDisplayPeriod(CDate(1, 3, 2026), CDate(30, 4, 2026));
    doc.expandSeries(1, 3, 2026, 30, 4, 2026, 0);
    // Mondays from 2 March to 27 April 2026 are nine, so the last index is 8.
    ASSERT_EQ(lastSerAppElemIdx, 8);
    for (int i = 0; i <= lastSerAppElemIdx; ++i) {
        const Event& occurrence = serAppElemArray[i];
        // 10:00 in winter is 09:00 UTC, which is 02:00 in the series' zone. That zone does not
        // change its clock, so from 29 March the same moment is 11:00 local time.
        const bool summer = occurrence.startDate >= CDate(29, 3, 2026);
        EXPECT_EQ(occurrence.startTime.getMinutes(), (summer ? 11 : 10) * 60) << showDate(occurrence.startDate);
        EXPECT_EQ(occurrence.endTime.getMinutes(), (summer ? 12 : 11) * 60) << showDate(occurrence.startDate);
    }

    // A series of the local zone stays as it is.
    StoreStateGuard localGuard;
    store(makeImportedSeries("Local", europeanRuleText(60, 120)));
    doc.expandSeries(1, 3, 2026, 30, 4, 2026, 0);
    EXPECT_EQ(serAppElemArray[lastSerAppElemIdx].startTime.getMinutes(), 10 * 60);
}

// The walk finds a day's occurrences in the order of their definitions: a series begun earlier at
// a later hour must still follow, also where the settings keep a day's records in their order.
TEST_F(StoreTimeZones, ADaysOccurrencesOfZoneSeriesStandInTimeOrder)
{
    const RestoreOnExit<bool> byTime{CfgVars::sortInByTime};
    for (const bool sortInByTime : {false, true}) {
        SCOPED_TRACE(sortInByTime ? "sorted in by time" : "kept in their order");
        CfgVars::sortInByTime = sortInByTime;
        // Each pass needs an empty store, or the second would find the series of the first as
        // well.
        StoreStateGuard seriesGuard;
        store(makeImportedSeries("Mountain", europeanRuleText(-420, -420)));
        Event later = makeImportedSeries("Mountain", europeanRuleText(-420, -420));
        // The second series begins a week later but half an hour earlier in the day. Both occur on
        // 9 March, at 9:30 and 10:00, although the 10:00 series was stored first.
        later.startDate = later.endDate = later.serStartDate = CDate(9, 3, 2026);
        later.startTime = QorTime(9, 30);
        store(later);
        doc.setDisplayPeriod(CDate(1, 3, 2026), CDate(30, 4, 2026));
        doc.expandSeries(1, 3, 2026, 30, 4, 2026, 0);
        // Nine occurrences of the first series and eight of the second make 17.
        ASSERT_EQ(lastSerAppElemIdx, 16);
        for (int i = 1; i <= lastSerAppElemIdx; ++i) {
            const Event& before = serAppElemArray[i - 1];
            const Event& after = serAppElemArray[i];
            ASSERT_LE(before.startDate, after.startDate);
            if (before.startDate == after.startDate) {
                EXPECT_LT(before.startTime.getMinutes(), after.startTime.getMinutes()) << showDate(after.startDate);
            }
        }
    }
}

TEST_F(StoreTimeZones, ExportZonesOncePerIdAndOnlyWithARule)
{
    Event first = makeImportedSeries("Mountain", europeanRuleText(-420, -420));
    first.uid = "a";
    Event second = makeImportedSeries("Mountain", europeanRuleText(-420, -420));
    second.uid = "b";
    Event withoutRule = makeImportedSeries("Nowhere", "");
    store(first);
    store(second);
    store(withoutRule);
    // A leftover entry: the size of 1 below also shows that collecting starts from an empty map.
    exportTimeZones["old"] = TimeZoneRule();

    exportTimeZoneSource = 0;
    doc.collectTimeZonesForExport();
    ASSERT_EQ(exportTimeZones.size(), 1U);
    EXPECT_EQ(exportTimeZones.begin()->first, "Mountain");
    EXPECT_EQ(exportTimeZones.begin()->second.stdTzOffsetMin, -420);

    // Only the selected display records count.
    exportTimeZoneSource = 1;
    // Nothing is selected here, so even the zone found by the first call has to go.
    doc.collectTimeZonesForExport();
    EXPECT_TRUE(exportTimeZones.empty());
}
