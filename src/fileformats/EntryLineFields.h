#pragma once

#include "fileformats/JsonFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The keys an entry line of the calendar file may hold, in the order the writer writes them; the
// names of data format 1.0 last.
enum class EntryKey : std::uint8_t {
    start, end, created, lastModified, uid, extUid, mainType, hasTime, allDay, alarm, leadTime, leadTimeUnit,
    lastAlarm, nextAlarm, alarmShowState, alarmAgain, style, hidden, text, location, note, interval, intervalUnit,
    times, repetitionType, until, zoneId, zoneData, zoneWallTime, oldMainType, oldIntervalUnit
};
inline constexpr std::size_t numEntryKeys = static_cast<std::size_t>(EntryKey::oldIntervalUnit) + 1;

// The text each key is searched for by parseJsonFieldValue: names that end another name have a
// comma and a double quote in front.
inline constexpr std::array<std::string_view, numEntryKeys> entryKeyTexts{
    "DTSTART\":", "DTEND\":",  "CREATED\":", "LASTMOD\":", ",\"UID\":", ",\"EXTUID\":", "MTYPE\":",
    "HASTIME\":", "ALLDAY\":", "ALARM\":",   "ALPRESPAN\":", "PSUNIT\":", "LASTAL\":",   "NEXTAL\":",
    "SALS\":",    "NALS\":",   "STYLE\":",   "HIDDEN\":",   "TEXT\":",    ",\"LOC\":",   "NOTE\":",
    ",\"IVAL\":", "IVUNIT\":", "TIMES\":",   "REPTYPE\":",  "UNTIL\":",   "TZID\":",     "TZDAT\":",
    "TZWALL\":",
    "MAINTYPE\":", "IVALUNIT\":"};

// The values of one entry line, each as parseJsonFieldValue finds it for the key's text. A line in
// the writer's form ("{", pairs of a key the reader knows and its value, "}") is read in one pass
// from left to right; any other line is searched key by key (JsonLineKeys).
class EntryLineFields {
public:
    explicit EntryLineFields(std::string_view i_line);

    // The key's value, with the errors of parseJsonFieldValue; none when the line lacks the key.
    std::optional<std::string_view> find(EntryKey i_key) const;

private:
    // Reads the pairs of a line in the writer's form; false for any other line.
    bool readPairs();

    // Where a found key's value stands. Left unset for the keys not found: a line is read in a
    // fraction of the time that setting every entry of the table would take.
    struct FoundValue {
        std::size_t start;
        std::size_t end;
        bool isQuoted;
    };

    std::string_view line;
    std::array<FoundValue, numEntryKeys> values;
    std::array<bool, numEntryKeys> isFound{};
    std::optional<JsonLineKeys> searched;
};
