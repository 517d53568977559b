#pragma once

#include "common/ScopedTimeZone.h"
#include "fileformats/IcalTestSupport.h"
#include "store/EventArrayEdit.h"
#include "store/EventEditState.h"
#include "store/StoredEventEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The events of an iCal calendar body imported into the stored arrays on a computer in Berlin.
class ImportedInBerlin {
public:
    ImportedInBerlin(const std::string& i_body, std::size_t i_numEvents)
    {
        settingsFilePathStr = (dir / "Zandrel.ini").string();
        const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(i_body), dir / "imported.ics");
        EXPECT_TRUE(events.has_value() && events->size() == i_numEvents);
        for (const Event& event : events.value_or(EventRecords{}))
            insertEventSorted(event, noClickPos.x, noClickPos.y);
    }

    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState state;
    ScopedTempDir dir;
    ScriptedMsgBoxPresenter presenter;
};

// Two daily series of March to June 2027 imported into the stored arrays on a computer in Berlin:
// "Sydney-Runde" at 09:30-10:00 in Sydney (a zone named without a VTIMEZONE), in Berlin at 23:30
// the day before until Berlin's summer time starts, at 00:30 until Sydney's ends (4 April), then
// at 01:30; and "Berlin-Nacht" at 01:00-01:30 in Berlin. No Sydney meeting falls on 28 March.
class SydneyBesideBerlin : public ImportedInBerlin {
public:
    SydneyBesideBerlin()
        : ImportedInBerlin(
              "BEGIN:VEVENT\r\nUID:sydney\r\nSUMMARY:Sydney-Runde\r\nDTSTART;TZID=Australia/Sydney:20270301T093000\r\n"
              "DTEND;TZID=Australia/Sydney:20270301T100000\r\nRRULE:FREQ=DAILY;COUNT=122\r\nEND:VEVENT\r\n"
              "BEGIN:VEVENT\r\nUID:berlin\r\nSUMMARY:Berlin-Nacht\r\nDTSTART;TZID=Europe/Berlin:20270301T010000\r\n"
              "DTEND;TZID=Europe/Berlin:20270301T013000\r\nRRULE:FREQ=DAILY;COUNT=122\r\nEND:VEVENT\r\n",
              2)
    {
    }

    // The names of the meetings on a day in Berlin, in order of their time.
    static std::vector<std::string> meetingsOf(const CDate& i_day)
    {
        const CDate withoutSydney(28, 3, 2027);
        const CDate sydneyBeforeBerlin(29, 3, 2027);
        const CDate sydneyAfterBerlin(4, 4, 2027);
        if (i_day == withoutSydney)
            return {"Berlin-Nacht"};
        if (i_day >= sydneyBeforeBerlin && i_day < sydneyAfterBerlin)
            return {"Sydney-Runde", "Berlin-Nacht"};
        return {"Berlin-Nacht", "Sydney-Runde"};
    }
};

// The turn of 2026 to 2027 in Berlin: an all-day "Urlaub" of 30.12.2026-02.01.2027, "Sydney-Runde"
// daily at 09:30-10:30 in Sydney from June 2026 (23:30-00:30 in Berlin's winter, so the meeting of
// Sydney's New Year's Day starts on 31.12.2026 and runs into 2027), "Berlin-Mittag" daily at 12:00.
class NewYearBesideSydney : public ImportedInBerlin {
public:
    NewYearBesideSydney()
        : ImportedInBerlin(
              "BEGIN:VEVENT\r\nUID:urlaub\r\nSUMMARY:Urlaub\r\nDTSTART;VALUE=DATE:20261230\r\n"
              "DTEND;VALUE=DATE:20270103\r\nEND:VEVENT\r\n"
              "BEGIN:VEVENT\r\nUID:sydney\r\nSUMMARY:Sydney-Runde\r\nDTSTART;TZID=Australia/Sydney:20260601T093000\r\n"
              "DTEND;TZID=Australia/Sydney:20260601T103000\r\nRRULE:FREQ=DAILY;COUNT=400\r\nEND:VEVENT\r\n"
              "BEGIN:VEVENT\r\nUID:berlin\r\nSUMMARY:Berlin-Mittag\r\nDTSTART;TZID=Europe/Berlin:20261201T120000\r\n"
              "DTEND;TZID=Europe/Berlin:20261201T130000\r\nRRULE:FREQ=DAILY;COUNT=60\r\nEND:VEVENT\r\n",
              3)
    {
    }
};
