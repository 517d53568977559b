#include "CalendarFileTest.h"
#include "common/FakeTzProvider.h"
#include "common/FileBytes.h"
#include "common/ScopedTimeZone.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/ZoneStateGuard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The zone key a calendar stores for a series and the hour its Wednesday occurrences at 12:00
// Berlin time in January show in July.
struct StoredKey {
    const char* key;
    int summerHour;
};

// The keys whose meaning changed: GMT is London's zone, as calendars have always stored it for
// "GMT Standard Time", and so is GMTSTD, stored for a while; the keys of UTC and Greenwich keep no
// summer time.
const std::vector<StoredKey> storedKeys = {{"GMT", 12},    {"GMTSTD", 12}, {"UTC", 13},    {"GREENWSTD", 13},
                                           {"GMT0", 13},   {"UCT", 13},    {"UNIV", 13},   {"GREENW", 13},
                                           {"ETCUTC", 13}, {"ETCGMT", 13}, {"LONDON", 12}};

// A calendar file of weekly series from Wednesday 6 January 2027, 12:00 to 13:00, one per key,
// each named by its key.
std::string calendarWithSeriesPerKey()
{
    std::string text = "// This data file was written by Zandrel\r\n\r\n{\r\n  \"VERSION_DATA\":\r\n"
                       "    {\"PRGNAME\":\"zandrel\",\"PRGVERS\":\"1.0\",\"PRGDATE\":\"20250315\",\"DATA_FMT_VERS\":\"1.7\"},\r\n"
                       "  \"EVENT_APPENDIXES\":\r\n    {\"NUM_FILE_EVENTS\":\"" +
                       std::to_string(storedKeys.size()) + "\"},\r\n  \"EVENT_DATA\":[\r\n";
    for (std::size_t i = 0; i < storedKeys.size(); ++i) {
        const std::string key = storedKeys[i].key;
        text += std::string(i > 0 ? ",\r\n" : "") +
                "    {\"DTSTART\":\"20270106T1200\",\"DTEND\":\"20270106T1300\",\"UID\":\"" + std::to_string(i) +
                "\",\"HASTIME\":1,\"TEXT\":\"" + key +
                "\",\"IVAL\":1,\"IVUNIT\":2,\"TIMES\":0,\"REPTYPE\":0,\"TZID\":\"" + key + "\"}";
    }
    return text + "\r\n  ]\r\n}\r\n";
}

class StoredZoneKeys : public CalendarFileTest {
protected:
    StoredZoneKeys() { CfgVars::doAlwaysUseHomeTimeZone = false; }

    // The start of the key's occurrence on the day, as the calendar shows it; nothing without one.
    std::optional<QorDateTime> shownStart(const std::string& i_key, const CDate& i_day)
    {
        for (int i = 0; i <= lastDispEvtIdx; ++i) {
            const Event& record = dispEvtArray[i];
            if (record.text == i_key && record.startDate == i_day)
                return QorDateTime(record.startDate, record.startTime, true);
        }
        return std::nullopt;
    }

    void loadAndCheckEveryKey()
    {
        writeFileBytes(calendarFile(), calendarWithSeriesPerKey());
        doc.freeAllEventArrays();
        ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
        doc.setDisplayPeriod(CDate(1, 1, 2027), CDate(31, 12, 2027));
        doc.rebuildEventArrays(true, false);
        for (const StoredKey& stored : storedKeys) {
            SCOPED_TRACE(stored.key);
            EXPECT_EQ(shownStart(stored.key, CDate(13, 1, 2027)), QorDateTime(2027, 1, 13, 12, 0));
            EXPECT_EQ(shownStart(stored.key, CDate(14, 7, 2027)), QorDateTime(2027, 7, 14, stored.summerHour, 0));
        }
    }

    const ScopedTimeZone tz{"Europe/Berlin"};
    ZoneStateGuard zones;
    RestoreOnExit<bool> homeZoneSetting{CfgVars::doAlwaysUseHomeTimeZone};
};

}  // namespace

// Each key read by the system's zone data, and by the tables on a computer without them.
TEST_F(StoredZoneKeys, ASeriesShowsInWinterAndSummerAsTheZoneOfItsKeyKeepsIt)
{
    {
        SCOPED_TRACE("by the system's zone data");
        refreshLocalTimeZone(true);
        loadAndCheckEveryKey();
    }
    SCOPED_TRACE("by the tables");
    FakeTzProvider provider;
    provider.setComputerZone("W. Europe Standard Time", fakezones::westEurope());
    const platform::ScopedTzProvider installed{provider};
    refreshLocalTimeZone(true);
    loadAndCheckEveryKey();
}
