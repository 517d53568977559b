/*
 * Checks the text of the event list's rows: the line itself, the date column before it and the
 * line as written to a text file. lineOf sets the row date, runs the composer for the event's type
 * and reads the line back, while the date column is composed by direct calls. Settings and list
 * modes are globals that tests write in place, so the order of statements within a test decides
 * what each expectation sees.
 */
#include "ListTestDoc.h"

#include "common/ScopedTimeZone.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/ZoneStateGuard.h"
#include "fileformats/ExportState.h"
#include "foundation/Cp1252.h"
#include "settings/SettingsStoreState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int noTime = -1;

// Gives minutes since midnight: at(11, 30) is 11 * 60 + 30 = 690. Real times are 0 or more, so
// noTime can't be mistaken for one.
int at(int i_hour, int i_minute)
{
    return i_hour * 60 + i_minute;
}

class ListRowTexts : public ::testing::Test {
protected:
    // Composes the row for the event's first visible day. The row date must be set before
    // composing; it is the later of the start and displayPeriodStart, so an event from 8 March in
    // a period from 10 March gets the row of 10 March. The year for a birthday's label comes from
    // the event passed in, not from its series definition.
    std::string lineOf(const Event& i_event)
    {
        list.doc.setRowDate(std::max(i_event.startDate, displayPeriodStart));
        if (i_event.mainType == BIRTH_MTYPE)
            list.doc.composeBirthdayText(i_event, i_event.startDate.getYear());
        else
            list.doc.composeAppointmentText(i_event);
        return list.doc.getLineText();
    }

    ListTestDoc list;
};

// The period starts on 10 March 2025.
TEST_F(ListRowTexts, AppointmentLines)
{
    struct Case {
        const char* name;
        Event event;
        std::function<void()> settings;
        std::string expected;
    };
    const CDate mar8(8, 3, 2025);
    const CDate mar10(10, 3, 2025);
    const CDate mar11(11, 3, 2025);
    const CDate mar12(12, 3, 2025);
    const CDate mar13(13, 3, 2025);
    const auto noChange = [] {};
    Event allDay = ListTestDoc::appointment(mar11, mar11, noTime, noTime, "Urlaubstag");
    allDay.isAllDay = true;
    // An event from 8 March 09:00 to 10 March 12:00 is on its last day in the row of 10 March, so
    // the line reads 00:00-12:00 and the true start moves into the brackets. If it ends after the
    // row's day as well, no times lead the line and both ends stand in brackets. Turning off the
    // end date drops the end time with it.
    const std::vector<Case> cases{
        {"one day, two times", ListTestDoc::appointment(mar11, mar11, at(10, 0), at(11, 30), "Termin"), noChange,
         "10:00-11:30 Termin"},
        {"one day, equal times", ListTestDoc::appointment(mar11, mar11, at(10, 0), at(10, 0), "Termin"), noChange,
         "10:00 Termin"},
        {"begun before, ends on the first day",
         ListTestDoc::appointment(mar8, mar10, at(9, 0), at(12, 0), "Messe"), noChange,
         "00:00-12:00 Messe (seit 08.03.2025, 09:00)"},
        {"begun before, ends later", ListTestDoc::appointment(mar8, mar12, at(9, 0), at(12, 0), "Messe"), noChange,
         "Messe (seit 08.03.2025, 09:00 bis 12.03.2025, 12:00 Uhr)"},
        {"begun before, ends later, no end time", ListTestDoc::appointment(mar8, mar12, at(9, 0), at(12, 0), "Messe"),
         [] { CfgVars::doAppendEndTimeText = false; }, "Messe (seit 08.03.2025, 09:00 bis 12.03.2025)"},
        {"begun before, ends later, no end date",
         ListTestDoc::appointment(mar8, mar12, at(9, 0), at(12, 0), "Messe"),
         [] { CfgVars::doAppendEndDateText = false; }, "Messe (seit 08.03.2025, 09:00)"},
        {"untimed, several days", ListTestDoc::appointment(mar11, mar13, noTime, noTime, "Reise"), noChange,
         "Reise (bis 13.03.2025)"},
        {"untimed, several days, no end date", ListTestDoc::appointment(mar11, mar13, noTime, noTime, "Reise"),
         [] { CfgVars::doAppendEndDateText = false; }, "Reise"},
        {"all day", allDay, noChange, std::string("Urlaubstag (ganztägig)"_w1252)},
        {"quotes restored and a note", ListTestDoc::appointment(mar11, mar11, noTime, noTime, "Der \\\"Chef\\\""),
         noChange, "Der \"Chef\" N)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Set anew for each case, since a case that turned a switch off would otherwise change the
        // ones after it.
        CfgVars::doAppendEndDateText = CfgVars::doAppendEndTimeText = true;
        test.settings();
        Event event = test.event;
        // The case's name decides this: one containing "note" gets a note, and its expected line
        // then needs the " N)".
        if (std::string(test.name).find("note") != std::string::npos)
            event.note = "Notiz";
        EXPECT_EQ(lineOf(event), test.expected);
    }
}

// On the night summer time begins (30 March 2025 in Berlin) 02:30 names the moment 03:30: the
// line shows the moment, as a single event of that time is read in; the night before keeps its times.
TEST_F(ListRowTexts, ATimeTheClockSkipsShowsTheMomentItNames)
{
    const ZoneStateGuard zones;
    const ScopedTimeZone tz("Europe/Berlin");
    CfgVars::doAlwaysUseHomeTimeZone = false;
    refreshLocalTimeZone(true);
    const CDate night(30, 3, 2025);
    const CDate nightBefore(29, 3, 2025);
    // Clocks jump from 02:00 to 03:00, so 02:30 becomes 03:30. That equals the end, and equal
    // times are shown as one; with an end of 04:00 the line has a range again.
    EXPECT_EQ(lineOf(ListTestDoc::appointment(night, night, at(2, 30), at(3, 30), "Zeitung")), "03:30 Zeitung");
    EXPECT_EQ(lineOf(ListTestDoc::appointment(night, night, at(2, 30), at(4, 0), "Zeitung")), "03:30-04:00 Zeitung");
    EXPECT_EQ(lineOf(ListTestDoc::appointment(nightBefore, nightBefore, at(2, 30), at(3, 30), "Zeitung")),
              "02:30-03:30 Zeitung");
}

TEST_F(ListRowTexts, BirthdayLines)
{
    // The definition holds the dates of birth and death, and the occurrence of 2025 reaches them
    // through serDef. The steps below change def and compose the same occurrence again: with a
    // birth in 1981 the age is 2025 - 1981 = 44.
    Event def = ListTestDoc::appointment(CDate(14, 3, 2025), CDate(14, 3, 2025), noTime, noTime, "Anna");
    def.mainType = BIRTH_MTYPE;
    def.evType = SERIAL_ETYPE;
    Event occurrence = def;
    occurrence.serAppType = SER_APP_ELEM;
    occurrence.serDef = &def;
    const std::string separator = birthdayNameSeparator;

    // In her year of birth style 10 keeps its (empty) age label; style 2 has its own label.
    CfgVars::birthdayShowTextIdx = 10;
    EXPECT_EQ(lineOf(occurrence), "Anna");
    CfgVars::birthdayShowTextIdx = 2;
    def.startDate = CDate(14, 3, 1981);
    EXPECT_EQ(lineOf(occurrence), "Anna" + separator + " 44 Jahre");
    // On the day of death.
    def.untilDate = CDate(14, 3, 2025);
    EXPECT_EQ(lineOf(occurrence), "Anna" + separator + "  (Todestag)");
    // A search result names the birthday as such, except in the year of birth, whose label wins
    // over every other one.
    def.untilDate = nullDate;
    isSearchResultListMode = true;
    const std::string searchLabel = lineOf(occurrence);
    EXPECT_EQ(searchLabel.rfind("Anna" + separator + " ", 0), 0u);
    EXPECT_EQ(searchLabel.find("Jahre"), std::string::npos);
    def.startDate = CDate(14, 3, 2025);
    // The 2 must match the style set above. No separator is added, as this label follows the name
    // directly.
    EXPECT_EQ(lineOf(occurrence), "Anna" + makeBirthdayLabelForBirthYear(2));
    isSearchResultListMode = false;
}

TEST_F(ListRowTexts, DateColumnYearAndDistanceToToday)
{
    Event event = ListTestDoc::appointment(CDate(14, 3, 2025), CDate(14, 3, 2025), noTime, noTime, "X");
    list.doc.setRowDate(event.startDate);
    list.doc.composeDateColumn(event);
    EXPECT_EQ(list.doc.getDateColumnText(), "Fr, 14.03.25  ");
    isSearchResultListMode = true;
    list.doc.composeDateColumn(event);
    EXPECT_EQ(list.doc.getDateColumnText(), "Fr, 14.03.2025  ");
    isSearchResultListMode = false;

    CfgVars::doShowDistToToday = true;
    struct Case {
        int days;
        bool fixedPitch;
        std::string distance;
    };
    // The number is padded to three places, hence three blanks in " in   3 Tg.  " but one in " in
    // 123 Tg.  ". With a fixed-pitch font "Tagen" is written out for days ahead too, and
    // "vorgestern" is padded on the left to the 16 characters of " vor   4 Tagen  ".
    const std::vector<Case> cases{
        {-3, false, " vor   3 Tagen  "}, {-2, false, " vorgestern  "},    {-1, false, " gestern  "},
        {0, false, " heute  "},           {1, false, " morgen  "},        {2, false, std::string(" übermorgen  "_w1252)},
        {3, false, " in   3 Tg.  "},      {3, true, " in   3 Tagen  "},   {2, true, std::string("    übermorgen  "_w1252)},
        {-2, true, "    vorgestern  "},   {-4, true, " vor   4 Tagen  "}, {123, false, " in 123 Tg.  "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.days);
        CDate date(14, 3, 2025);
        date.addDays(test.days);
        event.startDate = event.endDate = date;
        list.doc.setFixedPitchFont(test.fixedPitch);
        list.doc.setRowDate(date);
        list.doc.composeDateColumn(event);
        const std::string& column = list.doc.getDateColumnText();
        // Stops the test before substr(12) could throw on a shorter column. The 12 characters
        // skipped are the date, as in "Fr, 14.03.25".
        ASSERT_GE(column.size(), 12U);
        EXPECT_EQ(column.substr(12), test.distance);
    }

    // The last imported events lie anywhere: a count of four digits still stands apart from the date.
    const RestoreOnExit<bool> importList(isLastImportListMode);
    isLastImportListMode = true;
    CDate longAgo(14, 3, 2025);
    longAgo.subDays(9251);
    event.startDate = event.endDate = longAgo;
    list.doc.setFixedPitchFont(false);
    list.doc.composeDateColumn(event);
    EXPECT_EQ(list.doc.getDateColumnText().substr(12), " vor 9251 Tagen  ");
}

// The fields a search found its term in follow the line whole, however long.
TEST_F(ListRowTexts, SearchMatchFieldsAreShownWhole)
{
    isSearchResultListMode = true;
    curFindSettings = FindSettings("Treffer", false, true, true, true, true, true);
    Event event = ListTestDoc::appointment(CDate(11, 3, 2025), CDate(11, 3, 2025), noTime, noTime, "Termin");
    // Case doesn't matter to this search: "treffer" in the note and "TREFFER" in extUid both
    // match, while the location has no match and stays out. The "_~" in the note comes out as one
    // blank.
    const std::string longNote = std::string(6000, 'x') + " treffer_~zweite Zeile";
    event.note = longNote;
    event.location = "Ort ohne";
    event.extUid = "id-TREFFER";
    // Called to fill the line, not for its result: the match fields are appended to the text
    // already there.
    lineOf(event);
    list.doc.appendSearchMatchFields(event);
    EXPECT_EQ(list.doc.getLineText(), "Termin N), NOTIZ: " + std::string(6000, 'x') +
                                          " treffer zweite Zeile, EXTUID: id-TREFFER");
}

class StringSink final : public ViewTextSink {
public:
    void write(std::string_view i_text) override { text += i_text; }
    void endLine() override { text += "\r\n"; }
    std::string text;
};

// A birthday of 29 February stands in the list of a common year, on the screen and in a text file,
// on the day that exists, 28 February, counted from there; the calendar view keeps its 29 February row.
TEST_F(ListRowTexts, A29FebruaryOfACommonYearIsDated28FebruaryOnScreenAndInATextFile)
{
    StringSink sink;
    // Declared after sink, so viewTextSink gets its old value back before the sink it points to is
    // destroyed.
    const RestoreOnExit<bool, ViewTextSink*> toFile{isRenderingViewToFile, viewTextSink};
    viewTextSink = &sink;
    Event occurrence = ListTestDoc::appointment(CDate(29, 2, 2027), CDate(29, 2, 2027), noTime, noTime, "Anna");
    displayPeriodStart = CDate(1, 2, 2027);
    for (const bool file : {false, true}) {
        isRenderingViewToFile = file;
        list.doc.composeDateColumn(occurrence);
        EXPECT_EQ(list.doc.getDateColumnText(), "So, 28.02.27  ") << file;
    }
    isRenderingViewToFile = false;
    CfgVars::doShowDistToToday = true;
    list.doc.composeDateColumn(occurrence);
    // From 14 March 2025 to 14 March 2027 is 730 days, and 14 fewer makes 716; counting from 1
    // March would give 717.
    EXPECT_EQ(list.doc.getDateColumnText(), "So, 28.02.27 in 716 Tg.  ");
}

TEST_F(ListRowTexts, ExportLineWithAndWithoutWeekday)
{
    StringSink sink;
    RestoreOnExit<bool, ViewTextSink*, bool> exportState{isRenderingViewToFile, viewTextSink, textFileWithWeekday};
    isRenderingViewToFile = true;
    viewTextSink = &sink;
    textFileWithWeekday = true;
    DocList::writeListLineToTextFile("Fr, 14.03.25  ", "10:00 Termin");
    textFileWithWeekday = false;
    DocList::writeListLineToTextFile("Fr, 14.03.25  ", "10:00 Termin");
    // The date column ends in two blanks and a third is put before the text. Without the weekday
    // the first four characters, "Fr, ", are dropped. The sink isn't emptied between the calls, so
    // both lines are compared at once.
    EXPECT_EQ(sink.text, "Fr, 14.03.25   10:00 Termin\r\n14.03.25   10:00 Termin\r\n");
}

}  // namespace
