#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CDate;
class Event;

// The limits of a record that the calendar file holds: what its reader takes back. The calendar
// reader holds a stored entry to them, the iCal import and the entry dialog hold a new record to
// them, so that nothing is saved that the next load would refuse.
namespace storedLimits {
inline constexpr int maxInterval = 9999;
inline constexpr int maxTimes = 99999;
inline constexpr int maxTimesDigits = 5;
inline constexpr int maxSubjectLen = 1000;
inline constexpr int maxLocationLen = 1000;
inline constexpr int maxNoteLen = 4000;
inline constexpr int maxZoneTextLen = 1000;
inline constexpr std::size_t maxExtUidLen = 256;
// 24:00 stands for the end of a day.
inline constexpr int maxDayMinute = 1440;
}  // namespace storedLimits

// A day of the calendar: a real date of the years 1601 to 9999.
bool isStorableDate(const CDate& i_date);
bool isStorableDayMinute(int i_minutes);
bool isStorableInterval(int i_interval);
// Start and, when the record has one, end are storable.
bool hasStorableTimes(const Event& i_event);

// What holding a record from outside to the limits did to it; the texts name the fields for a
// report (Windows-1252).
struct StoredLimitsOutcome {
    // The record cannot be kept: its start or its recurrence lies outside the limits.
    std::string refusal;
    // What was cut back to the limits; the record is kept.
    std::vector<std::string> clamps;

    bool isRefused() const { return !refusal.empty(); }
};

// "Wiederholungsintervall 10000 außerhalb von 1 bis 9999": why an interval, as i_interval writes
// it, refuses its series.
std::string intervalRefusalText(std::string_view i_interval);

// "Anzahl 100000 auf 99999 begrenzt": what a count of occurrences beyond the limit, as i_count
// writes it, is cut to.
std::string countCutText(std::string_view i_count);

// Holds a record read from an outside file to the limits: an end outside them is dropped, a
// count of occurrences beyond the limit is cut to it, a change stamp that is no real moment
// becomes now, a series without a repeat unit a single appointment; a start, an interval or an
// end date of the series outside them refuse the record.
StoredLimitsOutcome holdToStoredLimits(Event& io_event);
