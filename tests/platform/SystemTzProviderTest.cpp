#include "platform/SystemTzProvider.h"

#include "common/ScopedTimeZone.h"

#include <QByteArray>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string zoneFileBytes(const std::string& i_zoneId)
{
    std::ifstream in(std::filesystem::path("/usr/share/zoneinfo") / i_zoneId, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(SystemTzProvider, ComputerZoneFromTheTzVariable)
{
    const platform::SystemTzProvider provider;
    struct Case {
        const char* tz;
        const char* zoneId;
        const char* keyName;
        int bias;
    };
    const Case cases[] = {
        {"Europe/Berlin", "Europe/Berlin", "W. Europe Standard Time", -60},
        {":Asia/Tokyo", "Asia/Tokyo", "Tokyo Standard Time", -540},
        {"/usr/share/zoneinfo/America/New_York", "America/New_York", "Eastern Standard Time", 300},
        {"", "UTC", "UTC", 0},
        // A zone that Windows does not name keeps its tz name.
        {"America/Ciudad_Juarez", "America/Ciudad_Juarez", "America/Ciudad_Juarez", 420},
        // A POSIX rule in TZ is the zone itself.
        {"XST-3XDT,M4.1.0,M9.5.0", "XST-3XDT,M4.1.0,M9.5.0", "XST-3XDT,M4.1.0,M9.5.0", -180},
    };
    for (const Case& c : cases) {
        ScopedTimeZone tz(c.tz);
        EXPECT_EQ(platform::computerTzZoneId(), c.zoneId) << c.tz;
        EXPECT_EQ(provider.computerZoneKeyName(), c.keyName) << c.tz;
        EXPECT_EQ(provider.computerZoneName(), c.zoneId) << c.tz;
        EXPECT_EQ(provider.computerZoneInfo().bias, c.bias) << c.tz;
        const std::optional<platform::ZoneRuleInfo> listed = provider.findZone(provider.computerZoneKeyName());
        ASSERT_TRUE(listed.has_value()) << c.tz;
        EXPECT_EQ(listed->bias, c.bias) << c.tz;
    }
}

TEST(SystemTzProvider, ZonesByWindowsKeyName)
{
    const platform::SystemTzProvider provider;
    const std::optional<platform::ZoneRuleInfo> berlin = provider.findZone("W. Europe Standard Time");
    ASSERT_TRUE(berlin.has_value());
    EXPECT_EQ(berlin->bias, -60);
    EXPECT_EQ(berlin->daylightBias, -60);
    EXPECT_EQ(berlin->daylightDate.wMonth, 3);
    EXPECT_EQ(berlin->standardDate.wHour, 3);

    // Irish summer time comes out as daylight time, as Windows has it.
    const std::optional<platform::ZoneRuleInfo> dublin = provider.findZone("Europe/Dublin");
    ASSERT_TRUE(dublin.has_value());
    EXPECT_EQ(dublin->bias, 0);
    EXPECT_EQ(dublin->daylightBias, -60);
    EXPECT_EQ(dublin->daylightDate.wMonth, 3);

    // The names the user knows: a key name's tz zone, any other name as it is.
    for (const auto& [name, shown] : {std::pair{"W. Europe Standard Time", "Europe/Berlin"},
                                      std::pair{"Eastern Standard Time", "America/New_York"},
                                      std::pair{"Europe/Dublin", "Europe/Dublin"},
                                      std::pair{"Atlantis Standard Time", "Atlantis Standard Time"}})
        EXPECT_EQ(provider.zoneNameOf(name), shown) << name;

    EXPECT_FALSE(provider.findZone("Atlantis Standard Time").has_value());
    EXPECT_FALSE(provider.findZone("").has_value());
    // Names are never turned into paths outside the zone folder.
    for (const char* name : {"../../../etc/passwd", "/etc/localtime", "Europe/../../../../etc/hostname", "Europe",
                             "Europe//Berlin", "./Europe/Berlin"})
        EXPECT_FALSE(provider.findZone(name).has_value()) << name;
}

// Zones renamed by tzdata keep the Windows key of their old name, which is all that Qt's table may
// know. tzdata itself confirms that the two names are one zone: their zone files are the same.
TEST(SystemTzProvider, RenamedZonesFindTheKeyOfTheirOldName)
{
    const platform::SystemTzProvider provider;
    const struct {
        const char* zoneId;
        const char* oldName;
        const char* keyName;
    } cases[] = {
        {"Asia/Kolkata", "Asia/Calcutta", "India Standard Time"},
        {"Europe/Kyiv", "Europe/Kiev", "FLE Standard Time"},
        {"Asia/Kathmandu", "Asia/Katmandu", "Nepal Standard Time"},
        {"Asia/Ho_Chi_Minh", "Asia/Saigon", "SE Asia Standard Time"},
        {"Asia/Yangon", "Asia/Rangoon", "Myanmar Standard Time"},
        {"America/Nuuk", "America/Godthab", "Greenland Standard Time"},
        {"America/Argentina/Buenos_Aires", "America/Buenos_Aires", "Argentina Standard Time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoneId);
        const std::string zoneFile = zoneFileBytes(c.zoneId);
        ASSERT_TRUE(zoneFile.starts_with("TZif"));
        ASSERT_EQ(zoneFileBytes(c.oldName), zoneFile);
        ASSERT_EQ(QTimeZone::ianaIdToWindowsId(c.oldName), QByteArray(c.keyName));

        const ScopedTimeZone tz(c.zoneId);
        EXPECT_EQ(provider.computerZoneKeyName(), c.keyName);
        const std::optional<platform::ZoneRuleInfo> listed = provider.findZone(c.keyName);
        ASSERT_TRUE(listed.has_value());
        EXPECT_EQ(listed->bias, provider.computerZoneInfo().bias);
    }
}

// Offsets of zones by name at a wall-clock time, with the zone's history: New York kept summer
// time until the last Sunday of October in 2006 and until the first Sunday of November since 2007.
// A reading the clock skips has the offset before the jump, a repeated one that of its first pass.
TEST(SystemTzProvider, ZoneOffsetsAtLocalTimesByTzOrWindowsName)
{
    const platform::SystemTzProvider provider;
    struct Case {
        const char* zoneName;
        int year;
        int month;
        int day;
        std::optional<int> offset;
        int hour = 12;
        int minute = 0;
    };
    const Case cases[] = {
        {"Europe/Berlin", 2024, 1, 15, 60},
        {"Europe/Berlin", 2024, 7, 15, 120},
        {"W. Europe Standard Time", 2024, 7, 15, 120},
        {"America/New_York", 2006, 11, 2, -300},
        {"America/New_York", 2007, 11, 2, -240},
        {"Asia/Kolkata", 2024, 7, 15, 330},
        {"Mars/Olympus", 2024, 7, 15, std::nullopt},
        // Names the system lists: links and old names, zones without a folder, blanks around a name.
        {"Asia/Calcutta", 2024, 7, 15, 330},
        {"Zulu", 2024, 7, 15, 0},
        {"CET", 2024, 7, 15, 120},
        {"EST5EDT", 2024, 7, 15, -240},
        {"Etc/GMT+5", 2024, 7, 15, -300},
        {" Africa/Cairo", 2027, 7, 15, 180},
        {"Europe/Berlin\t", 2024, 1, 15, 60},
        {" W. Europe Standard Time ", 2024, 7, 15, 120},
        // Names it does not list, which Qt alone would take as POSIX rules at UTC+0 or -1.
        {"PST", 2027, 7, 15, std::nullopt},
        {"CST", 2027, 1, 15, std::nullopt},
        {"IET", 2027, 7, 15, std::nullopt},
        {"GMT1", 2027, 7, 15, std::nullopt},
        {"Foo", 2027, 7, 15, std::nullopt},
        {"ABCD", 2027, 7, 15, std::nullopt},
        {"posixrules", 2027, 7, 15, std::nullopt},
        {"zone.tab", 2027, 7, 15, std::nullopt},
        {"Africa/ Cairo", 2027, 7, 15, std::nullopt},
        {"../../../etc/localtime", 2024, 7, 15, std::nullopt},
        {"Europe/Berlin", 2024, 13, 15, std::nullopt},
        {"Europe/Berlin", 2027, 3, 28, 60, 1, 59},
        {"Europe/Berlin", 2027, 3, 28, 60, 2, 0},
        {"Europe/Berlin", 2027, 3, 28, 60, 2, 30},
        {"Europe/Berlin", 2027, 3, 28, 120, 3, 0},
        {"Europe/Berlin", 2027, 10, 31, 120, 2, 30},
        {"Europe/Berlin", 2027, 10, 31, 60, 3, 0},
        {"America/New_York", 2027, 3, 14, -300, 2, 30},
        {"America/New_York", 2027, 11, 7, -240, 1, 30},
        {"Australia/Sydney", 2027, 10, 3, 600, 2, 30},
        {"Australia/Sydney", 2027, 4, 4, 660, 2, 30},
    };
    for (const Case& c : cases) {
        SysTime local;
        local.wYear = c.year;
        local.wMonth = c.month;
        local.wDay = c.day;
        local.wHour = c.hour;
        local.wMinute = c.minute;
        EXPECT_EQ(provider.zoneOffsetAtLocalTime(c.zoneName, local), c.offset)
            << c.zoneName << " " << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    }
}

// The changes of a zone's offset in a span of years, each at its clock's reading before it: the
// years' switches by the zone's history (Cairo without summer time in 2022, with it from 2023;
// its switch after the last Thursday of October 2024 on 1 November), none for a zone without
// summer time or a name the system does not list.
TEST(SystemTzProvider, OffsetChangesOfAZoneInItsYears)
{
    const platform::SystemTzProvider provider;
    const auto changesText = [&provider](const char* i_zoneName, int i_firstYear, int i_lastYear) {
        std::vector<std::string> texts;
        for (const platform::ZoneOffsetChange& change : provider.zoneOffsetChanges(i_zoneName, i_firstYear, i_lastYear)) {
            const SysTime& at = change.readingBefore;
            char text[64];
            std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d %d>%d%s", at.wYear, at.wMonth, at.wDay, at.wHour,
                          at.wMinute, change.offsetBeforeMin, change.offsetAfterMin,
                          change.isDaylightAfter ? " summer" : "");
            texts.emplace_back(text);
        }
        return texts;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(changesText("Europe/Berlin", 2027, 2027), (Texts{"20270328T0200 60>120 summer", "20271031T0300 120>60"}));
    EXPECT_EQ(changesText("W. Europe Standard Time", 2027, 2027),
              (Texts{"20270328T0200 60>120 summer", "20271031T0300 120>60"}));
    EXPECT_EQ(changesText("Australia/Sydney", 2027, 2027),
              (Texts{"20270404T0300 660>600", "20271003T0200 600>660 summer"}));
    EXPECT_EQ(changesText("America/St_Johns", 2027, 2027),
              (Texts{"20270314T0200 -210>-150 summer", "20271107T0200 -150>-210"}));
    EXPECT_EQ(changesText("Africa/Cairo", 2022, 2022), Texts{});
    EXPECT_EQ(changesText("Africa/Cairo", 2024, 2024),
              (Texts{"20240426T0000 120>180 summer", "20241101T0000 180>120"}));
    EXPECT_EQ(changesText("Asia/Kolkata", 2000, 2030), Texts{});
    EXPECT_EQ(changesText("Foo", 2027, 2027), Texts{});
}
