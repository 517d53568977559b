#include "navigation/QorQuickInfo.h"

#include "common/FakeClock.h"
#include "common/MeasuredCalendarView.h"
#include "common/RestoreOnExit.h"
#include "common/ScopedTimeZone.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/ZoneStateGuard.h"
#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/StoreTestSupport.h"
#include "views/ViewGlobals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Minutes since midnight: at(9, 30) is 570.
int at(int i_hour, int i_minute)
{
    return i_hour * 60 + i_minute;
}

// Fetches expected wording by its number, so a test pins which text is chosen and not how it
// reads.
std::string text(int i_number)
{
    return theStringMgr().getStr(i_number);
}

// Today is Friday 14 March 2025, 9:30; the view shows 2025; no state is selected.
class QuickInfoTexts : public ::testing::Test {
protected:
    QuickInfoTexts()
    {
        displayPeriodStart = CDate(1, 1, 2025);
        displayPeriodEnd = CDate(31, 12, 2025);
        CfgVars::doShowQuickInfoTextColored = true;
        CfgVars::doShowDistToTodayInQuickInfo = false;
        CfgVars::doShowSerAppDataInQuickInfo = false;
        CfgVars::doShowLongiLatitudeInQuickInfo = false;
        CfgVars::doUseRealSpanDurationMethods = false;
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
        CfgVars::doAlwaysShow29Feb = true;
        CfgVars::region = 0;
        curDocBase = &calendar.doc;
    }

    // The event box of an appointment from i_start to i_end.
    QuickInfoContent eventBox(const Event& i_event)
    {
        QuickInfoContent box;
        quickInfo.buildEventText(box, i_event);
        return box;
    }
    // Region and view year are set on every call because both stay in force afterwards. Only the
    // start of the period moves; its end stays where the fixture put it.
    QuickInfoContent holidayBox(const CDate& i_date, int i_region, int i_viewYear)
    {
        CfgVars::region = i_region;
        displayPeriodStart = CDate(1, 1, i_viewYear);
        QuickInfoContent box;
        quickInfo.buildHolidayText(box, i_date);
        return box;
    }

    // Negative minutes make an all-day event: hasEnd is false and endTime is left as
    // makeDatedEvent set it. End date and end time are independent, so an appointment that runs to
    // midnight needs the next day as i_end.
    static Event appointment(const CDate& i_start, const CDate& i_end, int i_startMin, int i_endMin)
    {
        Event ev = makeDatedEvent(i_start, i_startMin, "Termin");
        ev.endDate = i_end;
        ev.serStartDate = i_start;
        ev.hasEnd = i_startMin >= 0;
        if (i_endMin >= 0)
            ev.endTime = QorTime(i_endMin);
        return ev;
    }

    FakeClock clock{2025, 3, 14, 9, 30};
    platform::ScopedClock installedClock{clock};
    StoreStateGuard store;
    RestoreOnExit<bool, bool, bool, bool, bool, bool, bool, int, int, DatePeriod> settings{
        CfgVars::doShowQuickInfoTextColored,    CfgVars::doShowDistToTodayInQuickInfo,
        CfgVars::doShowSerAppDataInQuickInfo,    CfgVars::doShowLongiLatitudeInQuickInfo,
        CfgVars::doUseRealSpanDurationMethods,  CfgVars::doPlaceMonthlySerEvtOnLastOfMon,
        CfgVars::doAlwaysShow29Feb,              CfgVars::region,
        CfgVars::summerTimeRegionType,           displayPeriod};
    RestoreOnExit<DocBase*> doc{curDocBase};
    MeasuredCalendar calendar;
    QorQuickInfo quickInfo{calendar.view};
};

TEST_F(QuickInfoTexts, DurationsAndRanges)
{
    const CDate mar20(20, 3, 2025);
    struct Case {
        const char* name;
        Event event;
        // The text is in Windows-1252. One literal is broken after \xe4 because the c that follows
        // is a hex digit and would be read into the escape.
        std::string duration;
        std::string range;
    };
    Event twoDays = appointment(mar20, CDate(21, 3, 2025), -1, -1);
    Event threeDays = appointment(mar20, CDate(22, 3, 2025), -1, -1);
    // 45 minutes are given in minutes, one hour as hours and minutes. 22:00 to 00:00 gives two
    // hours with the next day as its end date, while equal times on one day give no duration at
    // all. For all-day events both ends count, so 20 to 22 March is 3 days, with one night fewer.
    const std::vector<Case> cases{
        {"one hour", appointment(mar20, mar20, at(10, 0), at(11, 0)), "  Dauer 01:00 Std. ", ""},
        {"45 minutes", appointment(mar20, mar20, at(10, 0), at(10, 45)), "  Dauer 45 Min. ", ""},
        {"to midnight", appointment(mar20, CDate(21, 3, 2025), at(22, 0), at(0, 0)), "  Dauer 02:00 Std. ",
         " (Do 20.03. - Fr 21.03.)"},
        {"equal times", appointment(mar20, mar20, at(10, 0), at(10, 0)), "", ""},
        {"two all-day days", twoDays, "  Dauer 2 Tage / 1 Nacht", "set"},
        {"three all-day days", threeDays, "  Dauer 3 Tage / 2 N\xe4" "chte", "set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuickInfoContent box = eventBox(c.event);
        EXPECT_EQ(box.kind, QINFO_EVENT);
        EXPECT_EQ(box.segment(1, 4).text, c.duration);
        if (c.range == "set")
            EXPECT_EQ(box.segment(1, 5).text, " (" + c.event.getDateRangeText(1, 1) + ")");
        else if (c.range.empty())
            EXPECT_EQ(box.segment(1, 5).text, "");
        else
            EXPECT_EQ(box.segment(1, 5).text, " (" + c.event.getDateRangeText(1, 1) + ")");
        EXPECT_EQ(box.lineCount, 1);
    }
}

TEST_F(QuickInfoTexts, DistanceToTodayAndNow)
{
    CfgVars::doShowDistToTodayInQuickInfo = true;
    const QuickInfoContent now = eventBox(appointment(CDate(14, 3, 2025), CDate(14, 3, 2025), at(9, 30), at(10, 0)));
    EXPECT_EQ(now.builderValue, 0);
    EXPECT_TRUE(now.segment(1, 3).text.ends_with(" und JETZT")) << now.segment(1, 3).text;
    EXPECT_EQ(now.segment(1, 3).colour, 223u);

    const QuickInfoContent later = eventBox(appointment(CDate(14, 3, 2025), CDate(14, 3, 2025), at(11, 0), at(12, 0)));
    EXPECT_NE(later.segment(1, 3).text.find(", in "), std::string::npos) << later.segment(1, 3).text;

    const QuickInfoContent nextMonth = eventBox(appointment(CDate(14, 4, 2025), CDate(14, 4, 2025), -1, -1));
    // builderValue is the distance in days with a sign: 14 March to 14 April is 31, the same day
    // is 0, and a past date is negative, as in the birthday test below.
    EXPECT_EQ(nextMonth.builderValue, 31);
    EXPECT_EQ(nextMonth.segment(1, 3).colour, 0xFF8000u);
}

// On the night the clock skips 02:00-03:00 a meeting stored at 02:30 is shown at 03:30: the
// distance counts from there.
TEST_F(QuickInfoTexts, DistanceToAMeetingInTheSkippedHourCountsFromItsShownStart)
{
    const ScopedTimeZone berlin{"Europe/Berlin"};
    const ZoneStateGuard zones;
    CfgVars::doAlwaysUseHomeTimeZone = false;
    // Comes after the time zone and the setting are in place, so that the local zone is worked out
    // from them.
    refreshLocalTimeZone(true);
    CfgVars::doShowDistToTodayInQuickInfo = true;
    displayPeriodStart = CDate(1, 1, 2027);
    displayPeriodEnd = CDate(31, 12, 2027);
    const RestoreOnExit<CDate> today{todayDate};
    // Today is held in this global as well as in the clock, so both are set to 28 March 2027.
    todayDate = CDate(28, 3, 2027);
    // Times are minutes on the wall clock. 02:30 is shown as 03:30, so 03:10 is 20 minutes before
    // it and 04:00 is 30 after. At 01:50 the wall clock suggests 100 minutes, but the skipped hour
    // leaves 40, which the remark in brackets explains. A start at 03:40 lies past the gap and is
    // not shifted.
    const struct {
        int now;
        int start;
        const char* distance;
    } cases[] = {
        {at(3, 10), at(2, 30), "  HEUTE, in 20 Minuten"},
        {at(4, 0), at(2, 30), "  HEUTE, vor 30 Minuten"},
        {at(3, 30), at(2, 30), "  HEUTE und JETZT"},
        {at(1, 50), at(2, 30), "  HEUTE, in 40 Minuten  (Abstand 1 Std. k\xfcrzer wg. Sommer/Winterzeit-Umstellung)"},
        {at(3, 10), at(3, 40), "  HEUTE, in 30 Minuten"},
    };
    for (const auto& c : cases) {
        clock.setLocal(2027, 3, 28, c.now / 60, c.now % 60);
        const QuickInfoContent box = eventBox(appointment(todayDate, todayDate, c.start, c.start + 60));
        EXPECT_EQ(box.segment(1, 3).text, c.distance) << c.now << " " << c.start;
    }
}

// In the common year 2025 a 29 February birthday is named on 28 February, 14 days back.
TEST_F(QuickInfoTexts, AFebruary29BirthdayCountsFromFebruary28)
{
    CfgVars::doShowDistToTodayInQuickInfo = true;
    Event birthday = makeDatedEvent(CDate(29, 2, 2025), -1, "Lea");
    birthday.mainType = BIRTH_MTYPE;
    birthday.evType = SERIAL_ETYPE;
    birthday.serStartDate = CDate(29, 2, 2000);
    birthday.serDef = &birthday;
    const QuickInfoContent box = eventBox(birthday);
    // Counting from 1 March would give -13, which is not the even two weeks the text names.
    EXPECT_EQ(box.builderValue, -14);
    EXPECT_EQ(box.segment(1, 3).text, "  Vor 2 Wochen");
}

TEST_F(QuickInfoTexts, BirthdayOnItsDateOfDeath)
{
    Event birthday = makeDatedEvent(CDate(14, 3, 2025), -1, "Oma");
    birthday.mainType = BIRTH_MTYPE;
    birthday.evType = SERIAL_ETYPE;
    birthday.serStartDate = CDate(14, 3, 1930);
    // The series ends on this very occurrence. For a birthday that end is read as the day of
    // death, which changes the title and its colour.
    birthday.untilDate = CDate(14, 3, 2025);
    const QuickInfoContent box = eventBox(birthday);
    EXPECT_EQ(box.segment(1, 1).text, "Oma: Todestag");
    EXPECT_EQ(box.segment(1, 1).colour, 0xFF0000u);
}

TEST_F(QuickInfoTexts, MonthlySeriesOnThe31stGetsBothHints)
{
    Event series = makeDatedEvent(CDate(31, 1, 2025), -1, "Miete");
    series.evType = SERIAL_ETYPE;
    series.ivalUnit = DATE_UNIT_MONTH;
    series.serStartDate = CDate(31, 1, 2025);
    // The occurrence copies the series, points back to it and lies on 28 February, since February
    // has no 31st for a monthly series that began on 31 January.
    Event occurrence(series);
    occurrence.serDef = &series;
    occurrence.startDate = occurrence.endDate = CDate(28, 2, 2025);
    occurrence.note = "Konto 4711";
    CfgVars::doShowSerAppDataInQuickInfo = true;

    const QuickInfoContent box = eventBox(occurrence);
    EXPECT_TRUE(box.builderFlag);
    EXPECT_EQ(box.segment(2, 1).text, "Konto 4711");
    EXPECT_TRUE(box.segment(3, 1).text.starts_with("TERMINSERIE  Start: ")) << box.segment(3, 1).text;
    EXPECT_TRUE(box.segment(4, 1).text.starts_with("HINWEIS: Dieser Teiltermin wurde auf den Letzten"));
    EXPECT_TRUE(box.segment(5, 1).text.starts_with("Dieses Verhalten kann in den Optionen"));
    EXPECT_EQ(box.segment(4, 1).colour, 208u);
    EXPECT_EQ(box.segment(5, 1).colour, 208u);
    EXPECT_EQ(box.lineCount, 5);

    // Without the note and the series line the hint moves up; lines 2 and 3 take their grey
    // unless the hint begins on line 3.
    CfgVars::doShowSerAppDataInQuickInfo = false;
    // Switching this off also picks the other hint, which begins with different words.
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
    const struct {
        const char* note;
        int hintLine;
        gfx::Colour line2;
        gfx::Colour line3;
    } cases[] = {{"", 2, 0xA0A0A0, 0x888888}, {"Konto 4711", 3, 0x686868, 208}};
    for (const auto& c : cases) {
        occurrence.note = c.note;
        const QuickInfoContent moved = eventBox(occurrence);
        EXPECT_TRUE(moved.segment(c.hintLine, 1).text.starts_with("HINWEIS: Teiltermine dieses Termins")) << c.note;
        EXPECT_EQ(moved.segment(2, 1).colour, c.line2) << c.note;
        EXPECT_EQ(moved.segment(3, 1).colour, c.line3) << c.note;
        EXPECT_EQ(moved.segment(c.hintLine + 1, 1).colour, c.hintLine == 2 ? 0x888888u : 208u) << c.note;
        EXPECT_EQ(moved.lineCount, c.hintLine + 1) << c.note;
    }
}

TEST_F(QuickInfoTexts, SeriesLine)
{
    Event single = makeDatedEvent(CDate(20, 3, 2025), -1, "Arzt");
    EXPECT_EQ(QorQuickInfo::buildSeriesText(single), "NORMALER EINZELTERMIN ohne Wiederholung");
    Event weekly = single;
    weekly.evType = SERIAL_ETYPE;
    weekly.ivalUnit = DATE_UNIT_WEEK;
    // No end is set for the series, so the line names its end as endlos.
    weekly.serStartDate = weekly.startDate;
    EXPECT_TRUE(QorQuickInfo::buildSeriesText(weekly).starts_with("TERMINSERIE  Start: Do, 20.03.2025  Ende: endlos"))
        << QorQuickInfo::buildSeriesText(weekly);
}

TEST_F(QuickInfoTexts, NoteOnlyAfterAnEmptyLineTwoLowersTheLineCount)
{
    // A series line on line 2 and nothing on line 1's other lines: two lines in use.
    CfgVars::doShowSerAppDataInQuickInfo = true;
    const QuickInfoContent box = eventBox(appointment(CDate(20, 3, 2025), CDate(20, 3, 2025), -1, -1));
    EXPECT_EQ(box.lineCount, 2);
    EXPECT_EQ(box.segment(2, 1).colour, 0xA0A0A0u);
}

TEST_F(QuickInfoTexts, DayBoxAndThe29FebruaryPlaceholder)
{
    // 2025 has no 29 February, so this date stands for a placeholder row. The builder answers it
    // with three red lines, the year set between two stored texts.
    QuickInfoContent placeholder;
    QorQuickInfo::buildSunText(placeholder, CDate(29, 2, 2025));
    EXPECT_EQ(placeholder.lineCount, 3);
    EXPECT_EQ(placeholder.segment(1, 1).text, text(490) + "2025" + text(491));
    for (int line = 1; line <= 3; ++line)
        EXPECT_EQ(placeholder.segment(line, 1).colour, 0xFF0000u);

    QuickInfoContent day;
    QorQuickInfo::buildSunText(day, CDate(20, 3, 2025));
    EXPECT_EQ(day.segment(1, 1).text, "Do, 20.03.2025   ");
    EXPECT_EQ(day.segment(1, 2).text, "KW 12   ");
    // 31 days of January, 28 of February and 20 of March make day 79.
    EXPECT_EQ(day.segment(1, 3).text, "Tag 79/365");
    EXPECT_TRUE(day.segment(2, 1).text.starts_with("Sonnenaufgang bis -untergang: "));
    EXPECT_EQ(day.lineCount, 2);

    CfgVars::doShowQuickInfoTextColored = false;
    // The same content is filled again, so the builder has to write the colour even when it is 0.
    QorQuickInfo::buildSunText(day, CDate(20, 3, 2025));
    EXPECT_EQ(day.segment(1, 1).colour, 0u);
}

TEST_F(QuickInfoTexts, SummerTimeBoxes)
{
    CfgVars::summerTimeRegionType = 1;
    QuickInfoContent box;
    QorQuickInfo::buildDstChangeText(box, CDate(30, 3, 2025));
    EXPECT_EQ(box.segment(1, 1).text, text(241));
    EXPECT_EQ(box.segment(3, 1).text, text(532));
    EXPECT_EQ(box.segment(3, 1).colour, 22496u);
    EXPECT_EQ(box.lineCount, 3);

    QorQuickInfo::buildDstChangeText(box, CDate(26, 10, 2025));
    EXPECT_EQ(box.segment(1, 1).text, text(242));
    EXPECT_EQ(box.segment(2, 1).text, text(533));
    EXPECT_EQ(box.segment(1, 1).colour, 192u);
}

TEST_F(QuickInfoTexts, HolidayBoxes)
{
    struct Case {
        const char* name;
        CDate date;
        int region;
        int viewYear;
        std::vector<std::string> lineStarts;  // the first words of lines 1 to 3
        std::vector<std::string> contains;    // in line 1
    };
    // Date, region and view year together choose the wording: 25 December 1989 seen from region 14
    // gets texts 699 to 701, while region 2 in the same year finds 688 and 694 in its title. An
    // empty start puts no condition on its line.
    const std::vector<Case> cases{
        {"nationwide, no state", CDate(25, 12, 2025), 0, 2025, {"", "", ""}, {text(685)}},
        {"before 1950, no state", CDate(25, 12, 1949), 0, 1949, {"", text(703), text(704)}, {}},
        {"east before reunification", CDate(25, 12, 1989), 14, 1989, {text(699), text(700), text(701)}, {}},
        {"west in 1989", CDate(6, 1, 1989), 2, 1989, {"", "GES", text(687)}, {text(688), text(694)}},
        {"reformation 2017 in the west", CDate(31, 10, 2017), 2, 2017, {"", "", ""}, {text(509), text(690)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuickInfoContent box = holidayBox(c.date, c.region, c.viewYear);
        EXPECT_EQ(box.kind, QINFO_HOLIDAY);
        for (std::size_t i = 0; i < c.lineStarts.size(); ++i)
            EXPECT_TRUE(box.segment(static_cast<int>(i) + 1, 1).text.starts_with(c.lineStarts[i]))
                << "line " << i + 1 << ": " << box.segment(static_cast<int>(i) + 1, 1).text;
        for (const std::string& part : c.contains)
            EXPECT_NE(box.segment(1, 1).text.find(part), std::string::npos) << box.segment(1, 1).text;
    }
    // The weekday word of Christmas: nationwide legal, green title.
    EXPECT_EQ(holidayBox(CDate(25, 12, 2025), 0, 2025).segment(1, 1).colour, 0x8000u);
}

}  // namespace
