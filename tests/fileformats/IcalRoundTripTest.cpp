#include "IcalExportSupport.h"

#include "event/UidStr.h"
#include "fileformats/IcalTextValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A seeded calendar of every kind the iCal export writes and the import reads back: timed, all-day
// and multi-day events, series of the four units with and without end, reminders in the units both
// sides share, birthdays, and texts with the characters that need escapes.
class RoundTripCalendar {
public:
    explicit RoundTripCalendar(unsigned i_seed) : random(i_seed) {}

    Event next()
    {
        Event event = pick(20) == 0 ? birthdayEvent() : pick(3) == 0 ? allDayEvent() : timedEvent();
        createNewUidStr(event.uid);
        event.text = text(false);
        if (pick(2) == 0)
            event.location = text(true);
        if (pick(2) == 0)
            event.note = text(true);
        event.isHidden = pick(8) == 0;
        if (event.evType != SERIAL_ETYPE && pick(4) == 0)
            makeSeries(event);
        if (pick(3) == 0) {
            event.doShowAlarm = true;
            event.prespanUnit = static_cast<PRESPAN_UNIT>(pick(4));
            event.alarmPrespan = 1 + pick(40);
        }
        return event;
    }

private:
    int pick(int i_count) { return std::uniform_int_distribution<int>(0, i_count - 1)(random); }

    CDate date()
    {
        CDate day(1, 1, 2020);
        day.addDays(pick(3650));
        return day;
    }

    Event birthdayEvent()
    {
        const CDate born(1 + pick(28), 1 + pick(12), 1950 + pick(70));
        Event event = appointment(born, born);
        event.makeBirthdaySeries();
        return event;
    }

    Event allDayEvent()
    {
        const CDate start = date();
        CDate end = start;
        end.addDays(pick(3) == 0 ? 1 + pick(5) : 0);
        Event event = appointment(start, end);
        event.isAllDay = true;
        return event;
    }

    Event timedEvent()
    {
        const CDate start = date();
        const int startMinutes = pick(24 * 12) * 5;
        if (pick(4) == 0)
            return appointment(start, start, startMinutes, startMinutes);
        CDate end = start;
        int endMinutes = startMinutes + 5 + pick(180);
        if (endMinutes >= 1440 || pick(6) == 0) {
            end.addDays(1 + pick(2));
            endMinutes = pick(24 * 12) * 5;
        }
        return appointment(start, end, startMinutes, endMinutes);
    }

    std::string text(bool i_withLineBreaks)
    {
        static const std::vector<std::string> pieces = {
            "Termin", "\\\"Zitat\\\"", "C:\\Daten", "a,b", "x;y", "\x80 5", "\xE4\xF6\xFC\xDF", "\xC4rger", " ", "Caf\xE9"};
        std::string result;
        const int count = 1 + pick(5);
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                result += i_withLineBreaks && pick(3) == 0 ? "_~" : " ";
            result += pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
        }
        return result;
    }

    void makeSeries(Event& io_event)
    {
        io_event.evType = SERIAL_ETYPE;
        io_event.serAppType = SER_APP_DEF;
        static constexpr DATE_UNIT units[] = {DATE_UNIT_DAY, DATE_UNIT_WEEK, DATE_UNIT_MONTH, DATE_UNIT_YEAR};
        io_event.ivalUnit = units[pick(4)];
        io_event.interval = 1 + pick(3);
        switch (pick(3)) {
        case 0:
            io_event.repType = WITH_END_NUM_TIMES;
            io_event.times = 2 + pick(20);
            break;
        case 1:
            io_event.repType = WITH_END_UNTIL_DATE;
            io_event.untilDate = io_event.startDate;
            io_event.untilDate.addDays(30 + pick(2000));
            break;
        default:
            io_event.repType = WITHOUT_END;
        }
    }

    std::mt19937 random;
};

// The fields both sides keep, in one line.
std::string keptFields(const Event& i_event)
{
    std::ostringstream out;
    out << i_event.startDate.getDateStr(4) << (i_event.hasTime ? " " + i_event.startTime.getTimeStr() : "");
    // A one-day whole-day event is read with its end on its start.
    const bool isEndOnStart = i_event.endDate == i_event.startDate && i_event.endTime.getMinutes() == i_event.startTime.getMinutes();
    if (i_event.hasEnd && !isEndOnStart)
        out << " - " << i_event.endDate.getDateStr(4) << (i_event.hasTime ? " " + i_event.endTime.getTimeStr() : "");
    // An empty subject reads back as "(Kein Betreff)".
    const std::string subject = i_event.text.empty() ? std::string(icalNoSubjectText) : i_event.text;
    out << (i_event.isAllDay ? " ganztags" : "") << (i_event.isHidden ? " privat" : "") << " | " << subject << " | "
        << i_event.location << " | " << i_event.note;
    if (i_event.evType == SERIAL_ETYPE) {
        out << " | serie " << i_event.ivalUnit << "/" << i_event.interval << " r" << i_event.repType;
        if (i_event.repType == WITH_END_NUM_TIMES)
            out << " x" << i_event.times;
        if (i_event.repType == WITH_END_UNTIL_DATE)
            out << " bis " << i_event.untilDate.getDateStr(4);
    }
    // The export writes weeks as days.
    if (i_event.mainType == BIRTH_MTYPE)
        out << " | geburtstag";
    if (i_event.doShowAlarm && i_event.prespanUnit == PRESPAN_UNIT_WEEK)
        out << " | alarm " << 7 * i_event.alarmPrespan << "/" << PRESPAN_UNIT_DAY;
    else if (i_event.doShowAlarm)
        out << " | alarm " << i_event.alarmPrespan << "/" << i_event.prespanUnit;
    return out.str();
}

TEST_F(IcalExportTest, TwoThousandEventsComeBackAsTheyWereWritten)
{
    RoundTripCalendar calendar(52);
    std::vector<Event> events;
    std::map<std::string, std::string> expected;
    for (int i = 0; i < 2000; ++i) {
        events.push_back(calendar.next());
        expected[formatAsUuidStr(events.back().uid)] = keptFields(events.back());
    }
    for (Event& event : events)
        event.serDef = &event;
    // Monthly series on a day some months lack are among them: their month-end rule reads back whole.
    ASSERT_TRUE(std::any_of(events.begin(), events.end(), [](const Event& i_event) {
        return i_event.evType == SERIAL_ETYPE && i_event.ivalUnit == DATE_UNIT_MONTH && i_event.startDate.getDay() > 28;
    }));
    // In UTC, in the local zone by TZID and floating.
    for (const int timeForm : {1, 3, 0}) {
        SCOPED_TRACE(timeForm);
        CfgVars::icalExpTimeFmt = timeForm;
        clearImportNotices();
        for (Event& event : events)
            event.isWrittenToFile = false;
        writeBytes(dir / "roundtrip.ics", exportText(events));
        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> read = readIcalFile(dir / "roundtrip.ics", numNormal, numSerial);
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->size(), events.size());
        int mismatches = 0;
        for (const Event& event : *read) {
            const auto it = expected.find(event.extUid);
            ASSERT_NE(it, expected.end()) << event.extUid;
            EXPECT_EQ(keptFields(event), it->second);
            mismatches += keptFields(event) != it->second ? 1 : 0;
            if (mismatches > 10)
                break;
        }
        EXPECT_EQ(getImportNotices(ImportNoticeKind::leadTimeConverted).count, 0);
        EXPECT_EQ(getImportNotices(ImportNoticeKind::recurrenceIncomplete).count, 0);
    }
}

// Feeds whose VTIMEZONE lists its changes by date, without a yearly rule: a few years of STANDARD
// and DAYLIGHT parts with RDATEs, or one part per change. Every event keeps the clock time of its
// zone on its date, also before and after the dated changes, as python3-icalendar reads it by the
// zone's name; written back in every time form, both other readers find the same moments.
TEST_F(IcalExportTest, ZonesDatedChangeByChangeKeepTheirClockTimesThroughImportAndExport)
{
    for (const char* name : {"dated_zone_berlin.ics", "dated_zone_oslo.ics"}) {
        const std::filesystem::path fixture = std::filesystem::path(ZANDREL_TEST_DATA_DIR) / "fileformats/ical" / name;
        const Lines original = sorted(readWithPython(fixture));
        ASSERT_EQ(original.size(), 6U) << name;
        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> read = readIcalFile(fixture, numNormal, numSerial);
        ASSERT_TRUE(read.has_value()) << name;
        const std::vector<Event> events(read->begin(), read->end());
        for (const int timeForm : {1, 2, 3}) {
            SCOPED_TRACE(std::string(name) + ", time form " + std::to_string(timeForm));
            CfgVars::icalExpTimeFmt = timeForm;
            exportTimeZones.clear();
            for (const Event& event : events) {
                if (!event.tzData.empty())
                    addExportZoneOf(event);
            }
            writeBytes(dir / "back.ics", exportText(events));
            EXPECT_EQ(sorted(readWithPython(dir / "back.ics")), original);
            EXPECT_EQ(sorted(readWithLibical(dir / "back.ics")), original);
        }
    }
}

}  // namespace
