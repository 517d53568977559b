// The comparison of two system zones by their offset changes gives what reading both clocks month
// by month gives, for zones with and without summer time, with switches of other dates and hours,
// changes of their standard offset and skipped days, over spans in any order.
#include "datetime/ZoneClockAgreement.h"

#include "platform/TzProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// The zone read by its clock alone, under a name of its own: its months are compared reading by
// reading, as every zone was before the changes were used.
NamedZone readByClock(const std::string& i_name)
{
    return {"clock " + i_name, [i_name](const QorDateTime& i_reading) {
                return platform::tzProvider().zoneOffsetAtLocalTime(i_name, i_reading.toSystemTime());
            }};
}

struct ZonePair {
    const char* a;
    const char* b;
};

// Neighbours that read alike in some years only, and pairs that never do.
constexpr ZonePair zonePairs[] = {
    {"Europe/Paris", "Europe/Berlin"},         {"Europe/Rome", "Europe/Berlin"},
    {"Europe/Madrid", "Europe/Paris"},         {"Europe/London", "Europe/Lisbon"},
    {"Europe/Dublin", "Europe/London"},        {"Europe/Moscow", "Europe/Minsk"},
    {"Africa/Cairo", "Africa/Johannesburg"},   {"Africa/Casablanca", "Africa/Lagos"},
    {"America/New_York", "America/Toronto"},   {"Australia/Sydney", "Australia/Melbourne"},
    {"Australia/Lord_Howe", "Australia/Sydney"}, {"Pacific/Apia", "Pacific/Pago_Pago"},
    {"Asia/Kolkata", "Asia/Colombo"},          {"Europe/Berlin", "Nowhere/Unlisted"},
};

// Spans within one year, across the years of changed rules, and open series up to the years the
// zone files list.
const std::vector<std::pair<CDate, CDate>>& spans()
{
    static const std::vector<std::pair<CDate, CDate>> all = {
        {CDate(1, 3, 1977), CDate(30, 11, 1977)}, {CDate(14, 6, 1979), CDate(2, 2, 1983)},
        {CDate(20, 10, 2010), CDate(5, 4, 2012)}, {CDate(28, 12, 2011), CDate(3, 1, 2012)},
        {CDate(30, 3, 2025), CDate(31, 12, 2038)}, {CDate(1, 1, 1970), CDate(31, 12, 1971)},
    };
    return all;
}

TEST(ZoneClockAgreement, SystemZonesCompareByTheirChangesAsByTheirClocksOverEverySpan)
{
    std::vector<std::pair<const ZonePair*, const std::pair<CDate, CDate>*>> cases;
    for (const ZonePair& pair : zonePairs)
        for (const std::pair<CDate, CDate>& span : spans())
            cases.emplace_back(&pair, &span);
    // The answers must not depend on what was asked before.
    std::shuffle(cases.begin(), cases.end(), std::mt19937(167));
    for (const auto& [pair, span] : cases) {
        SCOPED_TRACE(std::string(pair->a) + " / " + pair->b + " from " + std::to_string(span->first.getYear()) + "-" +
                     std::to_string(span->first.getMonth()) + " to " + std::to_string(span->second.getYear()));
        const std::optional<bool> byClocks =
            doZonesReadAlike(readByClock(pair->a), readByClock(pair->b), span->first, span->second);
        EXPECT_EQ(doZonesReadAlike({pair->a, {}}, {pair->b, {}}, span->first, span->second), byClocks);
        EXPECT_EQ(doZonesReadAlike({pair->b, {}}, {pair->a, {}}, span->first, span->second), byClocks);
    }
}

// A few answers known from the zone data, so that the sweep compares more than agreeing nothing.
TEST(ZoneClockAgreement, NeighboursReadAlikeOnlyInTheYearsOfTheSameRules)
{
    const NamedZone paris{"Europe/Paris", {}};
    const NamedZone berlin{"Europe/Berlin", {}};
    EXPECT_EQ(doZonesReadAlike(paris, berlin, CDate(1, 1, 1996), CDate(31, 12, 2038)), true);
    // France had summer time from 1976, Germany from 1980.
    EXPECT_EQ(doZonesReadAlike(paris, berlin, CDate(1, 1, 1977), CDate(31, 12, 1977)), false);
    EXPECT_EQ(doZonesReadAlike({"Europe/London", {}}, {"Europe/Lisbon", {}}, CDate(1, 1, 2000), CDate(31, 12, 2030)),
              true);
    EXPECT_EQ(doZonesReadAlike({"Africa/Cairo", {}}, {"Africa/Johannesburg", {}}, CDate(1, 1, 2023),
                               CDate(31, 12, 2024)),
              false);
    EXPECT_EQ(doZonesReadAlike(berlin, {"Nowhere/Unlisted", {}}, CDate(1, 1, 2023), CDate(31, 12, 2024)),
              std::nullopt);
}

}  // namespace
