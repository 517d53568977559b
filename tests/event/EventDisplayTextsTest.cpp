/*
 * Checks the German texts that describe an event to the user: ordinals of birthdays, date ranges
 * in several forms, lines about a series, suffixes, report lines and names of kinds and types.
 * Most depend on the event's fields alone, so the tests build events and compare whole strings.
 * The texts on the time zone of imported events also need a home zone to convert from, which the
 * Central European fixture sets up before the test. Umlauts in the expected texts are given in
 * code page 1252.
 */
#include "event/EventDisplayTexts.h"

#include "CentralEuropeZoneTest.h"
#include "EventTestSupport.h"
#include "event/Event.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

namespace {

using ImportedZoneText = CentralEuropeZoneTest;

}  // namespace

// The ordinal is the difference of the years, 2025 - 1990 = 35. A difference of 0 is the birth
// itself, a birth year of 0 leaves just the colon and blank, and a year before the birth gives
// nothing.
TEST(EventDisplayTexts, BirthdayOrdinals)
{
    EXPECT_EQ(getBirthdayOrdinalText(1990, 2025), ": 35. Geburtstag");
    EXPECT_EQ(getBirthdayOrdinalText(1900, 2025), ": 125. Geburtstag");
    EXPECT_EQ(getBirthdayOrdinalText(1990, 1990), ": Geburt");
    EXPECT_EQ(getBirthdayOrdinalText(0, 2025), ": ");
    EXPECT_EQ(getBirthdayOrdinalText(2000, 1999), "");
}

TEST(EventDisplayTexts, DateRanges)
{
    // The last two arguments are minutes from midnight: 600 is 10:00 and 690 is 11:30. Left out,
    // the event has no time and the range shows dates alone.
    const Event oneDay = appointment(CDate(5, 3, 2026), CDate(5, 3, 2026), 600, 690);
    const Event overNewYear = appointment(CDate(30, 12, 2025), CDate(2, 1, 2026));
    const Event withinYear = appointment(CDate(3, 3, 2026), CDate(5, 3, 2026), 600, 720);
    struct Case {
        const Event* ev;
        int form;
        const char* text;
    };
    // The form decides where the year appears. Within one year, form 1 leaves it out, form 2 gives
    // it at the end and form 3 on both sides; over the year's end, form 1 already gives it twice.
    // Form 4 shortens it to two digits. Form 9 shows it for a single day but not for the range
    // over New Year.
    const Case cases[] = {
        {&oneDay, 0, "Do, 05.03. 10:00-11:30"},
        {&oneDay, 1, "Do, 05.03. 10:00-11:30"},
        {&oneDay, 2, "Do, 05.03.2026 10:00-11:30"},
        {&oneDay, 3, "Do, 05.03.2026 10:00-11:30"},
        {&oneDay, 4, "Do, 05.03.26 10:00-11:30"},
        {&oneDay, 9, "Do, 05.03.2026 10:00-11:30"},
        {&overNewYear, 0, "Di, 30.12. - Fr, 02.01."},
        {&overNewYear, 1, "Di, 30.12.2025 - Fr, 02.01.2026"},
        {&overNewYear, 2, "Di, 30.12.2025 - Fr, 02.01.2026"},
        {&overNewYear, 4, "Di, 30.12.25 - Fr, 02.01.26"},
        {&overNewYear, 9, "Di, 30.12. - Fr, 02.01."},
        {&withinYear, 1, "Di, 03.03. 10:00 - Do, 05.03. 12:00"},
        {&withinYear, 2, "Di, 03.03. 10:00 - Do, 05.03.2026 12:00"},
        {&withinYear, 3, "Di, 03.03.2026 10:00 - Do, 05.03.2026 12:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.ev->getDateRangeText(1, c.form), c.text) << c.text;

    // The selected occurrence of a weekly series, and its start.
    Event series = makeSeriesDef(CDate(5, 3, 2026), DATE_UNIT_WEEK, 1);
    // The series starts on 5 March, the record itself stands on the 12th and the selected
    // occurrence on the 19th. With three different dates, a text built from the wrong one is
    // noticed.
    series.hasTime = true;
    series.startTime = QorTime(10, 0);
    series.endTime = QorTime(11, 30);
    series.startDate = CDate(12, 3, 2026);
    series.endDate = CDate(12, 3, 2026);
    series.selSubEventDate = CDate(19, 3, 2026);
    // The first argument chooses the date: 2 takes the selected occurrence, 0 the start of the
    // series.
    EXPECT_EQ(series.getDateRangeText(2, 3), "Do, 19.03.2026 10:00-11:30");
    EXPECT_EQ(series.getDateRangeText(0, 3), "Do, 05.03.2026 10:00-11:30");

    // A piece of an event over the year's end shows the whole event.
    Event piece = appointment(CDate(1, 1, 2026), CDate(2, 1, 2026));
    piece.yearSpanMark = 2;
    // The piece keeps just the address of this event, so def has to exist until the text is built.
    Event def = overNewYear;
    piece.serDef = &def;
    piece.isElemCopy = 1;
    // The piece itself runs from 1 to 2 January; the expected dates come from def.
    EXPECT_EQ(piece.getDateRangeText(1, 1), "Di, 30.12.2025 - Fr, 02.01.2026");
}

// The first argument chooses the start of the series or the selected occurrence. The second
// chooses between two label styles, which differ in blanks and, for the occurrence, in
// "Teiltermin" or "Teilterm".
TEST(EventDisplayTexts, SeriesInfo)
{
    Event series = makeSeriesDef(CDate(5, 3, 2026), DATE_UNIT_WEEK, 1);
    series.hasTime = true;
    series.startTime = QorTime(10, 0);
    series.endTime = QorTime(11, 30);
    series.selSubEventDate = CDate(19, 3, 2026);
    EXPECT_EQ(series.getSeriesInfoText(0, true), " Start der Serie:  Do, 05.03.2026 10:00-11:30");
    EXPECT_EQ(series.getSeriesInfoText(0, false), " Start der Serie: Do, 05.03.2026 10:00-11:30");
    EXPECT_EQ(series.getSeriesInfoText(1, true), " Ausgew. Teiltermin:  Do, 19.03.2026 10:00-11:30");
    EXPECT_EQ(series.getSeriesInfoText(1, false), " Ausgew. Teilterm: Do, 19.03.2026 10:00-11:30");

    // A yearly series whose occurrence crosses the year's end shows the year on both dates.
    Event span = makeSeriesDef(CDate(30, 12, 2025), DATE_UNIT_YEAR, 1, CDate(2, 1, 2026));
    EXPECT_EQ(span.getSeriesInfoText(0, true), " Start der Serie:  Di, 30.12.2025 - Fr, 02.01.2026");

    // Birthdays have labels of their own. The selected day in 2026 adds the ordinal 2026 - 1990 =
    // 36, while the day of birth itself, selected below, shows just its date.
    Event oma = birthday(CDate(12, 5, 1990));
    oma.selSubEventDate = CDate(12, 5, 2026);
    EXPECT_EQ(oma.getSeriesInfoText(0, false), " Tag der Geburt:  Sa, 12.05.1990");
    EXPECT_EQ(oma.getSeriesInfoText(1, false), " Ausgew. Teiltermin:  36. Geburtstag am Di, 12.05.2026");
    oma.selSubEventDate = CDate(12, 5, 1990);
    EXPECT_EQ(oma.getSeriesInfoText(1, false), " Ausgew. Teiltermin:  Sa, 12.05.1990");

    // An event that is no series gets no label, but the leading blank stays.
    EXPECT_EQ(appointment(CDate(5, 3, 2026), CDate(5, 3, 2026)).getSeriesInfoText(0, true), " Do, 05.03.2026");
}

TEST(EventDisplayTexts, SuffixReportLineAndNames)
{
    // Saved and put back by hand. The checks in between are EXPECTs, which do not leave the test,
    // so the line that restores the value is reached after a failure too.
    const bool savedAppend = CfgVars::doAppendEndTimeText;
    // The end lies on another day than the start, so there is an end for the suffix to tell. The
    // 630 minutes are the 10:30 that appears when the switch is on.
    Event ev = appointment(CDate(31, 12, 2025), CDate(2, 1, 2026), 600, 630);
    CfgVars::doAppendEndTimeText = true;
    EXPECT_EQ(ev.getEndDateSuffix(), " (bis 02.01.26, 10:30)");
    CfgVars::doAppendEndTimeText = false;
    EXPECT_EQ(ev.getEndDateSuffix(), " (bis 02.01.26)");
    CfgVars::doAppendEndTimeText = savedAppend;

    EXPECT_EQ(ev.getReportLine(), "31.12.2025 10:00 Termin");
    // A birthday is reported with its date and the plain word, without time or ordinal.
    EXPECT_EQ(birthday(CDate(12, 5, 1990)).getReportLine(), "12.05.1990 Oma: Geburtstag");

    Event series = makeSeriesDef(CDate(5, 3, 2026), DATE_UNIT_WEEK, 1);
    EXPECT_EQ(ev.getKindName(), "Normale Termine");
    EXPECT_EQ(series.getKindName(), "Serientermine");
    EXPECT_EQ(birthday(CDate(12, 5, 1990)).getKindName(), "Geburtstage");
    // An event with no kind set yet gets question marks instead of a name.
    EXPECT_EQ(Event().getKindName(), "???");

    // Each group ends with a number outside its range, above or below, which must give a fixed
    // text and not read past the names.
    EXPECT_EQ(nextEvtTypeToStr(0), "NEXT_ON_SAME_DAY_TOO");
    EXPECT_EQ(nextEvtTypeToStr(1), "NEXT_IN_FUTURE_ONLY");
    EXPECT_EQ(nextEvtTypeToStr(2), "UNKNOWN NEXT_EVT_TYPE");
    EXPECT_EQ(prevEvtTypeToStr(0), "PREV_ON_SAME_DAY_TOO");
    EXPECT_EQ(prevEvtTypeToStr(1), "PREV_IN_PAST_ONLY");
    EXPECT_EQ(prevEvtTypeToStr(-1), "UNKNOWN PREV_EVT_TYPE");
    EXPECT_EQ(periodLimitTypeToStr(0), "PLT_LIMIT_TO_ACT_PERIOD");
    EXPECT_EQ(periodLimitTypeToStr(1), "PLT_NO_LIMIT_TO_ACT_PERIOD");
    EXPECT_EQ(periodLimitTypeToStr(5), "UNKNOWN PERIOD_LIMIT_TYPE");
    EXPECT_EQ(evTypeToStr(0), "NORMAL_ETYPE");
    EXPECT_EQ(evTypeToStr(1), "SERIAL_ETYPE");
    EXPECT_EQ(evTypeToStr(3), "INVALID_ETYPE");
}

// The fixture makes Central Europe the home zone, one hour ahead of UTC in January. The start is
// converted from there to the event's own zone, and the day is added when it differs from the day
// at home.
TEST_F(ImportedZoneText, StartInTheOriginalZone)
{
    const std::string prefix = "Importiertes Event: Startzeit ";
    // The opening quote belongs to this part, so the expected texts below add the zone's name with
    // the closing one.
    const std::string zone = std::string("in der ursprüngl. Zeitzone \""_w1252);

    // With neither a zone id nor a rule the event has no original zone and gets no text.
    Event plain = appointment(CDate(15, 1, 2026), CDate(15, 1, 2026), 600, 660);
    EXPECT_EQ(plain.getImportedTimeZoneText(), "");

    // By the zone's name table: Tokyo, eight hours ahead in winter.
    Event tokyo = plain;
    tokyo.tzid = "TOKYOSTD";
    EXPECT_EQ(tokyo.getImportedTimeZoneText(), prefix + "18:00 Uhr " + zone + "Tokyo Standard Time\"");
    // Eight hours after 20:00 is 04:00 on the next day, so the text now names Friday.
    tokyo.startTime = QorTime(20, 0);
    EXPECT_EQ(tokyo.getImportedTimeZoneText(), prefix + "04:00 Uhr am Fr, 16.01. " + zone + "Tokyo Standard Time\"");

    // The Azores, two hours behind: the start falls on the previous day.
    Event azores = plain;
    azores.tzid = "AZORSTD";
    azores.startTime = QorTime(1, 0);
    EXPECT_EQ(azores.getImportedTimeZoneText(),
              prefix + "23:00 Uhr am Mi, 14.01. " + zone + "Azores Standard Time\"");

    // By the rule text; names lose their points unless they abbreviate, long ones are cut.
    Event byRule = plain;
    // The rule puts winter time 120 minutes ahead of UTC against 60 at home, so 10:00 becomes
    // 11:00. The rule goes before the id: "USAEASTSTD" supplies the name in the text but not its
    // offset.
    byRule.tzData = europeanRuleText(120, 180);
    byRule.tzid = "USAEASTSTD";
    EXPECT_EQ(byRule.getImportedTimeZoneText(), prefix + "11:00 Uhr " + zone + "US Eastern Standard Time\"");
    byRule.tzid = "EEUROSTD";
    EXPECT_EQ(byRule.getImportedTimeZoneText(), prefix + "11:00 Uhr " + zone + "E. Europe Standard Time\"");
    // An id that the name table does not know is shown as it stands, cut after 32 characters and
    // closed with three points.
    byRule.tzid = "Ein sehr langer Zonenname aus einem Import";
    EXPECT_EQ(byRule.getImportedTimeZoneText(), prefix + "11:00 Uhr " + zone + "Ein sehr langer Zonenname aus ei...\"");
    // Without a zone id the quote stays open, as the zone has no name to close.
    byRule.tzid.clear();
    EXPECT_EQ(byRule.getImportedTimeZoneText(), prefix + "11:00 Uhr " + zone);

    // A zone that cannot be converted gives no text.
    Event unknown = plain;
    // This event has no rule text either, so nothing is left to convert by.
    unknown.tzid = "NIRGENDWO";
    EXPECT_EQ(unknown.getImportedTimeZoneText(), "");
}
