// On the night summer time begins (30 March 2025 in Berlin) the clock jumps from 02:00 to 03:00:
// a stored 02:30 names the moment 03:30. The calendar's cells show that moment; every other text
// and export of the event must show it too, for a series' occurrence as for a single event.

#include "ListTestDoc.h"

#include "common/ScopedTimeZone.h"
#include "datetime/ExportScanDates.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/ZoneStateGuard.h"
#include "event/AlarmTexts.h"
#include "fileformats/EventHtmlCal.h"
#include "fileformats/EventHtmlList.h"
#include "fileformats/ExportState.h"
#include "navigation/QorQuickInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

int at(int i_hour, int i_minute)
{
    return i_hour * 60 + i_minute;
}

const CDate switchNight(30, 3, 2025);
const CDate nightBefore(29, 3, 2025);

class SkippedClockTimeTexts : public ::testing::Test {
protected:
    SkippedClockTimeTexts()
    {
        CfgVars::doAlwaysUseHomeTimeZone = false;
        refreshLocalTimeZone(true);
        series = ListTestDoc::appointment(CDate(20, 3, 2025), CDate(20, 3, 2025), at(2, 30), at(3, 30), "Zeitung");
        series.hasEnd = true;
        series.evType = SERIAL_ETYPE;
        series.ivalUnit = DATE_UNIT_DAY;
        series.serDef = &series;
    }

    // The series' occurrence on i_day, as the display array holds it.
    Event occurrenceOn(const CDate& i_day) const
    {
        Event occurrence = series;
        occurrence.startDate = occurrence.endDate = i_day;
        occurrence.serAppType = SER_APP_ELEM;
        occurrence.isElemCopy = 1;
        return occurrence;
    }

    static Event single(const CDate& i_start, const CDate& i_end, int i_endMinutes, const std::string& i_text)
    {
        Event event = ListTestDoc::appointment(i_start, i_end, at(2, 30), i_endMinutes, i_text);
        event.hasEnd = true;
        return event;
    }

    std::string hover(const Event& i_event)
    {
        QuickInfoContent box;
        quickInfo.buildEventText(box, i_event);
        return box.segment(1, 1).text;
    }

    std::string listLine(const Event& i_event)
    {
        list.doc.setRowDate(std::max(i_event.startDate, displayPeriodStart));
        list.doc.composeAppointmentText(i_event);
        return list.doc.getLineText();
    }

    template <typename Html>
    static std::string html(const Event& i_event)
    {
        Html writer;
        writer.event = &i_event;
        writer.periodStart = displayPeriodStart;
        writer.periodEnd = displayPeriodEnd;
        std::ostringstream out;
        writer.writeEvent(out, false, false);
        return out.str();
    }

    const ZoneStateGuard zones;
    const ScopedTimeZone tz{"Europe/Berlin"};
    ListTestDoc list;
    QorQuickInfo quickInfo{list.cursorView.view};
    RestoreOnExit<CDate> exportStart{exportPeriodStart};
    Event series;
};

// Every text of the occurrence at 02:30-03:30 on the switch night names 03:30 alone, as its cell
// does; a single event typed at 02:30 that night and one that begins then and lasts three days
// name 03:30 too. The night before keeps the clock times as stored.
TEST_F(SkippedClockTimeTexts, EveryTextAndExportShowsTheMomentTheCalendarShows)
{
    const Event occurrence = occurrenceOn(switchNight);
    const Event occurrenceBefore = occurrenceOn(nightBefore);
    Event oneNight = single(switchNight, switchNight, at(4, 0), "Einzeln");
    oneNight.serDef = &oneNight;
    Event fair = single(switchNight, CDate(1, 4, 2025), at(10, 0), "Messe");
    fair.serDef = &fair;

    const auto csv = [](const Event& i_event) {
        std::ostringstream out;
        i_event.writeCsvLine(out, false);
        return out.str();
    };
    const auto txt = [](const Event& i_event) {
        std::ostringstream out;
        i_event.getTxtExportLine(out, false);
        return out.str();
    };
    const auto dateRange = [](const Event& i_event) { return i_event.getDateRangeText(1, 4); };
    // The reminder's line of the day and time, reminded at midnight before.
    const auto reminder = [](const Event& i_event) {
        const std::string text = buildReminderText(&i_event, QorDateTime(i_event.startDate, QorTime(0), true));
        const std::size_t from = text.find(",\n\nam ") + 3;
        return text.substr(from, text.find(":\n\n", from) - from);
    };
    // The calendar table's cell of the event: the rows up to its day come first.
    const auto htmlCell = [](const Event& i_event) {
        const std::string page = html<EventHtmlCal>(i_event);
        return page.substr(page.rfind("\">") + 2);
    };

    struct Case {
        const char* name;
        const Event& event;
        std::function<std::string(const Event&)> text;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"hover, occurrence", occurrence, [&](const Event& e) { return hover(e); }, "03:30 Zeitung"},
        {"hover, night before", occurrenceBefore, [&](const Event& e) { return hover(e); }, "02:30-03:30 Zeitung"},
        {"hover, single", oneNight, [&](const Event& e) { return hover(e); }, "03:30-04:00 Einzeln"},
        {"list, occurrence", occurrence, [&](const Event& e) { return listLine(e); }, "03:30 Zeitung"},
        {"CSV, occurrence", occurrence, csv, "30.03.2025;03:30;30.03.2025;03:30;Zeitung;;"},
        {"CSV, night before", occurrenceBefore, csv, "29.03.2025;02:30;29.03.2025;03:30;Zeitung;;"},
        {"CSV, single", oneNight, csv, "30.03.2025;03:30;30.03.2025;04:00;Einzeln;;"},
        {"TXT, occurrence", occurrence, txt, "30.03.25:  03:30 Zeitung"},
        {"TXT, night before", occurrenceBefore, txt, "29.03.25:  02:30-03:30 Zeitung"},
        {"TXT, single", oneNight, txt, "30.03.25:  03:30-04:00 Einzeln"},
        {"HTML calendar, occurrence", occurrence, htmlCell, "03:30 Zeitung</span>"},
        {"HTML calendar, single", oneNight, htmlCell, "03:30-04:00 Einzeln</span>"},
        {"HTML list, occurrence", occurrence, html<EventHtmlList>,
         "<tr class=\"bgWe\"><td align=center>30.03.2025</td><td>03:30</td>"
         "<td><span class=\"serApp\">Zeitung</span></td></tr>\r\n"},
        {"HTML list, single", oneNight, html<EventHtmlList>,
         "<tr class=\"bgWe\"><td align=center>30.03.2025</td><td>03:30-04:00</td>"
         "<td><span class=\"app\">Einzeln</span></td></tr>\r\n"},
        {"reminder, occurrence", occurrence, reminder, "am So, 30.03.2025 um 03:30 Uhr"},
        {"reminder, night before", occurrenceBefore, reminder, "am Sa, 29.03.2025 um 02:30 Uhr"},
        {"date range, occurrence", occurrence, dateRange, "So, 30.03.25 03:30"},
        {"date range, night before", occurrenceBefore, dateRange, "Sa, 29.03.25 02:30-03:30"},
        {"date range, single", oneNight, dateRange, "So, 30.03.25 03:30-04:00"},
        {"date range, three days", fair, dateRange, "So, 30.03.25 03:30 - Di, 01.04.25 10:00"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string text = test.text(test.event);
        EXPECT_EQ(text, test.expected);
    }
}

// Seen from a later day, the event that began at 02:30 on the switch night names its start as
// 03:30 wherever a text says since when it runs.
TEST_F(SkippedClockTimeTexts, TheStartOfAnEventBegunBeforeThePeriodIsTheMomentTheCalendarShows)
{
    Event fair = single(switchNight, CDate(1, 4, 2025), at(10, 0), "Messe");
    fair.serDef = &fair;
    displayPeriodStart = exportPeriodStart = CDate(31, 3, 2025);
    curDocBase = &list.doc;
    std::ostringstream csv;
    fair.writeCsvLine(csv, false);

    EXPECT_EQ(listLine(fair), "Messe (seit 30.03.2025, 03:30 bis 01.04.2025, 10:00 Uhr)");
    EXPECT_NE(csv.str().find("(seit: 30.03.2025, 03:30)"), std::string::npos) << csv.str();
    EXPECT_NE(html<EventHtmlList>(fair).find("seit 30.03., 03:30"), std::string::npos) << html<EventHtmlList>(fair);
}

}  // namespace
