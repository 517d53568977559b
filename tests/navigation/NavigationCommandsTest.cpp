/*
 * Runs the date and event jumps of the calendar's and the list's Navigation against a loaded
 * calendar of 2025 and checks what they leave behind. A test sets configuration globals and
 * usually a selected day, calls a command, then reads the current date, the shown period, the
 * scroll position and the message boxes recorded in state.boxes. Answers to boxes and dialogs are
 * prepared before the command, because the command itself opens them. Much of this state is
 * global, so saved copies put it back, and loops over cases reset what an earlier case moved. Date
 * arithmetic and status texts are checked directly through navsteps::relativeTargetDate and
 * partEventStatusText.
 */
#include "NavigationFixture.h"

#include "common/ScriptedMsgBoxPresenter.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/TextInputDialog.h"
#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/Utf8Conv.h"
#include "navigation/NavigationSteps.h"
#include "navigation/PartEventJump.h"
#include "navigation/StatusLine.h"
#include "settings/DisplayFont.h"
#include "store/StoreTestSupport.h"
#include "views/MouseState.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

class NavigationCommandsTest : public NavigationFixture {
protected:
    // Sets the view number, its category and the active controller together, since the commands
    // read these globals to tell which view is shown. Changing one alone would leave a mixed
    // state.
    void showList()
    {
        CfgVars::actView = 3;
        CfgVars::actViewCateg = 2;
        activeViewController = &list;
    }

    // The status line's text and its flag are globals, so they are put back after each test.
    RestoreOnExit<std::string, bool> message{statusLineMsg, isStatusLineMsgSet};
};

TEST_F(NavigationCommandsTest, TodayInTheListOutsideItsPeriodOnlyTellsWhy)
{
    showList();
    displayPeriod = {CDate(1, 1, 2024), CDate(31, 12, 2024)};
    Navigation& listNav = list.getNavigation();

    // Today is 14.03.2025 and the period is 2024, so the jump is impossible. With true the refusal
    // stays silent: no box and no status text.
    listNav.goToToday(true);
    EXPECT_TRUE(state.boxes.shown().empty());
    EXPECT_FALSE(isStatusLineMsgSet);

    CfgVars::doShowJumpToTodayNotPossibleHint = true;
    listNav.goToToday(false);
    ASSERT_EQ(state.boxes.shown().size(), 1u);

    // With the hint switched off the refusal moves from a box to the list's own timed message. The
    // box count therefore stays at the 1 reached by the call before.
    CfgVars::doShowJumpToTodayNotPossibleHint = false;
    listNav.goToToday(false);
    EXPECT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_FALSE(isStatusLineMsgSet) << "a timed message of the list, not the global one";
    EXPECT_TRUE(list.getStatusMsg().isActive);
    EXPECT_EQ(list.getStatusMsg().durationMs, 5000);
    EXPECT_EQ(list.getStatusMsg().text, "HEUTE-Datum außerhalb Anzeigezeitraum => Gehe zu HEUTE nicht möglich!"_w1252);
    // A refused jump must move nothing: no scroll call was recorded and the period still starts on
    // 01.01.2024.
    EXPECT_TRUE(mainView.vScrolls.empty());
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2024));
}

TEST_F(NavigationCommandsTest, TheNextMonthInDecemberStopsOrShowsTheNextYear)
{
    // With the stop set, a step from 10.12.2025 cannot leave the year and ends at December's own
    // heading, the row above the 1st.
    CfgVars::doStopMonthScrollOnViewBorder = true;
    selectDay(CDate(10, 12, 2025));
    nav().goToNextMonthStart();
    EXPECT_EQ(mainView.vScrollPos, headingY(CDate(1, 12, 2025)));
    EXPECT_EQ(displayPeriodStart.getYear(), 2025);

    CfgVars::doStopMonthScrollOnViewBorder = false;
    // The first step may have changed the selected day, so it is set again to let both settings
    // start from the same date.
    selectDay(CDate(10, 12, 2025));
    nav().goToNextMonthStart();
    EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2026));
    EXPECT_EQ(doc().curDate, CDate(1, 1, 2026));
    // January's heading is the first row of the new year, so the view stands at the very top.
    EXPECT_EQ(mainView.vScrollPos, 0);
}

TEST_F(NavigationCommandsTest, ThePreviousMonthGoesToTheMonthsFirstOrBeforeIt)
{
    // With this value the step counts from the selected day and not from the scrolled position:
    // the view starts at the top, yet the first case ends in May.
    CfgVars::monthScrollRefDateType = 1;
    struct Case {
        CDate from;
        CDate to;
    };
    // From within a month the step goes to that month's 1st, from the 1st to the month before. On
    // 1 January the stop at the year's border keeps the date where it is.
    const Case cases[] = {{CDate(17, 5, 2025), CDate(1, 5, 2025)}, {CDate(1, 5, 2025), CDate(1, 4, 2025)},
                          {CDate(1, 1, 2025), CDate(1, 1, 2025)}};
    CfgVars::doStopMonthScrollOnViewBorder = true;
    for (const Case& c : cases) {
        selectDay(c.from);
        nav().goToPrevMonthStart();
        EXPECT_EQ(mainView.vScrollPos, headingY(c.to)) << c.from.getDateCStr(4);
        EXPECT_EQ(doc().curDate, c.to);
    }
}

TEST_F(NavigationCommandsTest, AWeekStepWithoutASelectedDayShowsTodayOrThePeriodStart)
{
    // Without a current day there is nothing to count from, so the step only picks a day:
    // 14.03.2025 itself, not a week later.
    doc().curDate = nullDate;
    nav().stepWeeks(1);
    EXPECT_EQ(doc().curDate, CDate(14, 3, 2025));
    // Today lies outside this period, so the fallback is the period's first day, again without the
    // week being subtracted.
    displayPeriod = {CDate(1, 1, 2026), CDate(31, 12, 2026)};
    doc().curDate = nullDate;
    nav().stepWeeks(-1);
    EXPECT_EQ(doc().curDate, CDate(1, 1, 2026));
    // With a day selected the weeks do count: 28.12.2025 plus 14 days is 11.01.2026, across the
    // turn of the year.
    selectDay(CDate(28, 12, 2025));
    nav().stepWeeks(2);
    EXPECT_EQ(doc().curDate, CDate(11, 1, 2026));
    EXPECT_EQ(displayPeriodStart.getYear(), 2026);
}

TEST_F(NavigationCommandsTest, JumpsOutsideTheSupportedYearsAreRefused)
{
    // One year on either side of the supported range of 1601 to 9999. Each refusal adds exactly
    // one box and leaves the period at 2025.
    for (const CDate& date : {CDate(1, 1, 1600), CDate(1, 1, 10000)}) {
        const std::size_t boxes = state.boxes.shown().size();
        nav().goToDate(0.3f, date);
        EXPECT_EQ(state.boxes.shown().size(), boxes + 1) << date.getYear();
        EXPECT_EQ(displayPeriodStart, CDate(1, 1, 2025));
    }
}

TEST_F(NavigationCommandsTest, TheAbsoluteDateIsTypedAndYearsOutsideAreRefused)
{
    struct Case {
        const char* typed;
        CDate shownStart;
        std::size_t boxes;
    };
    // The refused year comes first, so the period must still be the fixture's 2025. The second
    // entry then moves it to 2031 without a box.
    const Case cases[] = {{"01.01.1600", CDate(1, 1, 2025), 1}, {"24.12.2031", CDate(1, 1, 2031), 0}};
    CfgVars::dateInputMode = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::size_t boxesBefore = state.boxes.shown().size();
        const std::string typed = c.typed;
        // The handler has to be registered before goToAbsoluteDate, which opens the dialog and
        // goes on only after it is closed. It types the date and confirms with OK, as a user
        // would.
        whenShown<TextInputDialog>([typed](TextInputDialog& io_dialog) {
            static_cast<QLineEdit*>(io_dialog.ctrl(INPUT_CTRLID))->setText(QString::fromStdString(typed));
            io_dialog.command(ui::IDOK_DLGRESULT);
        });
        nav().goToAbsoluteDate();
        EXPECT_EQ(displayPeriodStart, c.shownStart);
        EXPECT_EQ(state.boxes.shown().size(), boxesBefore + c.boxes);
    }
    EXPECT_EQ(doc().curDate, CDate(24, 12, 2031));
}

TEST_F(NavigationCommandsTest, AJumpShowsTheDatesYearWithTheJumpMarkAndAHistoryEntry)
{
    // The history starts with only its last date filled, so the checks below can tell the new
    // entry from the older one.
    CfgVars::doAutoStoreToDateHistory = true;
    dateHistoryFirst = nullDate;
    dateHistoryLast = CDate(14, 3, 2025);
    nav().goToDate(0.3f, CDate(5, 7, 2027));
    EXPECT_EQ(displayPeriod.start, CDate(1, 1, 2027));
    EXPECT_EQ(displayPeriod.end, CDate(31, 12, 2027));
    EXPECT_EQ(doc().curDate, CDate(5, 7, 2027));
    EXPECT_EQ(goToDate, CDate(5, 7, 2027));
    EXPECT_TRUE(isJumpMarkOn);
    EXPECT_EQ(jumpMarkDate, CDate(5, 7, 2027));
    EXPECT_EQ(dateHistoryLast, CDate(5, 7, 2027));
    // The new date became the last entry, and the first, null until now, holds 14.03.2025, the
    // date that was last before the jump.
    EXPECT_EQ(dateHistoryFirst, CDate(14, 3, 2025));
}

TEST_F(NavigationCommandsTest, RelativeTargetsByUnit)
{
    struct Case {
        CDate start;
        int amount;
        int unit;
        CDate target;
    };
    // Month and year steps keep the day number and cut it to the target month's length: 31.01.
    // plus one month gives 29.02. in 2024 but 28.02. in 2025, and 29.02.2024 plus one year gives
    // 28.02.2025. The weekday-in-month unit and the unknown unit 9 return the start date
    // unchanged.
    const Case cases[] = {
        {CDate(10, 3, 2025), 10, DATE_UNIT_DAY, CDate(20, 3, 2025)},
        {CDate(10, 3, 2025), -1, DATE_UNIT_WEEK, CDate(3, 3, 2025)},
        {CDate(31, 1, 2024), 1, DATE_UNIT_MONTH, CDate(29, 2, 2024)},
        {CDate(31, 1, 2025), 1, DATE_UNIT_MONTH, CDate(28, 2, 2025)},
        {CDate(31, 3, 2025), -1, DATE_UNIT_MONTH, CDate(28, 2, 2025)},
        {CDate(29, 2, 2024), 1, DATE_UNIT_YEAR, CDate(28, 2, 2025)},
        {CDate(10, 3, 2025), 4, DATE_UNIT_WEEKDAY_IN_MONTH, CDate(10, 3, 2025)},
        {CDate(10, 3, 2025), 4, 9, CDate(10, 3, 2025)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(navsteps::relativeTargetDate(c.start, c.amount, c.unit), c.target) << c.start.getDateCStr(4);
}

TEST_F(NavigationCommandsTest, TheRelativeJumpKeepsItsValuesAndGoesBackwardsByDirection)
{
    // The last argument 1 means backwards, so one month is subtracted although the amount is
    // positive: 31.01.2024 becomes 31.12.2023. What is kept for the next use is the start date,
    // not the target.
    nav().applyRelativeDate(0, CDate(31, 1, 2024), 1, DATE_UNIT_MONTH, 1);
    EXPECT_EQ(doc().curDate, CDate(31, 12, 2023));
    EXPECT_EQ(relJumpStartDate, CDate(31, 1, 2024));
    EXPECT_EQ(CfgVars::relGoToForBackwards, 1);
    EXPECT_EQ(CfgVars::relGoToDateUnit, DATE_UNIT_MONTH);
}

// The computed date is shown whatever its year; "Gehe zu Enddatum" goes only to a year the
// calendar shows and otherwise says why, with nothing moved.
TEST_F(NavigationCommandsTest, TheComputedDateIsShownForAnyYearButJumpedToOnlyInTheCalendarsYears)
{
    // A null refusedYear marks a case whose jump succeeds. Otherwise it is the limit that the
    // refusal has to name, and shownStart stays at 2025.
    struct Case {
        CDate start;
        int years;
        int direction;
        const char* targetText;
        const char* refusedYear;
        CDate shownStart;
    };
    // 9990 + 20 = 10010 lies above the last year 9999, and 1610 - 20 = 1590 lies below the first
    // year 1601. Only 2025 + 2 = 2027 can be shown.
    const Case cases[] = {
        {CDate(1, 1, 9990), 20, 0, "01.01.10010", "9999", CDate(1, 1, 2025)},
        {CDate(1, 1, 1610), 20, 1, "01.01.1590", "1601", CDate(1, 1, 2025)},
        {CDate(10, 3, 2025), 2, 0, "10.03.2027", nullptr, CDate(1, 1, 2027)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetText);
        selectDay(CDate(14, 3, 2025));
        // The period is set back for each case, so an unchanged start of 2025 proves a refusal
        // whatever ran before.
        displayPeriod = {CDate(1, 1, 2025), CDate(31, 12, 2025)};
        const std::size_t before = state.boxes.shown().size();
        // In this box of three buttons, No is the answer that asks for the jump to the computed
        // date.
        state.boxes.queueAnswer(platform::MSGBOX_NO);
        nav().applyRelativeDate(1, c.start, c.years, DATE_UNIT_YEAR, c.direction);

        const std::vector<platform::MsgBoxDesc>& shown = state.boxes.shown();
        // One box shows the result, and a refusal adds a second. The assertion stops the test
        // before the index before + 1 could run past the end.
        ASSERT_EQ(shown.size(), before + (c.refusedYear != nullptr ? 2u : 1u));
        EXPECT_NE(shown[before].text.find(c.targetText), std::string::npos) << shown[before].text;
        EXPECT_EQ(shown[before].buttons.size(), 3u);
        if (c.refusedYear != nullptr) {
            EXPECT_NE(shown[before + 1].text.find(c.refusedYear), std::string::npos) << shown[before + 1].text;
        }
        EXPECT_EQ(displayPeriodStart, c.shownStart);
    }
    // Only the last case jumped, so its target is the current date after the loop.
    EXPECT_EQ(doc().curDate, CDate(10, 3, 2027));
    EXPECT_EQ(goToDate, CDate(10, 3, 2027));
}

TEST_F(NavigationCommandsTest, TheListsEventIsShownInTheCalendarAfterTheFilterQuestion)
{
    showList();
    dispEvtArray.allocate(1);
    dispEvtArray[0] = makeDatedEvent(CDate(9, 9, 2026), 600, "Verborgen");
    // A hidden event while both hidden-event settings are off would not appear in the calendar,
    // which is what makes the command ask first.
    dispEvtArray[0].isHidden = true;
    lastDispEvtIdx = 0;
    // The selection holds a pointer into dispEvtArray, so the array has to be filled before and
    // must not be allocated anew while the event is selected.
    list.selection().add(&dispEvtArray[0]);
    CfgVars::doShowHiddenAlso = false;
    CfgVars::doShowHiddenOnly = false;
    state.boxes.queueAnswer(IDYES_MBRESULT);

    list.getNavigation().showEventInCalView(true);
    EXPECT_EQ(CfgVars::actView, 2);
    EXPECT_EQ(displayPeriod.start, CDate(1, 1, 2026));
    // The jump shows the event's whole year, 2026, and makes its day both the jump target and the
    // calendar's current day.
    EXPECT_EQ(goToDate, CDate(9, 9, 2026));
    EXPECT_EQ(vert.getCurrentDate(), CDate(9, 9, 2026));
    ASSERT_EQ(state.boxes.shown().size(), 1u);
    EXPECT_TRUE(CfgVars::doShowHiddenAlso) << "the filter was switched off";
}

// A Ctrl+click jumps only inside the event's row band: from rowDiffRest above its y to the font
// height below; the release that follows is swallowed either way.
TEST_F(NavigationCommandsTest, AClickJumpsOnlyWithinTheEventsRowBand)
{
    const RestoreOnExit<ViewClick, bool, int> click{lastLeftClick, ignoreNextButtonUp, displayFontHeight};
    // With the event's y at 100 the band runs from 100 - 8 = 92 to 100 + 15 = 115, both ends
    // included, which is why 91 and 116 are the failing neighbours.
    CfgVars::rowDiffRest = 8;
    displayFontHeight = 15;
    const struct {
        int x;
        int y;
        bool jumps;
    } cases[] = {
        {60, 92, true}, {60, 115, true}, {60, 91, false},
        {60, 116, false},  // the next row's band, which starts rowDiffRest above it
        {60, 80, false},   // the row above
        {49, 100, false}, {301, 100, false},
    };
    for (const auto& c : cases) {
        // A case that jumps leaves the calendar as the active view, so the list has to be shown
        // again before the next click.
        showList();
        // The last case's selection points into the array that is made anew.
        list.clearSelectionState();
        displayPeriod = {CDate(1, 1, 2025), CDate(31, 12, 2025)};
        dispEvtArray.allocate(1);
        dispEvtArray[0] = makeDatedEvent(CDate(9, 9, 2025), 600, "Zahnarzt");
        // The row's y is 100 and the event reaches from x 50 to x 300, so 49 and 301 miss it by
        // one pixel.
        dispEvtArray[0].pos = {100, 50, 300, -1};
        lastDispEvtIdx = 0;
        list.selection().add(&dispEvtArray[0]);
        lastLeftClick.x = c.x;
        lastLeftClick.y = c.y;
        // Cleared for each case, so that the check below shows this very call set it, also when
        // the click did not jump.
        ignoreNextButtonUp = false;

        list.getNavigation().showEventInCalView(false);
        EXPECT_EQ(CfgVars::actView == 2, c.jumps) << c.x << "," << c.y;
        EXPECT_TRUE(ignoreNextButtonUp) << c.x << "," << c.y;
    }
}

// A monthly series from 31.01.2025: i_repType with 5 repetitions or until 30.06.2025.
Event monthlySeries(REP_TYPE i_repType)
{
    Event series = makeDatedEvent(CDate(31, 1, 2025), 600, "Miete");
    series.evType = SERIAL_ETYPE;
    series.serAppType = SER_APP_DEF;
    series.serStartDate = series.startDate;
    series.ivalUnit = DATE_UNIT_MONTH;
    series.interval = 1;
    // Both limits below are filled in whatever the type, and repType decides which one counts: 5
    // repetitions end on 31.05.2025, the date limit on 30.06.2025.
    series.repType = i_repType;
    series.times = 5;
    series.untilDate = CDate(30, 6, 2025);
    return series;
}

TEST_F(NavigationCommandsTest, PartEventTexts)
{
    Event birthday = makeDatedEvent(CDate(3, 4, 1995), -1, "Anna");
    birthday.mainType = BIRTH_MTYPE;
    Event leapDayBirthday = makeDatedEvent(CDate(29, 2, 2000), -1, "Lena");
    leapDayBirthday.mainType = BIRTH_MTYPE;
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
    const RestoreOnExit<int> dpi{screenDpiX};
    // The text depends on the width available, so the resolution is fixed to make the widths 1600
    // and 1100 give the same wording on any screen.
    screenDpiX = 96;
    struct Case {
        Event event;
        CDate target;
        int number;
        bool fromDialog;
        int width;
        std::string text;
    };
    // Expected while the part itself still falls on the 31st: the note speaks of shorter months in
    // general.
    const std::string longMonth = "   HINWEIS: Dieser Termin wird in Monaten mit weniger Tagen als der Tag dieses Termins "
                                  "auf den Letzten des Monats gelegt (Optionen-Einstellung).";
    // Expected when this very part was moved, such as the fourth one, which falls on 30.04.
    // instead of the 31st.
    const std::string lastOfMonth = "   HINWEIS: Dieser Teiltermin wurde auf den Letzten des Monats gelegt, da sein Tag "
                                    "größer ist als die Länge des Monats (Optionen-Einstellung).";
    // Part numbers start at 1 with the first date, so a birthday's age is the number less one:
    // number 31 of 03.04.1995 is 30 years in 2025, and number 1 shows no age. The same series at
    // width 1100 gets a shorter wording than at 1600.
    const Case cases[] = {
        {monthlySeries(WITH_END_NUM_TIMES), CDate(31, 3, 2025), 3, false, 1600,
         "Teiltermin Nr. 3 von 5 der Terminserie am 31.03.2025  (5 Teiltermine vom 31.01.2025-31.05.2025)" + longMonth},
        {monthlySeries(WITH_END_UNTIL_DATE), CDate(30, 4, 2025), 4, false, 1600,
         "Teiltermin Nr. 4 der Terminserie am 30.04.2025  (vom 31.01.-30.06.2025)" + lastOfMonth},
        {monthlySeries(WITHOUT_END), CDate(31, 1, 2025), 1, true, 1600,
         "Teiltermin Nr. 1 der Terminserie am 31.01.2025  (Serie ohne Ende ab dem 31.01.2025),  Teiltermin-Datum zum "
         "Zeitpunkt des Öffnens des Dialogs." + longMonth},
        {monthlySeries(WITHOUT_END), CDate(31, 1, 2025), 1, true, 1100,
         "Teiltermin Nr. 1 am 31.01.2025  (Serie ohne Ende ab dem 31.01.2025),  Teiltermin-Datum beim Öffnen des "
         "Dialogs." + longMonth},
        {birthday, CDate(3, 4, 2025), 31, false, 1600, "Geburtstag oder Jahrestag am 03.04.2025:  30 Jahre"},
        {birthday, CDate(3, 4, 1996), 2, true, 1600,
         "Geburtstag oder Jahrestag am 03.04.1996:  1 Jahr.  Abstand zum Zeitpunkt des Öffnens des Dialogs."},
        {birthday, CDate(3, 4, 1995), 1, false, 1600, "Geburtstag oder Jahrestag am 03.04.1995"},
        // A 29 February birthday of a common year on the day that exists, as the entry dialog names it.
        {leapDayBirthday, CDate(29, 2, 2027), 28, false, 1600, "Geburtstag oder Jahrestag am 28.02.2027:  27 Jahre"},
        {leapDayBirthday, CDate(29, 2, 2028), 29, false, 1600, "Geburtstag oder Jahrestag am 29.02.2028:  28 Jahre"},
    };
    for (const Case& c : cases) {
        // The literals are UTF-8 while the function returns Windows-1252, so umlauts would differ
        // without the conversion.
        const std::string expected = utf8ToCp1252Plain(c.text);
        EXPECT_EQ(partEventStatusText(c.event, c.target, c.number, c.fromDialog, c.width, c.width - 20), expected);
    }
    // With the setting off, parts on the 31st are not moved to a month's last day, and the text
    // has to carry a different note.
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
    EXPECT_NE(partEventStatusText(monthlySeries(WITHOUT_END), CDate(31, 1, 2025), 1, false, 1600, 1580)
                  .find("nicht sichtbar sein"),
              std::string::npos);
}

// A hint's "nicht mehr anzeigen" box starts unticked, and ticking it switches the hint off.
TEST_F(NavigationCommandsTest, TickingAHintsDontShowAgainBoxSwitchesTheHintOff)
{
    const struct {
        const char* name;
        // A reference to the global setting, so the loop can switch it on and later see the change
        // made by the command.
        bool& setting;
        std::function<void()> showHint;
    } cases[] = {
        {"today outside the list's period", CfgVars::doShowJumpToTodayNotPossibleHint,
         [this] {
             showList();
             displayPeriod = {CDate(1, 1, 2024), CDate(31, 12, 2024)};
             list.getNavigation().goToToday(false);
         }},
        {"tab without a start", CfgVars::doShowTabHint, [this] { nav().tabToEvent(+1); }},
        {"part-event jump without a series", CfgVars::doShowGoToPartEvtWarnDlgs,
         [this] { nav().goToSeriesPartEvent(0, false); }},
    };
    for (const auto& each : cases) {
        each.setting = true;
        // A presenter of its own for each case receives the box in place of the fixture's, so
        // exactly one entry is expected. The second argument of queueAnswer ticks the check box.
        ScriptedMsgBoxPresenter answers;
        answers.queueAnswer(IDYES_MBRESULT, true);
        each.showHint();
        ASSERT_EQ(answers.shown().size(), 1u) << each.name;
        EXPECT_FALSE(answers.shown().front().checkBoxTicked) << each.name;
        EXPECT_FALSE(each.setting) << each.name;
    }
}

TEST_F(NavigationCommandsTest, APartEventJumpNeedsOneSelectedSeries)
{
    CfgVars::doShowGoToPartEvtWarnDlgs = true;
    // Nothing is selected here, so the jump has no series to work on and shows one hint. The count
    // must stay at 1 after the second call.
    nav().goToSeriesPartEvent(0, false);
    ASSERT_EQ(state.boxes.shown().size(), 1u) << "none selected";
    // From a dialog no hint is shown.
    nav().goToSeriesPartEvent(4, true);
    EXPECT_EQ(state.boxes.shown().size(), 1u);
}

}  // namespace
