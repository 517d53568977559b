#pragma once

#include "common/ScopedTimeZone.h"
#include "fileformats/IcalTestSupport.h"
#include "store/EventArrayEdit.h"
#include "store/EventEditState.h"
#include "store/StoredEventEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Two daily series of March to June 2027 imported into the stored arrays on a computer in Berlin:
// "Sydney-Runde" at 09:30-10:00 in Sydney (a zone named without a VTIMEZONE), in Berlin at 23:30
// the day before until Berlin's summer time starts, at 00:30 until Sydney's ends (4 April), then
// at 01:30; and "Berlin-Nacht" at 01:00-01:30 in Berlin. No Sydney meeting falls on 28 March.
class SydneyBesideBerlin {
public:
    SydneyBesideBerlin()
    {
        settingsFilePathStr = (dir / "Zandrel.ini").string();
        const std::string body =
            "BEGIN:VEVENT\r\nUID:sydney\r\nSUMMARY:Sydney-Runde\r\nDTSTART;TZID=Australia/Sydney:20270301T093000\r\n"
            "DTEND;TZID=Australia/Sydney:20270301T100000\r\nRRULE:FREQ=DAILY;COUNT=122\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:berlin\r\nSUMMARY:Berlin-Nacht\r\nDTSTART;TZID=Europe/Berlin:20270301T010000\r\n"
            "DTEND;TZID=Europe/Berlin:20270301T013000\r\nRRULE:FREQ=DAILY;COUNT=122\r\nEND:VEVENT\r\n";
        const std::optional<EventRecords> events = writeAndReadIcalFile(icalCalendar(body), dir / "nacht.ics");
        EXPECT_TRUE(events.has_value() && events->size() == 2);
        for (const Event& event : events.value_or(EventRecords{}))
            insertEventSorted(event, noClickPos.x, noClickPos.y);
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

    const ScopedTimeZone tz{"Europe/Berlin"};
    IcalTestState state;
    ScopedTempDir dir;
    ScriptedMsgBoxPresenter presenter;
};
