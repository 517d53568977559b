// The part-event steps and the number they show, from a selected occurrence of a yearly series
// in the calendar of 2025: the occurrence counts, not the series' first one.
#include "EventCommandTestSupport.h"
#include "event/EventTestSupport.h"
#include "foundation/Cp1252.h"
#include "navigation/Navigation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PartEventNumberTest : public EventCommandTest {
protected:
    PartEventNumberTest() { CfgVars::doShowGoToPartEvtWarnDlgs = false; }

    // The 2025 occurrence of i_series selected, three years after its first.
    void selectThirdYearOf(const Event& i_series)
    {
        calendarDoc->setDisplayPeriod(CDate(1, 1, 2025), CDate(31, 12, 2025));
        selection().deselectAllAndClear();
        storeAll({i_series});
        select({i_series.text.c_str()});
        ASSERT_EQ(selection().getFirst().startDate, CDate(3, 4, 2025));
    }

    std::string statusAfter(int i_kind)
    {
        vert().getNavigation().goToSeriesPartEvent(i_kind, false);
        return vert().getStatusModeText();
    }

    RestoreOnExit<bool> hints{CfgVars::doShowGoToPartEvtWarnDlgs};
};

// A birthday and a yearly series, both from 3 April 2022, selected on their 2025 occurrence: the
// birthday shows its years, the series its part-event number.
TEST_F(PartEventNumberTest, AnOccurrenceThreeYearsInCountsFromItself)
{
    Event birthday = makeDatedEvent(CDate(3, 4, 2022), -1, "Anna");
    birthday.makeBirthdaySeries();
    birthday.serStartDate = birthday.startDate;
    Event series = makeSeriesDef(CDate(3, 4, 2022), DATE_UNIT_YEAR, 1);
    series.text = "Wartung";
    series.repType = WITHOUT_END;
    const std::string seriesSpan = "  (Serie ohne Ende ab dem 03.04.2022)";
    struct Case {
        const Event& event;
        int kind;
        std::string text;
    };
    const Case cases[] = {
        {birthday, 4, "Geburtstag oder Jahrestag am 03.04.2025:  3 Jahre"},
        {birthday, 1, "Geburtstag oder Jahrestag am 03.04.2024:  2 Jahre"},
        {birthday, 2, "Geburtstag oder Jahrestag am 03.04.2026:  4 Jahre"},
        {birthday, 0, "Geburtstag oder Jahrestag am 03.04.2022"},
        {series, 4, "Teiltermin Nr. 4 der Terminserie am 03.04.2025" + seriesSpan},
        {series, 1, "Teiltermin Nr. 3 der Terminserie am 03.04.2024" + seriesSpan},
        {series, 2, "Teiltermin Nr. 5 der Terminserie am 03.04.2026" + seriesSpan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.text + " " + std::to_string(c.kind));
        selectThirdYearOf(c.event);
        EXPECT_EQ(statusAfter(c.kind), c.text);
    }
}

}  // namespace
