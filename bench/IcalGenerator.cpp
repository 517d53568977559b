/*
 * Writes iCal text into a string, from a fixed seed or the spec's. generateIcalCalendar puts the
 * calendar header and zone blocks first, then lets one EventWriter append event after event, and
 * closes the calendar. The writer's random sequence runs on from event to event, so a larger
 * numEvents keeps the earlier events and adds more behind them. generateWeeklySeriesCalendar needs
 * no writer: it prints short events of one fixed shape straight to its stream.
 */
#include "IcalGenerator.h"

#include "fileformats/IcalTextValues.h"

#include <array>
#include <cstdio>
#include <random>
#include <sstream>
#include <string_view>

namespace {

// The TZID values must stay equal to the zone names that EventWriter::write puts into DTSTART and
// DTEND. BYDAY=-1SU means the last Sunday of the month, 2SU the second. The rules start in 2007 at
// the latest, before the first event year, 2020.
constexpr std::string_view zoneBlocks =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
    "TZNAME:CEST\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
    "TZNAME:EDT\r\nDTSTART:20070311T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\nDTSTART:20071104T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

constexpr std::array<std::string_view, 16> words = {
    "Besprechung", "Müller",  "Größe",   "Übergabe", "Änderung", "Straße", "Café",    "Bäckerei",
    "Projekt",     "Fußball", "Prüfung", "Kosten",   "50 €",     "Öffnung", "Team",   "Abstimmung"};

// Holds the spec and the stream by reference, so both must outlive it. Lines of varying length go
// through line; short fixed ones are written directly and bring their own CR LF.
class EventWriter {
public:
    EventWriter(const IcalSpec& i_spec, std::ostream& o_out) : spec(i_spec), out(o_out), random(i_spec.seed) {}

    void write(int i_number)
    {
        // About one event in five is in New York time.
        const char* zone = pick(5) == 0 ? "America/New_York" : "Europe/Berlin";
        const int year = 2020 + pick(10);
        const int month = 1 + pick(12);
        // Days stop at 28 so that the date exists in every month.
        const int day = 1 + pick(28);
        // Hours run from 7 to 18, so the end one hour later is 19 at most and stays on the same
        // day.
        const int hour = 7 + pick(12);
        const int minute = pick(4) * 15;
        out << "BEGIN:VEVENT\r\n";
        // The event's number keeps the UIDs apart even if the random digits should repeat.
        line("UID:" + hex(32) + "-" + std::to_string(i_number) + "@bench.example.org");
        line("DTSTAMP:20250101T120000Z");
        line("CREATED:20241201T080000Z");
        line("LAST-MODIFIED:20241215T093000Z");
        line("DTSTART;TZID=" + std::string(zone) + ":" + moment(year, month, day, hour, minute));
        line("DTEND;TZID=" + std::string(zone) + ":" + moment(year, month, day, hour + 1, minute));
        line("SUMMARY:" + text(3));
        // The doubled backslash puts a single one into the file: iCal text needs a comma escaped
        // as \, and a line break written as \n.
        if (pick(3) == 0)
            line("LOCATION:" + text(2) + "\\, Raum " + std::to_string(pick(400)));
        // 30 to 69 words in all, which is long enough to exceed iCal's 75-octet line limit.
        line("DESCRIPTION:" + text(20 + pick(40)) + "\\n" + text(10));
        if (pick(100) < spec.percentRecurring)
            line(recurrence());
        if (pick(100) < spec.percentWithAlarm)
            out << "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT" << (5 + pick(60))
                << "M\r\nEND:VALARM\r\n";
        out << "END:VEVENT\r\n";
    }

private:
    int pick(int i_count) { return std::uniform_int_distribution<int>(0, i_count - 1)(random); }

    void line(const std::string& i_line) { writeIcalLine(out, i_line); }

    // Builds a local time without a zone suffix, to be read in the zone named by TZID: 5 March
    // 2026, 9:15 becomes 20260305T091500.
    static std::string moment(int i_year, int i_month, int i_day, int i_hour, int i_minute)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d00", i_year, i_month, i_day, i_hour, i_minute);
        return text;
    }

    std::string hex(int i_digits)
    {
        static constexpr std::string_view digits = "0123456789abcdef";
        std::string result;
        for (int i = 0; i < i_digits; ++i)
            result += digits[static_cast<std::size_t>(pick(16))];
        return result;
    }

    std::string text(int i_words)
    {
        std::string result;
        for (int i = 0; i < i_words; ++i)
            result += (i > 0 ? " " : "") + std::string(words[static_cast<std::size_t>(pick(words.size()))]);
        return result;
    }

    // INTERVAL and COUNT are each added half of the time, independently. A rule without INTERVAL
    // repeats at every step of its frequency, and one without COUNT has no end.
    std::string recurrence()
    {
        static constexpr std::array<std::string_view, 4> freqs = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
        std::string rule = "RRULE:FREQ=" + std::string(freqs[static_cast<std::size_t>(pick(4))]);
        if (pick(2) == 0)
            rule += ";INTERVAL=" + std::to_string(2 + pick(3));
        if (pick(2) == 0)
            rule += ";COUNT=" + std::to_string(2 + pick(30));
        return rule;
    }

    const IcalSpec& spec;
    std::ostream& out;
    std::mt19937 random;
};

}  // namespace

std::string generateIcalCalendar(const IcalSpec& i_spec)
{
    std::ostringstream out;
    out << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Zandrel Bench//Generator//DE\r\nCALSCALE:GREGORIAN\r\n"
        << zoneBlocks;
    EventWriter writer(i_spec, out);
    for (int i = 0; i < i_spec.numEvents; ++i)
        writer.write(i);
    out << "END:VCALENDAR\r\n";
    return out.str();
}

std::string generateWeeklySeriesCalendar(int i_numSeries, const std::vector<std::string>& i_zones)
{
    // The seed is fixed, so the output depends on the two arguments alone.
    std::mt19937 random(167);
    const auto pick = [&random](int i_count) { return std::uniform_int_distribution<int>(0, i_count - 1)(random); };
    std::ostringstream out;
    out << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Zandrel Bench//Generator//DE\r\n";
    for (int i = 0; i < i_numSeries; ++i) {
        // Takes the zones in turn: with three of them, series 4 gets the one at index 1. i_zones
        // must not be empty when there are series to write, as the remainder would divide by zero.
        const std::string& zone = i_zones[static_cast<std::size_t>(i) % i_zones.size()];
        char start[64];
        std::snprintf(start, sizeof start, "%04d%02d%02dT%02d%02d00", 1995 + pick(35), 1 + pick(12), 1 + pick(28),
                      7 + pick(12), pick(4) * 15);
        // The UID comes from the counter alone, so it is unique within the calendar and takes no
        // draw.
        out << "BEGIN:VEVENT\r\nUID:weekly-" << i << "@bench.example.org\r\nDTSTAMP:20250101T120000Z\r\n"
            << "DTSTART;TZID=" << zone << ":" << start << "\r\nDURATION:PT1H\r\nSUMMARY:Runde " << i
            << "\r\nRRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\n";
    }
    out << "END:VCALENDAR\r\n";
    return out.str();
}
