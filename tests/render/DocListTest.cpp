#include "LetterPrintPage.h"
#include "ListTestDoc.h"
#include "SydneyBesideBerlin.h"

#include "dialogs/AbsRelTimeSpanDialog.h"
#include "dialogs/ModalDriver.h"
#include "foundation/Cp1252.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/SettingsDates.h"
#include "store/StoredEventEdits.h"
#include "views/PaintNotices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Text = RecordingSurface::Text;

// The list of 10 March to 31 December 2025 drawn on the recording surface.
class DrawnList : public ::testing::Test {
protected:
    DrawnList()
    {
        CfgVars::doShowWholeYear = false;
        CfgVars::isRelIvalListScreen = false;
        listPeriodStart = CDate(10, 3, 2025);
        listPeriodEnd = CDate(31, 12, 2025);
    }

    void draw()
    {
        list.surface.clearLog();
        list.doc.draw(list.surface);
    }

    // A search for "Zahn" over the one appointment "Zahnarzt": its measure pass, and with i_draw
    // its drawing pass.
    void searchForZahn(bool i_draw)
    {
        ListTestDoc::show({ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Zahnarzt")});
        isSearchResultListMode = true;
        curFindSettings = FindSettings("Zahn", false, true, true, true, true, false);
        list.doc.paintPass = 1;
        draw();
        if (!i_draw)
            return;
        list.doc.paintPass = 2;
        draw();
    }

    // The y of the first text that starts with i_start; absent when none does.
    int yOf(const std::string& i_start) const
    {
        const auto it = std::ranges::find_if(list.surface.texts,
                                             [&](const Text& i_text) { return i_text.text.starts_with(i_start); });
        return it == list.surface.texts.end() ? absent : it->y;
    }

    // 3000 events "Ereignis 0" ... of style i_style on one day, drawn whole; then the list is
    // scrolled to its middle. Gives the y of each text of the whole list.
    std::map<std::string, int> showLongListScrolledToItsMiddle(int i_style)
    {
        std::vector<Event> events;
        for (int i = 0; i < 3000; ++i) {
            events.push_back(ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1,
                                                      "Ereignis " + std::to_string(i)));
            events.back().style = i_style;
        }
        ListTestDoc::show(events);
        draw();
        std::map<std::string, int> wholeList;
        for (const Text& text : list.surface.texts)
            wholeList[text.text] = text.y;
        EXPECT_GT(list.view.calcContentHeight(), 3000 * list.view.lineHeight);
        list.cursorView.mainView.vScrollPos = 1500 * list.view.lineHeight;
        return wholeList;
    }

    // Each drawn row's day and month ("01.03.") and the name of i_names its event's text holds, top
    // to bottom; rows without one of the names are left out.
    std::vector<std::string> datedRows(const std::vector<std::string>& i_names) const
    {
        std::map<int, std::string> rows;
        for (const Text& text : list.surface.texts) {
            for (const std::string& name : i_names) {
                if (text.text.find(name) != std::string::npos)
                    rows[text.y] = name;
            }
        }
        std::vector<std::string> shown;
        for (const auto& [y, name] : rows) {
            std::string date;
            for (const Text& text : list.surface.texts) {
                if (text.y == y && text.text.size() == 3 && text.text[2] == '.')
                    date += text.text;
            }
            shown.push_back(date + " " + name);
        }
        return shown;
    }

    // Stores a series at 09:00-10:00 from i_start, every i_unit, and draws the list's period.
    void storeSeriesAndDraw(const CDate& i_start, DATE_UNIT i_unit, const std::string& i_name)
    {
        Event series = ListTestDoc::appointment(i_start, i_start, 9 * 60, 10 * 60, i_name);
        series.evType = SERIAL_ETYPE;
        series.serAppType = SER_APP_DEF;
        series.ivalUnit = i_unit;
        series.interval = 1;
        series.uid = i_name;
        insertEventSorted(series, noClickPos.x, noClickPos.y);
        list.doc.setDisplayPeriod(listPeriodStart, listPeriodEnd);
        list.doc.rebuildEventArrays(true, false);
        draw();
    }

    // The stored events listed from i_first to i_last, today being i_today at 09:30.
    void listStored(const CDate& i_first, const CDate& i_last, const CDate& i_today)
    {
        list.clock.setLocal(i_today.getYear(), i_today.getMonth(), i_today.getDay(), 9, 30);
        list.doc.paintToday = i_today;
        listPeriodStart = i_first;
        listPeriodEnd = i_last;
        list.doc.setDisplayPeriod(listPeriodStart, listPeriodEnd);
        list.doc.rebuildEventArrays(true, false);
        draw();
    }

    static constexpr int absent = -1000000;

    ListTestDoc list;
    RestoreOnExit<bool, CDate, CDate> interval{CfgVars::isRelIvalListScreen, listPeriodStart, listPeriodEnd};
};

TEST_F(DrawnList, AnEmptyCalendarSaysSoInBold)
{
    ListTestDoc::show({});
    draw();
    const auto it = std::ranges::find(list.surface.texts, std::string("Keine Events vorhanden!"), &Text::text);
    ASSERT_NE(it, list.surface.texts.end());
    EXPECT_EQ(it->fontWeight, 700);
}

TEST_F(DrawnList, RowsInDateOrderWithHolidaysAndSummerTime)
{
    CfgVars::doShowHolidays = true;
    CfgVars::doShowSummerTimes = true;
    ListTestDoc::show({
        ListTestDoc::appointment(CDate(1, 3, 2025), CDate(2, 3, 2025), -1, -1, "Vorbei"),
        ListTestDoc::appointment(CDate(8, 3, 2025), CDate(12, 3, 2025), -1, -1, "Kongress"),
        ListTestDoc::appointment(CDate(28, 3, 2025), CDate(28, 3, 2025), -1, -1, "Vor der Sommerzeit"),
        ListTestDoc::appointment(CDate(17, 4, 2025), CDate(17, 4, 2025), -1, -1, "Vor Ostern"),
        ListTestDoc::appointment(CDate(22, 4, 2025), CDate(22, 4, 2025), -1, -1, "Nach Ostern"),
    });
    draw();
    // Begun before the period it heads the list; ended before it, it is absent.
    EXPECT_EQ(yOf("Vorbei"), absent);
    const std::vector<int> ys{yOf("Kongress"),   yOf("Vor der Sommerzeit"), yOf("2:00 Beginn der Sommerzeit"),
                              yOf("Vor Ostern"), yOf("Karfreitag"),         yOf("Ostermontag"),
                              yOf("Nach Ostern")};
    EXPECT_TRUE(std::ranges::none_of(ys, [](int i_y) { return i_y == absent; }));
    EXPECT_TRUE(std::ranges::is_sorted(ys));
    EXPECT_EQ(std::ranges::adjacent_find(ys), ys.end());
    // The rows from today on follow the two bands that mark today.
    const int lineHeight = list.view.lineHeight;
    EXPECT_EQ((ys[1] - ys.front()) % lineHeight, 27 % lineHeight);
    for (std::size_t i = 2; i < ys.size(); ++i)
        EXPECT_EQ((ys[i] - ys[1]) % lineHeight, 0);
    EXPECT_EQ(list.doc.getCounts().eventLines, 4);
    EXPECT_EQ(list.doc.getCounts().dstRows, 2);
}

// Today's marker is due at the first record from today on, also when the filters leave that
// record out: "Heute" then still finds its place.
TEST_F(DrawnList, TodaysMarkerStandsBeforeTheFirstRecordFromTodayEvenAHiddenOne)
{
    RestoreOnExit<bool, bool> hidden{CfgVars::doShowHiddenAlso, CfgVars::doShowHiddenOnly};
    CfgVars::doShowHiddenAlso = CfgVars::doShowHiddenOnly = false;
    Event secret = ListTestDoc::appointment(CDate(20, 3, 2025), CDate(20, 3, 2025), -1, -1, "Geheim");
    secret.isHidden = true;
    ListTestDoc::show({ListTestDoc::appointment(CDate(12, 3, 2025), CDate(12, 3, 2025), -1, -1, "Vorher"), secret});
    draw();
    EXPECT_EQ(yOf("Geheim"), absent);
    EXPECT_GT(list.doc.getTodayMarkerY(), yOf("Vorher"));
}

// Today's marker stands above every row from today on, also above a summer-time row of the days
// before the next record; the holiday rows of the days before today stay above it.
TEST_F(DrawnList, TodaysMarkerStandsAboveTheRowsFromTodayAndBelowThoseBeforeIt)
{
    CfgVars::doShowHolidays = true;
    CfgVars::doShowSummerTimes = true;
    listPeriodStart = CDate(1, 1, 2025);
    ListTestDoc::show({ListTestDoc::appointment(CDate(2, 4, 2025), CDate(2, 4, 2025), -1, -1, "Im April")});
    draw();
    // The rows from 1 January: the holidays up to "Frauentag" on 8 March, today's two bands of 27
    // pixels on 14 March, the change to summer time on 30 March, the record of 2 April.
    const int line = list.view.lineHeight;
    const int markerY = list.doc.getTodayMarkerY();
    EXPECT_LT(yOf("Neujahr"), yOf("Frauentag"));
    EXPECT_EQ(markerY, yOf("Frauentag") + line + 27);
    EXPECT_EQ(yOf("2:00 Beginn der Sommerzeit"), markerY);
    EXPECT_EQ(yOf("Im April"), markerY + line);
    EXPECT_EQ(list.doc.getCounts().dstRows, 2);
}

// In a common year the birthdays of 29 February stand between the rows of February and those of
// 1 March, which keep their own events, dated on the day that exists, 28 February.
TEST_F(DrawnList, A29FebruaryBirthdayOfACommonYearStandsBeforeTheEventsOfFirstMarch)
{
    listPeriodStart = CDate(20, 2, 2027);
    listPeriodEnd = CDate(10, 3, 2027);
    for (const auto& [birth, name] : {std::pair{CDate(29, 2, 1988), "Lena"}, std::pair{CDate(1, 3, 1990), "Max"}}) {
        Event def = ListTestDoc::appointment(birth, birth, -1, -1, name);
        def.makeBirthdaySeries();
        def.uid = name;
        insertEventSorted(def, noClickPos.x, noClickPos.y);
    }
    storeSeriesAndDraw(CDate(4, 1, 2027), DATE_UNIT_WEEK, "Besprechung");
    EXPECT_EQ(datedRows({"Lena", "Max", "Besprechung"}),
              (std::vector<std::string>{"22.02. Besprechung", "28.02. Lena", "01.03. Besprechung", "01.03. Max",
                                        "08.03. Besprechung"}));
}

// Without the month-end setting a monthly series on the 31st meets only in the months that have a
// 31st, as the calendar shows it: the whole-year list has no row on the last day of a shorter
// month and none on a 31 April, where 1 May's holiday would be listed a second time.
TEST_F(DrawnList, WithoutTheMonthEndSettingAMonthlySeriesOnThe31stSkipsTheShorterMonths)
{
    const RestoreOnExit<bool, bool, bool> settings{CfgVars::doPlaceMonthlySerEvtOnLastOfMon, CfgVars::doShowHolidays,
                                                   CfgVars::doShowWholeYear};
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
    CfgVars::doShowHolidays = true;
    listPeriodStart = CDate(1, 1, 2027);
    listPeriodEnd = CDate(31, 12, 2027);
    storeSeriesAndDraw(CDate(31, 1, 2027), DATE_UNIT_MONTH, "Monatsabschluss");
    EXPECT_EQ(datedRows({"Monatsabschluss", "Tag der Arbeit"}),
              (std::vector<std::string>{"31.01. Monatsabschluss", "31.03. Monatsabschluss", "01.05. Tag der Arbeit",
                                        "31.05. Monatsabschluss", "31.07. Monatsabschluss", "31.08. Monatsabschluss",
                                        "31.10. Monatsabschluss", "31.12. Monatsabschluss"}));
    // The calendar's days of the series, as the display array holds them: the same seven.
    std::vector<std::string> calendarDays;
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        if (dispEvtArray[i].text == "Monatsabschluss")
            calendarDays.push_back(dispEvtArray[i].startDate.getDateStr(4));
    }
    EXPECT_EQ(calendarDays, (std::vector<std::string>{"31.01.2027", "31.03.2027", "31.05.2027", "31.07.2027",
                                                      "31.08.2027", "31.10.2027", "31.12.2027"}));
}

// Meetings that their zone moves to another day are listed under the days they fall on, in order
// of their time: around the start of Berlin's summer time (28 March 2027) and the end of Sydney's
// (4 April), with today on 20 March.
TEST_F(DrawnList, EveryDayListsTheMeetingsAZoneMovesBesideTheLocalOnes)
{
    const RestoreOnExit<bool> byTime{CfgVars::sortInByTime};
    CfgVars::sortInByTime = true;
    const SydneyBesideBerlin series;
    listStored(CDate(26, 3, 2027), CDate(5, 4, 2027), CDate(20, 3, 2027));
    std::vector<std::string> expected;
    for (CDate day = listPeriodStart; day <= listPeriodEnd; day.addDays(1)) {
        for (const std::string& name : SydneyBesideBerlin::meetingsOf(day))
            expected.push_back(day.getDateStr(4).substr(0, 6) + " " + name);
    }
    EXPECT_EQ(datedRows({"Sydney-Runde", "Berlin-Nacht"}), expected);
}

// The hits of a search are counted in the chosen fields joined without a separator: a term may
// run from the subject into the location.
TEST_F(DrawnList, SearchHitsAreCountedInTheJoinedFields)
{
    struct Case {
        std::string subject;
        std::string location;
        std::string term;
        int hits;
    };
    const std::vector<Case> cases{
        {"Zahn", "arzt, Zahnarzt Dr. Weh", "Zahnarzt", 2},
        {"Arzt", "Arzt", "arzt", 2},
        {"Arzt", "Praxis", "Praxis", 1},
    };
    for (const Case& c : cases) {
        Event event = ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, c.subject);
        event.location = c.location;
        ListTestDoc::show({event});
        isSearchResultListMode = true;
        curFindSettings = FindSettings(c.term, false, true, true, true, true, false);
        list.doc.paintPass = 1;
        draw();
        EXPECT_EQ(list.doc.getCounts().searchMatches, c.hits) << c.subject << " / " << c.location;
    }
}

// Every event that the search's filter finds is listed and counted in its group, its hits in the
// joined fields added to the total: none where the term runs over the end of a field, as "Arzt
// Praxis" over the subject "Arzt" into the location "Praxis", or "Arzt " at the subject's end.
TEST_F(DrawnList, EveryEventTheSearchFindsIsListedAndCountedEvenWithoutAHitInTheJoinedFields)
{
    Event split = ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Arzt");
    split.location = "Praxis";
    const Event whole = ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "Arzt Praxis Weh");
    const Event other = ListTestDoc::appointment(CDate(4, 6, 2025), CDate(4, 6, 2025), -1, -1, "Bank");
    for (const std::string term : {"Arzt Praxis", "Arzt "}) {
        SCOPED_TRACE(term);
        ListTestDoc::show({split, whole, other});
        isSearchResultListMode = true;
        curFindSettings = FindSettings(term, false, true, true, true, true, false);
        list.doc.paintPass = 1;
        draw();
        list.doc.paintPass = 2;
        draw();
        const ListCounts& counts = list.doc.getCounts();
        EXPECT_EQ(counts.appointments, 2);
        EXPECT_EQ(counts.searchedEvents, 2);
        EXPECT_EQ(counts.searchMatches, 1);
        ASSERT_NE(normEvtArray[0].pos.y, -1);
        EXPECT_EQ(normEvtArray[1].pos.y, normEvtArray[0].pos.y + list.view.lineHeight);
        EXPECT_EQ(normEvtArray[2].pos.y, -1);
    }
}

// A printed page of search results holds 181 event lines, whichever groups they come from; the
// measure counts every hit all the same.
TEST_F(DrawnList, APrintedSearchResultPageHolds181Lines)
{
    std::vector<Event> single(150, ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Treffer"));
    ListTestDoc::show(single);
    constexpr int numSeries = 100;
    serEvtArray.allocate(numSeries);
    for (int i = 0; i < numSeries; ++i) {
        serEvtArray[i] = ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "Treffer");
        serEvtArray[i].evType = SERIAL_ETYPE;
        serEvtArray[i].serDef = &serEvtArray[i];
    }
    lastSerEvtIdx = numSeries - 1;
    isSearchResultListMode = true;
    curFindSettings = FindSettings("Treffer", false, true, true, true, true, false);
    list.view.printing = true;
    for (const int pass : {1, 2}) {
        list.doc.paintPass = pass;
        draw();
    }
    const auto lines = std::ranges::count_if(list.surface.texts, [](const Text& i_text) {
        return i_text.text.starts_with("Treffer");
    });
    EXPECT_EQ(lines, 181);
    EXPECT_EQ(list.doc.getCounts().appointments, 150);
    EXPECT_EQ(list.doc.getCounts().series, numSeries);
}

TEST_F(DrawnList, ShortSearchTermsWithManyHitsAreNotHighlighted)
{
    struct Case {
        std::string term;
        int events;
        bool highlighted;
    };
    const std::vector<Case> cases{{"ab", 999, true}, {"ab", 1000, false}, {"abc", 1000, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.term + " " + std::to_string(test.events));
        std::vector<Event> events(static_cast<std::size_t>(test.events),
                                  ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "abc"));
        ListTestDoc::show(events);
        isSearchResultListMode = true;
        curFindSettings = FindSettings(test.term, false, true, true, true, true, false);
        list.doc.paintPass = 1;
        draw();
        list.doc.paintPass = 2;
        draw();
        const bool highlighted = std::ranges::any_of(
            list.surface.texts, [](const Text& i_text) { return i_text.backColour == 0x60F2FF; });
        EXPECT_EQ(highlighted, test.highlighted);
        EXPECT_EQ(list.doc.getCounts().appointments, test.events);
    }
}

TEST_F(DrawnList, PrintedRowsOfASeriesShareOneFootnote)
{
    Event def = ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Chor");
    def.evType = SERIAL_ETYPE;
    def.note = "Noten mitbringen";
    Event first = def;
    first.serAppType = SER_APP_ELEM;
    first.serDef = &def;
    Event second = first;
    second.startDate = second.endDate = CDate(9, 6, 2025);
    second.serDef = &def;
    Event other = ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "Arzt");
    other.note = "Karte";
    list.view.printing = true;
    numNoteFootnotes = 0;
    std::vector<std::string> lines;
    for (const Event* event : {&first, &other, &second}) {
        list.doc.setRowDate(event->startDate);
        list.doc.composeAppointmentText(*event);
        lines.push_back(list.doc.getLineText());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Chor N1)", "Arzt N2)", "Chor N1)"}));
    EXPECT_EQ(noteFootnoteTexts[0], "Noten mitbringen");
    EXPECT_EQ(noteFootnoteTexts[1], "Karte");
}

// Printed, each series kept on Sydney's clock gives its note a footnote at the first meeting the
// list shows, also where its zone moves the meetings off the days its stored definition names: a
// Monday weekly whose definition stands on Sunday 22:30 shows on Mondays from April, a monthly on
// the 31st stands on the 30th until then and on the 31st after.
TEST_F(DrawnList, APrintedZoneSeriesGivesItsNoteAFootnoteAtItsFirstShownMeeting)
{
    const ImportedInBerlin series(
        "BEGIN:VEVENT\r\nUID:montag\r\nSUMMARY:Sydney-Montag\r\nDESCRIPTION:Agenda lesen\r\n"
        "DTSTART;TZID=Australia/Sydney:20270104T083000\r\nDTEND;TZID=Australia/Sydney:20270104T090000\r\n"
        "RRULE:FREQ=WEEKLY;COUNT=40\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:monatsende\r\nSUMMARY:Sydney-Monatsende\r\nDESCRIPTION:Bericht senden\r\n"
        "DTSTART;TZID=Australia/Sydney:20270131T093000\r\nDTEND;TZID=Australia/Sydney:20270131T100000\r\n"
        "RRULE:FREQ=MONTHLY;COUNT=12\r\nEND:VEVENT\r\n",
        2);
    const RestoreOnExit<bool, bool, CDate, CDate> settings{CfgVars::doPlaceMonthlySerEvtOnLastOfMon,
                                                           CfgVars::isRelIvalPrint, printPeriodStart, printPeriodEnd};
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = false;
    CfgVars::isRelIvalPrint = false;
    printPeriodStart = CDate(1, 5, 2027);
    printPeriodEnd = CDate(31, 5, 2027);
    list.view.printing = true;
    numNoteFootnotes = 0;
    listStored(CDate(1, 5, 2027), CDate(31, 5, 2027), CDate(20, 4, 2027));
    const auto numTextsWith = [this](const std::string& i_part) {
        return std::ranges::count_if(list.surface.texts,
                                     [&](const Text& i_text) { return i_text.text.find(i_part) != std::string::npos; });
    };
    EXPECT_EQ(numTextsWith("Sydney-Montag N1)"), 5);
    EXPECT_EQ(numTextsWith("Sydney-Monatsende N2)"), 1);
    EXPECT_EQ(numTextsWith("N0)"), 0);
    ASSERT_EQ(numNoteFootnotes, 2);
    EXPECT_EQ(noteFootnoteTexts[0], "Agenda lesen");
    EXPECT_EQ(noteFootnoteTexts[1], "Bericht senden");
}

// A printed page: the rows of the print interval in date order, a note as a numbered footnote.
TEST_F(DrawnList, APrintedPage)
{
    RestoreOnExit<bool, CDate, CDate, bool> print{CfgVars::isRelIvalPrint, printPeriodStart, printPeriodEnd,
                                                  CfgVars::doPrintSepLines};
    CfgVars::isRelIvalPrint = false;
    printPeriodStart = CDate(1, 6, 2025);
    printPeriodEnd = CDate(30, 6, 2025);
    CfgVars::doPrintSepLines = true;
    Event noted = ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "Arzt");
    noted.note = "Karte";
    ListTestDoc::show({ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Erster"), noted,
                       ListTestDoc::appointment(CDate(2, 7, 2025), CDate(2, 7, 2025), -1, -1, "Juli")});
    list.view.printing = true;
    draw();
    EXPECT_NE(yOf("Erster"), absent);
    EXPECT_GT(yOf("Arzt N1)"), yOf("Erster"));
    EXPECT_EQ(yOf("Juli"), absent);
    EXPECT_NE(yOf("Karte"), absent);
}

// The end of a printed page on the letter page: the normal list gets the footnotes, the footer,
// the blank right margin and the frame lines; a search result only the footnotes and the footer.
TEST_F(DrawnList, APrintedSearchResultEndsWithFootnotesAndFooterOnly)
{
    RestoreOnExit<bool, bool, bool, CDate, CDate, bool> print{isPrintJobActive,         CfgVars::doPrintSepLines,
                                                              CfgVars::doPrintDottedLines, printPeriodStart,
                                                              printPeriodEnd,           CfgVars::isRelIvalPrint};
    isPrintJobActive = true;
    CfgVars::doPrintSepLines = true;
    CfgVars::doPrintDottedLines = false;
    CfgVars::isRelIvalPrint = false;
    printPeriodStart = CDate(1, 6, 2025);
    printPeriodEnd = CDate(30, 6, 2025);
    setLetterPrintPage(list.view.getViewPrint()->pageGeometry);
    const int rightFrameX = list.view.getViewPrint()->getRightFrameX();
    ASSERT_EQ(rightFrameX, 1484);  // 20.32 - 1.27 - 0.2 cm
    Event noted = ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "Zahnarzt");
    noted.note = "Karte";
    list.view.printing = true;
    struct Case {
        bool searchResult;
        bool marginsAndFrame;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.searchResult ? "search result" : "normal list");
        ListTestDoc::show({ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Zahnreinigung"),
                           noted,
                           ListTestDoc::appointment(CDate(4, 6, 2025), CDate(4, 6, 2025), -1, -1, "Zahnspange")});
        isSearchResultListMode = c.searchResult;
        curFindSettings = FindSettings("Zahn", false, true, true, true, true, false);
        numNoteFootnotes = 0;
        list.doc.paintPass = 1;
        draw();
        list.doc.paintPass = 2;
        draw();
        EXPECT_NE(yOf("Notizen zu den mit Nx) gekennzeichneten Events:"), absent);
        EXPECT_GT(yOf("N1) "), yOf("Notizen zu den mit Nx) gekennzeichneten Events:"));
        EXPECT_EQ(yOf("Karte"), yOf("N1) "));
        EXPECT_GT(yOf("Gedruckt am "), yOf("Karte")) << "the footer below the footnotes";
        const RecordingSurface::Fill rightMargin{rightFrameX, 0, 1600 - rightFrameX, 2200, gfx::whiteColour};
        EXPECT_EQ(std::ranges::count(list.surface.fills, rightMargin), c.marginsAndFrame ? 1 : 0);
        std::vector<int> frameXs;
        for (const RecordingSurface::Line& line : list.surface.lines)
            if (line.x1 == line.x2 && line.y1 != line.y2)
                frameXs.push_back(line.x1);
        const std::vector<int> expectedFrame = c.marginsAndFrame ? std::vector<int>{100, rightFrameX - 1} : std::vector<int>();
        EXPECT_EQ(frameXs, expectedFrame);
    }
}

// Past the 256 footnotes of a page the marks go on counting and nothing is written past the table.
TEST_F(DrawnList, NoteMarksBeyondTheFootnoteTable)
{
    list.view.printing = true;
    numNoteFootnotes = 0;
    Event event = ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "Arzt");
    event.note = "Karte";
    for (int i = 0; i < 300; ++i)
        list.doc.composeAppointmentText(event);
    EXPECT_EQ(list.doc.getLineText(), "Arzt N300)");
    EXPECT_EQ(numNoteFootnotes, 300);
}

// A record of an unknown kind is left out of the list; it is told once, after the paint.
TEST_F(DrawnList, AnUnknownKindIsSkippedAndToldAfterThePaint)
{
    Event unknown = ListTestDoc::appointment(CDate(3, 6, 2025), CDate(3, 6, 2025), -1, -1, "Unbekannt");
    unknown.mainType = NUM_MTYPES;
    ListTestDoc::show({ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "Erster"), unknown,
                       ListTestDoc::appointment(CDate(4, 6, 2025), CDate(4, 6, 2025), -1, -1, "Letzter")});
    draw();
    EXPECT_NE(yOf("Erster"), absent);
    EXPECT_EQ(yOf("Unbekannt"), absent);
    EXPECT_EQ(yOf("Letzter") - yOf("Erster"), list.view.lineHeight);
    EXPECT_TRUE(list.boxes.shown().empty());
    paintNotices().showPending();
    ASSERT_EQ(list.boxes.shown().size(), 1U);
    const platform::MsgBoxDesc& box = list.boxes.shown()[0];
    EXPECT_EQ(box.form, platform::MsgBoxForm::Plain);
    EXPECT_EQ(box.title, "Zandrel");
    EXPECT_EQ(box.text, theStringMgr().getStr(191));
    ASSERT_EQ(box.buttons.size(), 1U);
    EXPECT_EQ(box.buttons[0].text, "OK");
    draw();
    paintNotices().showPending();
    EXPECT_EQ(list.boxes.shown().size(), 1U) << "told once";
}

// Beyond 2500 rows only those near the visible part are drawn, each where the whole list puts it.
TEST_F(DrawnList, CullingKeepsTheRowsWhereTheyAre)
{
    const std::map<std::string, int> wholeList = showLongListScrolledToItsMiddle(1);
    draw();
    int drawnEvents = 0;
    for (const Text& text : list.surface.texts) {
        if (!text.text.starts_with("Ereignis"))
            continue;
        ++drawnEvents;
        EXPECT_EQ(text.y, wholeList.at(text.text)) << text.text;
    }
    EXPECT_GT(drawnEvents, 0);
    EXPECT_LT(drawnEvents, 3000);
    EXPECT_EQ(list.doc.getCounts().eventLines, 3000);
}

// While a find step runs, the rows far from the visible part are laid out too, each where the whole
// list puts it, so that every hit has a place to scroll to; they are drawn without their colours.
TEST_F(DrawnList, AFindStepLaysOutEveryRowTheFarOnesPlainly)
{
    // Yellow-marked: a row drawn in full has a yellow background.
    const std::map<std::string, int> wholeList = showLongListScrolledToItsMiddle(3);
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        dispEvtArray[i].pos = EventLayoutPos{};
    draw();
    EXPECT_EQ(dispEvtArray[0].pos.y, -1) << "outside a find step a far row is passed by";

    list.view.showFindPosition(false, 1);
    draw();
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        ASSERT_EQ(dispEvtArray[i].pos.y, wholeList.at(dispEvtArray[i].text)) << i;
    const auto lineOf = [&](const std::string& i_subject) {
        return *std::ranges::find(list.surface.texts, i_subject, &Text::text);
    };
    const Text far = lineOf("Ereignis 0");
    EXPECT_EQ(far.textColour, gfx::blackColour);
    EXPECT_EQ(far.backColour, viewBgColour);
    EXPECT_EQ(lineOf("Ereignis 1500").backColour, 0x00FFFFu) << "a row in sight keeps its colours";
    list.view.resetFindState();
}

// Too many events: the paint completes; the message comes afterwards, once.
TEST_F(DrawnList, TooManyEventsAreToldOnceAfterThePaint)
{
    std::vector<Event> events(21000, ListTestDoc::appointment(CDate(2, 6, 2025), CDate(2, 6, 2025), -1, -1, "X"));
    ListTestDoc::show(events);
    draw();
    EXPECT_TRUE(list.boxes.shown().empty());
    // After the box the user may choose a shorter interval.
    whenShown<AbsRelTimeSpanDialog>([](AbsRelTimeSpanDialog& io_dialog) { io_dialog.command(ui::IDCANCEL_DLGRESULT); });
    paintNotices().showPending();
    ASSERT_EQ(list.boxes.shown().size(), 1U);
    EXPECT_NE(list.boxes.shown().front().text.find("Zeitintervall"), std::string::npos);
    draw();
    EXPECT_TRUE(paintNotices().isEmpty());
    paintNotices().showPending();
    EXPECT_EQ(list.boxes.shown().size(), 1U);
    // Another interval asks again.
    listPeriodStart = CDate(1, 4, 2025);
    draw();
    whenShown<AbsRelTimeSpanDialog>([](AbsRelTimeSpanDialog& io_dialog) { io_dialog.command(ui::IDCANCEL_DLGRESULT); });
    paintNotices().showPending();
    EXPECT_EQ(list.boxes.shown().size(), 2U);
}

TEST_F(DrawnList, TheSearchResultsStartOneLineBelowTheReturnHint)
{
    searchForZahn(true);
    const int hintY = yOf(std::string("Zurück zur letzten Ansicht"_w1252));
    const int titleY = yOf("Gefundene Termine");
    ASSERT_NE(hintY, absent);
    ASSERT_NE(titleY, absent);
    // The hint ends in its own line break; the group title then keeps its gap of one and a half
    // lines and its band.
    const int line = list.view.lineHeight;
    EXPECT_EQ(titleY - hintY, line + line * 3 / 2 + 8);
}

TEST_F(DrawnList, TheDistanceToTodayStandsBehindTheFourYearDigitsOfASearchResult)
{
    RestoreOnExit<bool> distance{CfgVars::doShowDistToToday};
    CfgVars::doShowDistToToday = true;
    searchForZahn(true);
    const auto& texts = list.surface.texts;
    const auto year = std::ranges::find(texts, std::string("2025"), &Text::text);
    ASSERT_NE(year, texts.end());
    ASSERT_NE(year + 1, texts.end());
    EXPECT_EQ((year + 1)->y, year->y);
    EXPECT_GT((year + 1)->x, year->x + year->width);
}

TEST_F(DrawnList, ASearchResultIsAsWideAsItsWidestSummaryLine)
{
    searchForZahn(false);
    int widest = 0;
    for (const std::string& line : list.view.getSummaryLines())
        widest = std::max(widest, list.surface.measureText(line).width);
    ASSERT_GT(widest, 0);
    EXPECT_GE(list.doc.getMaxWidth(), curPrintDC.lineStartX + widest);
}

}  // namespace
