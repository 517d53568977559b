/*
 * Checks what a details page writes into its controls: week and day-of-year texts, distance texts,
 * numbers read from a field, and fonts. A test fills an Event, a control or a global setting, runs
 * one call and reads the result back. The distance texts count from 15.06.2025 as today, and the
 * font settings have to be in place before onInitDialog runs.
 */
#include "EntryFixture.h"

#include "messages/DialogFontSizes.h"
#include "entry/DetailsPage.h"
#include "entry/EntryCtrlIds.h"
#include "foundation/Cp1252.h"

namespace {

class PagesBaseTest : public EntryFixture {};

}  // namespace

TEST_F(PagesBaseTest, WeekAndDayOfYear)
{
    struct Case {
        CDate start;
        CDate end;
        const char* week;
        const char* dayOfYear;
    };
    // A single day gives its number and the year's total: 29 February 2024 is 31 + 29 = 60 of 366.
    // A range over several days gives first and last number instead, so 10 to 20 March 2025 is 59
    // + 10 = 69 to 79, without a total.
    const Case cases[] = {
        // The second part is the week number of 31 December.
        {CDate(5, 1, 2025), CDate(5, 1, 2025), "01 / 53", "5 / 365"},
        // 1 January 2021 is a Friday: its first days belong to the last week of 2020.
        {CDate(2, 1, 2021), CDate(2, 1, 2021), "53 / 2020", "2 / 365"},
        {CDate(15, 6, 2026), CDate(15, 6, 2026), "25 / 53", "166 / 365"},
        {CDate(29, 2, 2024), CDate(29, 2, 2024), "09 / 53", "60 / 366"},
        {CDate(10, 3, 2025), CDate(20, 3, 2025), "11 - 12", "69 - 79"},
    };
    DetailsPage page;
    for (const Case& c : cases) {
        Event event;
        event.startDate = c.start;
        event.endDate = c.end;
        page.fillWeekAndDayOfYear(event, DTP_WEEK_CTRLID, DTP_DAY_OF_YEAR_CTRLID, 1);
        EXPECT_EQ(page.getCtrlText(DTP_WEEK_CTRLID), c.week) << c.start.getDateStr(4);
        EXPECT_EQ(page.getCtrlText(DTP_DAY_OF_YEAR_CTRLID), c.dayOfYear) << c.start.getDateStr(4);
    }
}

TEST_F(PagesBaseTest, WeekAndDayOfYearOfTheSelectedOccurrence)
{
    DetailsPage page;
    dialogEvent = Event();
    dialogEvent.evType = SERIAL_ETYPE;
    dialogEvent.mainType = APP_MTYPE;
    dialogEvent.ivalUnit = DATE_UNIT_WEEK;
    dialogEvent.startDate = dialogEvent.endDate = dialogEvent.serStartDate = CDate(6, 1, 2025);
    dialogEvent.selSubEventDate = CDate(3, 2, 2025);
    // The numbers must come from selSubEventDate: 3 February 2025 is day 31 + 3 = 34 in week 6.
    // Taking the series start, 6 January, would give day 6 in week 2.
    page.fillWeekAndDayOfYear(dialogEvent, DTP_PART_WEEK_CTRLID, DTP_PART_DAY_OF_YEAR_CTRLID, 2);
    EXPECT_EQ(page.getCtrlText(DTP_PART_WEEK_CTRLID), "06 / 53");
    EXPECT_EQ(page.getCtrlText(DTP_PART_DAY_OF_YEAR_CTRLID), "34 / 365");
}

TEST_F(PagesBaseTest, DistanceTextStartsWithACapital)
{
    struct Case {
        CDate selected;
        std::string_view text;
    };
    const Case cases[] = {{CDate(15, 6, 2025), "Heute"},
                          {CDate(16, 6, 2025), "Morgen"},
                          {CDate(14, 6, 2025), "Gestern"},
                          {CDate(17, 6, 2025), "Übermorgen"_w1252}};
    for (const Case& c : cases) {
        Event event;
        event.startDate = event.selSubEventDate = c.selected;
        EXPECT_EQ(getAgeOrYearsText(event), c.text) << c.selected.getDateStr(4);
    }
    Event later;
    later.startDate = later.selSubEventDate = CDate(25, 6, 2025);
    EXPECT_EQ(getAgeOrYearsText(later).substr(0, 3), "In ");
}

TEST_F(PagesBaseTest, ItemNumbersAreReadWithoutOverflow)
{
    DetailsPage page;
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks are skipped and reading stops at the first character that is no digit. Text
    // without a number counts as 0, and a number beyond int becomes the largest int instead of
    // wrapping round.
    const Case cases[] = {{"42", 42}, {" 7 Tage", 7}, {"-3", -3}, {"abc", 0}, {"", 0}, {"99999999999999", 2147483647}};
    for (const Case& c : cases) {
        page.setCtrlText(DTP_SUBJECT_CTRLID, c.text);
        EXPECT_EQ(page.getItemInt(DTP_SUBJECT_CTRLID), c.value) << c.text;
    }
}

TEST_F(PagesBaseTest, PageFontsFollowTheFontSetting)
{
    CfgVars::mainDlgsFontSizeMode = 0;
    DetailsPage plain;
    plain.onInitDialog();
    EXPECT_EQ(plain.ctrl(DTP_SUBJECT_CTRLID)->font(), plain.font());

    CfgVars::mainDlgsFontSizeMode = 1;
    CfgVars::dlgFontPointSizePtsUserSpec = 13;
    DetailsPage large;
    large.onInitDialog();
    EXPECT_EQ(dialogFontPoints, 13);
    EXPECT_EQ(large.ctrl(DTP_SUBJECT_CTRLID)->font(), large.pageFont2);
    EXPECT_EQ(large.ctrl(DTP_NOTE2_CTRLID)->font(), large.pageFont2);
    // If both fonts were equal, the checks above would pass without any font having been changed.
    EXPECT_NE(large.pageFont2, plain.font());
}
