/*
 * Checks how the holiday scan and the summer time scan walk forward through the calendar. Each
 * call gives the next day up to an end date and moves a cursor held in globals, so the order of
 * calls in a test is part of what it checks; a null date means that nothing is left up to that
 * end. The fixture sets those globals, the current document, the region settings and the clock
 * before a test. Expected holidays are fixed dates or come from a HolidayTable built apart from
 * the document's own.
 */
#include "store/HolidayScans.h"

#include "common/FakeClock.h"
#include "datetime/ExportScanDates.h"
#include "datetime/HolidayTable.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char* storeText(int i_num)
{
    return theStringMgr().getStr(i_num);
}

// The name is a std::string, so the defaulted comparison compares characters even where the value
// came from a C string such as storeText() returns.
struct FoundDay {
    CDate date;
    int dayOfYear = 0;
    std::string name;
    friend bool operator==(const FoundDay&, const FoundDay&) = default;
};

void PrintTo(const FoundDay& i_day, std::ostream* o_out)
{
    *o_out << i_day.date.getDay() << "." << i_day.date.getMonth() << "." << i_day.date.getYear() << " #"
           << i_day.dayOfYear << " " << i_day.name;
}

// A document made current, the scan positions of a fresh run, and a clock in 2024; everything
// is put back afterwards.
class HolidayScans : public ::testing::Test {
protected:
    // The old values are read in the initializer list, before the body overwrites the globals they
    // come from.
    HolidayScans()
        : savedDoc(curDocBase), savedRegion(CfgVars::region), savedSummerRegion(CfgVars::summerTimeRegionType),
          savedExportStart(exportPeriodStart), installed(clock)
    {
        CfgVars::region = 0;
        CfgVars::summerTimeRegionType = 1;
        curDocBase = &doc;
        // Both scans start from null positions with no restart pending, so a test does not go on
        // from where the previous one stopped.
        holidayScanStart = nullDate;
        holidayScanCursor = nullDate;
        holidayScanRestart = false;
        dstScanCursor = nullDate;
        dstScanRestart = false;
        exportPeriodStart = nullDate;
    }
    ~HolidayScans() override
    {
        // The body runs before the members are destroyed, so curDocBase no longer points at doc
        // when doc goes away.
        curDocBase = savedDoc;
        CfgVars::region = savedRegion;
        CfgVars::summerTimeRegionType = savedSummerRegion;
        exportPeriodStart = savedExportStart;
    }

    // Not a plain query: the call moves the shared cursor, so asking twice with the same end gives
    // two different days.
    static FoundDay nextHoliday(const CDate& i_end, bool i_keepPastYears = true)
    {
        const NextHolidayInfo info = getNextHoliday(i_end, i_keepPastYears);
        return {info.date, info.dayOfYear, info.name};
    }

    // Asks again and again up to i_end, as an export does for one event.
    static void collectHolidaysUpTo(const CDate& i_end, std::vector<FoundDay>& io_found)
    {
        // Ends at the first null date. The loop relies on each found day moving the cursor; a scan
        // that stood still would not end.
        for (FoundDay day = nextHoliday(i_end); !day.date.isNullDate(); day = nextHoliday(i_end))
            io_found.push_back(day);
    }

    // The holidays of the years as their own tables give them, in date order.
    static std::vector<FoundDay> holidaysOfYears(int i_firstYear, int i_lastYear)
    {
        std::vector<FoundDay> days;
        // A table of its own, so the expected days do not depend on the year the document's table
        // holds.
        HolidayTable table;
        for (int year = i_firstYear; year <= i_lastYear; ++year) {
            table.buildForYear(year);
            // Day numbers count from 1, up to 365 or 366. Day 43 of 2024 becomes 12 February, as
            // 31 + 12 = 43.
            for (int i = 1; i <= getNumDaysInYearOf(year); ++i) {
                if (table.isHoliday(i)) {
                    CDate date;
                    date.setFromDayOfYear(i, year);
                    days.push_back({date, i, table.getName(i)});
                }
            }
        }
        return days;
    }

    DocBase doc;

private:
    DocBase* savedDoc;
    int savedRegion;
    int savedSummerRegion;
    CDate savedExportStart;
    // Gives the scans the year they take as the present one, 2024. It must stand before installed,
    // which is built from it and destroyed before it.
    FakeClock clock{2024, 6, 15};
    platform::ScopedClock installed;
};

// What nextHoliday() gives when no holiday is left up to the end asked for.
const FoundDay none{nullDate, 0, ""};

}  // namespace

TEST_F(HolidayScans, FirstHolidaysOfAYear)
{
    resetHolidayScanCursor();
    setHolidayScanStart(CDate(1, 1, 2024));
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2024)), (FoundDay{CDate(1, 1, 2024), 1, storeText(648)}));
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2024)), (FoundDay{CDate(6, 1, 2024), 6, storeText(649)}));
    // The next holiday is 12 February, beyond this end. The empty answer must not use it up: the
    // next call with a later end still finds it.
    EXPECT_EQ(nextHoliday(CDate(10, 1, 2024)), none);
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2024)), (FoundDay{CDate(12, 2, 2024), 43, storeText(661)}));
    // An end before the cursor returns nothing at once.
    EXPECT_EQ(nextHoliday(CDate(1, 1, 2024)), none);
}

// An export asks up to each event's date in turn and gets every holiday of two years once,
// each named from the table of its own year.
TEST_F(HolidayScans, PassOverTwoYearsReturnsEveryHolidayOnce)
{
    // The document's table starts on 2024, so the pass has to change it to 2025 on its own way
    // over New Year.
    doc.ensureHolidayYear(2024);
    resetHolidayScanCursor();
    setHolidayScanStart(CDate(1, 1, 2024));
    std::vector<FoundDay> found;
    // Steps of 9 days from 5 January 2024 make the last event 25 December 2025 (80 steps, 720
    // days), so the call after the loop collects what is left of that year.
    for (CDate event(5, 1, 2024); event <= CDate(31, 12, 2025); event.addDays(9))
        collectHolidaysUpTo(event, found);
    collectHolidaysUpTo(CDate(31, 12, 2025), found);

    EXPECT_EQ(found, holidaysOfYears(2024, 2025));
    // Fixed counts, so the test also fails if the scan and the table both lose the same holiday.
    EXPECT_EQ(found.size(), 29u + 30u);
    // Day 62 is 31 + 28 + 3. The same text stands at day 43 in 2024, so a name looked up in the
    // table of the wrong year would show here.
    const FoundDay carnivalMonday2025{CDate(3, 3, 2025), 62, storeText(661)};
    EXPECT_NE(std::find(found.begin(), found.end(), carnivalMonday2025), found.end());
    EXPECT_EQ(doc.getHolidayTable().getYear(), 2025);
}

TEST_F(HolidayScans, PassAcrossNewYear)
{
    resetHolidayScanCursor();
    setHolidayScanStart(CDate(21, 12, 2024));
    std::vector<FoundDay> found;
    collectHolidaysUpTo(CDate(10, 1, 2025), found);
    std::vector<CDate> dates;
    for (const FoundDay& day : found)
        dates.push_back(day.date);
    EXPECT_EQ(dates, (std::vector<CDate>{CDate(22, 12, 2024), CDate(24, 12, 2024), CDate(25, 12, 2024),
                                         CDate(26, 12, 2024), CDate(31, 12, 2024), CDate(1, 1, 2025),
                                         CDate(6, 1, 2025)}));
}

TEST_F(HolidayScans, WithoutPastYearsThePassBeginsInThisYear)
{
    // The start lies in 2021 and the clock in 2024, so the scan skips to 1 January 2024. The
    // second call must go on from there and not jump back to it.
    resetHolidayScanCursor();
    setHolidayScanStart(CDate(1, 3, 2021));
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2024), false).date, CDate(1, 1, 2024));
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2024), false).date, CDate(6, 1, 2024));
}

// A new scan start without a restart still begins on the start day itself.
TEST_F(HolidayScans, NewStartWithoutRestartBeginsOnTheStartDay)
{
    resetHolidayScanCursor();
    setHolidayScanStart(CDate(1, 1, 2024));
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2024)).date, CDate(1, 1, 2024));
    // The cursor still stands in January 2024 here. Without taking over the new start, the next
    // answer would be 6 January 2024.
    setHolidayScanStart(CDate(6, 1, 2025));
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2025)).date, CDate(6, 1, 2025));
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2025)).date, CDate(14, 2, 2025));
}

TEST_F(HolidayScans, WithoutDocumentNoHolidayIsFound)
{
    curDocBase = nullptr;
    resetHolidayScanCursor();
    setHolidayScanStart(CDate(1, 1, 2024));
    EXPECT_EQ(nextHoliday(CDate(31, 12, 2024)), none);
}

TEST_F(HolidayScans, SummerTimeSwitchDaysOfEuropeAndTheUsa)
{
    struct Case {
        int regionType;
        CDate start;
        CDate end;
        int endText;
    };
    // Type 1 switches on the last Sundays of March and October, type 2 on the second Sunday of
    // March and the first of November. The start text is the same for both, the end text differs.
    for (const Case& c : {Case{1, CDate(31, 3, 2024), CDate(27, 10, 2024), 242},
                          Case{2, CDate(10, 3, 2024), CDate(3, 11, 2024), 243}}) {
        SCOPED_TRACE(c.regionType);
        CfgVars::summerTimeRegionType = c.regionType;
        exportPeriodStart = CDate(1, 1, 2024);
        setHolidayScanStart(CDate(1, 1, 2024));
        resetHolidayScanCursor();
        // One end date covers both switches of the year, so three equal calls give the start (kind
        // 1), the end (kind 2) and then nothing (kind 0).
        NextSummerTimeSwitchInfo info = getNextSummerTimeSwitch(CDate(31, 12, 2024), true);
        EXPECT_EQ(info.date, c.start);
        EXPECT_EQ(info.kind, 1);
        EXPECT_EQ(info.text, storeText(241));
        info = getNextSummerTimeSwitch(CDate(31, 12, 2024), true);
        EXPECT_EQ(info.date, c.end);
        EXPECT_EQ(info.kind, 2);
        EXPECT_EQ(info.text, storeText(c.endText));
        info = getNextSummerTimeSwitch(CDate(31, 12, 2024), true);
        EXPECT_EQ(info.date, nullDate);
        EXPECT_EQ(info.kind, 0);
        EXPECT_EQ(info.text, "");
    }
}

// Event by event across the autumn switch, New Year and the spring switch, with the export
// period starting after the holiday scan start.
TEST_F(HolidayScans, SummerTimePassAcrossNewYear)
{
    setHolidayScanStart(CDate(1, 1, 2024));
    // One day after the autumn switch of 27 October 2024, which must therefore be left out
    // although the holiday scan start lies before it.
    exportPeriodStart = CDate(28, 10, 2024);
    resetHolidayScanCursor();
    std::vector<CDate> found;
    // 29 March is the day before the spring switch and 30 March comes twice: the switch appears
    // from its own day on, and only once for two events on that day.
    for (const CDate event : {CDate(27, 10, 2024), CDate(31, 12, 2024), CDate(29, 3, 2025), CDate(30, 3, 2025),
                              CDate(30, 3, 2025), CDate(26, 10, 2025), CDate(31, 12, 2025)}) {
        for (NextSummerTimeSwitchInfo info = getNextSummerTimeSwitch(event, true); !info.date.isNullDate();
             info = getNextSummerTimeSwitch(event, true))
            found.push_back(info.date);
    }
    EXPECT_EQ(found, (std::vector<CDate>{CDate(30, 3, 2025), CDate(26, 10, 2025)}));
}

TEST_F(HolidayScans, SummerTimeScanWithoutDocumentOrRegion)
{
    curDocBase = nullptr;
    resetHolidayScanCursor();
    setHolidayScanStart(CDate(1, 1, 2023));
    // Without a document the scan still finds the date but gives neither kind nor text.
    NextSummerTimeSwitchInfo info = getNextSummerTimeSwitch(CDate(31, 12, 2024), false);
    EXPECT_EQ(info.date, CDate(31, 3, 2024));  // this year's first
    EXPECT_EQ(info.kind, 0);
    EXPECT_EQ(info.text, "");

    curDocBase = &doc;
    // Region type 0 has no switch days, even with a document present.
    CfgVars::summerTimeRegionType = 0;
    resetHolidayScanCursor();
    EXPECT_EQ(getNextSummerTimeSwitch(CDate(31, 12, 2024), true).date, nullDate);
    EXPECT_STREQ(getSummerTimeEndText(), "");
}

TEST_F(HolidayScans, ResetAndClearTheTextExportsSwitchDate)
{
    txtExportLastSwitchDate = CDate(31, 3, 2024);
    clearTxtExportLastSwitchDate();
    EXPECT_TRUE(txtExportLastSwitchDate.isAllZero());
    // Set again because the call above has cleared it; the reset must clear it by itself.
    txtExportLastSwitchDate = CDate(31, 3, 2024);
    holidayScanCursor = CDate(1, 4, 2024);
    dstScanCursor = CDate(1, 4, 2024);
    resetHolidayScanCursor();
    EXPECT_TRUE(txtExportLastSwitchDate.isAllZero());
    EXPECT_TRUE(holidayScanCursor.isAllZero());
    EXPECT_TRUE(dstScanCursor.isAllZero());
    // The fixture left both flags false, so the reset has set them.
    EXPECT_TRUE(holidayScanRestart);
    EXPECT_TRUE(dstScanRestart);
}

TEST(HolidayScanDates, LaterDate)
{
    // Each pair would come out wrong if the day were compared before the month, or the month
    // before the year.
    EXPECT_EQ(getLaterDate(CDate(1, 2, 2024), CDate(31, 1, 2024)), CDate(1, 2, 2024));
    EXPECT_EQ(getLaterDate(CDate(31, 12, 2023), CDate(1, 1, 2024)), CDate(1, 1, 2024));
    EXPECT_EQ(getLaterDate(CDate(5, 5, 2024), CDate(5, 5, 2024)), CDate(5, 5, 2024));
}

TEST(HolidayScanDates, SwitchDays)
{
    // No fixture here, so the setting is saved and put back by hand. EXPECT goes on after a
    // failure, which lets the last line run; an ASSERT would leave before it.
    const int saved = CfgVars::summerTimeRegionType;
    CfgVars::summerTimeRegionType = 1;
    EXPECT_TRUE(CDate(31, 3, 2024).isSummerTimeSwitchDay());
    EXPECT_TRUE(CDate(27, 10, 2024).isSummerTimeSwitchDay());
    EXPECT_FALSE(CDate(30, 3, 2024).isSummerTimeSwitchDay());
    CfgVars::summerTimeRegionType = saved;
}
