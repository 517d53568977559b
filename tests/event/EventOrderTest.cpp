/*
 * Pins the order of events within a day, the comparison that tells whether two events differ, and
 * the filters that decide whether an event is shown. The filter result depends on global switches:
 * kind, hidden and greyed settings, a text filter, and the search and import list modes. The
 * fixture sets these to a known state first, and each test then changes a few and asks
 * isShownByFilters. In the last test the steps build on one another, so their order matters.
 */
#include "event/Event.h"

#include "EventTestSupport.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// An hour of -1 means untimed: hasTime and startTime then keep their defaults. Start and end share
// the same date.
Event appointmentAt(const CDate& i_date, int i_hour = -1, const std::string& i_text = "")
{
    Event ev;
    ev.evType = NORMAL_ETYPE;
    ev.mainType = APP_MTYPE;
    ev.startDate = ev.endDate = i_date;
    if (i_hour >= 0) {
        ev.hasTime = true;
        ev.startTime = QorTime(i_hour, 0);
    }
    ev.text = i_text;
    return ev;
}

Event makeBirthday(const CDate& i_date, const std::string& i_text)
{
    Event ev = appointmentAt(i_date, -1, i_text);
    // Turns the plain appointment into a birthday series, so date and text must be set before.
    ev.makeBirthdaySeries();
    return ev;
}

// Puts the view filters into the state of a fresh start: everything shown, no filter, no list mode.
class EventFilter : public ::testing::Test {
protected:
    EventFilter()
    {
        CfgVars::doShowBirth = CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        CfgVars::doShowHiddenOnly = CfgVars::doShowHiddenAlso = false;
        CfgVars::doShowGreyedOutEvts = true;
        CfgVars::isFilterActive = CfgVars::isFilterInverted = CfgVars::doMatchCaseFilter = false;
        CfgVars::filterTerm.clear();
        // A view other than the list; the last test switches to 3, where the search term starts to
        // filter.
        CfgVars::actView = 2;
        isSearchResultListMode = isLastImportListMode = isExtUidSearchRunning = false;
        curFindSettings = FindSettings();
        birthdayFilterWord = "Geburtstag";
    }

    // Sets all four filter values at once, so nothing from an earlier row remains in force.
    void setTextFilter(const std::string& i_term, bool i_inverted = false, bool i_matchCase = false)
    {
        CfgVars::isFilterActive = true;
        CfgVars::filterTerm = i_term;
        CfgVars::isFilterInverted = i_inverted;
        CfgVars::doMatchCaseFilter = i_matchCase;
    }

    // As a member it is built before the constructor body runs, so it sees the globals before the
    // fixture changes them.
    EventGlobalsGuard globals;
};

}  // namespace

TEST(EventOrder, SameDayOrderWithAndWithoutTimes)
{
    EventGlobalsGuard globals;
    const CDate day(7, 5, 2025);
    const Event at8 = appointmentAt(day, 8);
    const Event at14 = appointmentAt(day, 14);
    const Event untimed = appointmentAt(day);
    const Event otherUntimed = appointmentAt(day);
    const Event dayBefore = appointmentAt(CDate(6, 5, 2025), 23);

    // With this switch off only the date counts. Events of one day tie, so neither is earlier and
    // both are earlier or equal, whether timed or not.
    CfgVars::sortInByTime = false;
    for (const Event* a : {&at8, &at14, &untimed}) {
        for (const Event* b : {&at8, &at14, &untimed}) {
            EXPECT_FALSE(a->isEarlierByDateTime(*b));
            EXPECT_TRUE(a->isEarlierEqByDateTime(*b));
        }
    }
    // The previous day comes first although its event starts at 23:00 and the other has no time.
    EXPECT_TRUE(dayBefore.isEarlierByDateTime(untimed));
    EXPECT_FALSE(untimed.isEarlierEqByDateTime(dayBefore));

    // Now the time decides within a day, and an untimed event comes after the timed ones. Two
    // untimed events tie, just as an event ties with itself.
    CfgVars::sortInByTime = true;
    struct Case {
        // References, so the events above must outlive the table.
        const Event& a;
        const Event& b;
        bool earlier;
        bool earlierEq;
    };
    const std::vector<Case> cases{
        {at8, untimed, true, true},       {untimed, at8, false, false},    {at8, at14, true, true},
        {at14, at8, false, false},        {at8, at8, false, true},         {untimed, otherUntimed, false, true},
        {dayBefore, at8, true, true},     {untimed, dayBefore, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.isEarlierByDateTime(c.b), c.earlier)
            << c.a.startTime.getTimeStr() << (c.a.hasTime ? "" : " untimed") << " vs " << c.b.startTime.getTimeStr();
        EXPECT_EQ(c.a.isEarlierEqByDateTime(c.b), c.earlierEq)
            << c.a.startTime.getTimeStr() << (c.a.hasTime ? "" : " untimed") << " vs " << c.b.startTime.getTimeStr();
    }

    // A day with an untimed birthday, an event at 14:00 and one at 09:00.
    const Event birthday = makeBirthday(day, "Anna");
    const Event at9 = appointmentAt(day, 9);
    std::vector<const Event*> dayEvents{&birthday, &at14, &at9};
    // The sort needs a strict order, in which an event is not earlier than itself. The variant
    // that also accepts equality would break that requirement. Pointers are sorted, so no event is
    // copied.
    std::stable_sort(dayEvents.begin(), dayEvents.end(),
                     [](const Event* a, const Event* b) { return a->isEarlierByDateTime(*b); });
    EXPECT_EQ(dayEvents, (std::vector<const Event*>{&at9, &at14, &birthday}));
}

TEST(EventOrder, DiffersFromComparesIdentityStartAndTexts)
{
    Event base = appointmentAt(CDate(7, 5, 2025), 10, "Termin");
    base.note = "Notiz";
    base.location = "Ort";
    // Changes to these fields do not make two events differ; the second table lists the ones that
    // do.
    const std::vector<std::pair<const char*, std::function<void(Event&)>>> cases{
        {"end date", [](Event& e) { e.endDate = CDate(9, 5, 2025); }},
        {"reminder", [](Event& e) { e.doShowAlarm = true; e.alarmPrespan = 15; }},
        {"style", [](Event& e) { e.style = 3; }},
    };
    for (const auto& [name, change] : cases) {
        Event changed(base);
        change(changed);
        // A copy counts as a different record until its serDef matches the base, as the last check
        // of this test shows. Without this line each row would differ for that reason alone.
        changed.serDef = base.serDef;
        EXPECT_FALSE(changed.differsFrom(base)) << name;
    }
    const std::vector<std::pair<const char*, std::function<void(Event&)>>> differing{
        {"start date", [](Event& e) { e.startDate = CDate(8, 5, 2025); }},
        {"start time", [](Event& e) { e.startTime = QorTime(10, 1); }},
        {"subject", [](Event& e) { e.text = "Termin!"; }},
        {"note", [](Event& e) { e.note = "notiz"; }},
        {"location", [](Event& e) { e.location.clear(); }},
    };
    for (const auto& [name, change] : differing) {
        Event changed(base);
        change(changed);
        // Levelled here too, so that the reported difference can only come from the change under
        // test.
        changed.serDef = base.serDef;
        EXPECT_TRUE(changed.differsFrom(base)) << name;
    }
    // A copy is a record of its own.
    EXPECT_TRUE(Event(base).differsFrom(base));
}

TEST_F(EventFilter, KindHiddenAndGreyedSwitches)
{
    const Event normal = appointmentAt(CDate(1, 6, 2025), -1, "Termin");
    Event series = makeSeriesDef(CDate(1, 6, 2025), DATE_UNIT_WEEK, 1);
    const Event birthday = makeBirthday(CDate(2, 6, 1990), "Anna");
    // Hidden and greyed events are ordinary appointments apart from one field, so switching normal
    // events off removes the greyed one as well.
    Event hidden = appointmentAt(CDate(1, 6, 2025), -1, "privat");
    hidden.isHidden = true;
    Event greyed = appointmentAt(CDate(1, 6, 2025), -1, "grau");
    // Style 0 is what makes an event greyed out.
    greyed.style = 0;

    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<bool> shown;  // normal, series, birthday, hidden, greyed
    };
    // Each row changes one aspect of the fresh state. Hidden events are left out by default, join
    // the others with the second switch and stand alone with the third. A search result includes
    // them unless its own settings exclude them.
    const std::vector<Case> cases{
        {"defaults", [] {}, {true, true, true, false, true}},
        {"no birthdays", [] { CfgVars::doShowBirth = false; }, {true, true, false, false, true}},
        {"no normal events", [] { CfgVars::doShowNormalApp = false; }, {false, true, true, false, false}},
        {"no series", [] { CfgVars::doShowSerApp = false; }, {true, false, true, false, true}},
        {"hidden too", [] { CfgVars::doShowHiddenAlso = true; }, {true, true, true, true, true}},
        {"hidden only", [] { CfgVars::doShowHiddenOnly = true; }, {false, false, false, true, false}},
        {"no greyed", [] { CfgVars::doShowGreyedOutEvts = false; }, {true, true, true, false, false}},
        {"search result with hidden", [] { isSearchResultListMode = true; }, {true, true, true, true, true}},
        {"search result without hidden",
         [] {
             isSearchResultListMode = true;
             curFindSettings.searchHiddenEvts = false;
         },
         {true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        // Undoes the row's switches at the end of each pass. Otherwise the birthdays turned off in
        // the second row would still be missing in the third.
        const EventGlobalsGuard restore;
        c.setUp();
        const std::vector<bool> shown{normal.isShownByFilters(), series.isShownByFilters(), birthday.isShownByFilters(),
                                      hidden.isShownByFilters(), greyed.isShownByFilters()};
        EXPECT_EQ(shown, c.shown) << c.name;
    }
}

TEST_F(EventFilter, TextFilter)
{
    // Subject, note and location are given separate words so that the rows can tell which of them
    // the filter reads.
    Event ev = appointmentAt(CDate(1, 6, 2025), -1, "Zahn");
    ev.note = "arzt";
    ev.location = "Praxis Müller"_w1252;
    struct Case {
        std::string_view term;
        bool inverted;
        bool matchCase;
        bool shown;
    };
    // An empty term matches everything, so it shows the event normally and hides it when inverted.
    // The umlaut row needs upper and lower case of the Windows-1252 letters to be matched. An
    // inverted praxis hides the event because the location is searched too.
    const std::vector<Case> cases{
        {"zahnarzt", false, false, true},  // subject and note join without a blank
        {"ZahnARZT", false, true, false},  {"Zahnarzt", false, true, true},
        {"MÜLLER"_w1252, false, false, true},    {"Termin", false, false, false},
        {"Termin", true, false, true},     {"praxis", true, false, false},
        {"", false, false, true},          {"", true, false, false},
    };
    for (const Case& c : cases) {
        setTextFilter(std::string(c.term), c.inverted, c.matchCase);
        EXPECT_EQ(ev.isShownByFilters(), c.shown) << c.term << (c.inverted ? " inverted" : "");
    }

    // Every birthday carries the birthday word for the filter.
    const Event birthday = makeBirthday(CDate(2, 6, 1990), "Anna");
    // Lower case matches the birthday word because matchCase defaults to false in the helper.
    setTextFilter("geburtstag");
    EXPECT_TRUE(birthday.isShownByFilters());
    EXPECT_FALSE(appointmentAt(CDate(2, 6, 1990), -1, "Anna").isShownByFilters());
    std::string filterText;
    birthday.getFilterText(filterText);
    // The word is joined directly to the subject, without a blank.
    EXPECT_EQ(filterText, "AnnaGeburtstag");
}

TEST_F(EventFilter, SearchResultAndImportLists)
{
    Event ev = appointmentAt(CDate(1, 6, 2025), -1, "Zahn");
    ev.note = "arzt";
    ev.location = "Praxis";
    ev.extUid = "abc@example.org";

    // In the search result the parts the search asks for are joined by blanks.
    isSearchResultListMode = true;
    // The location is not among the requested parts, so Praxis is missing from the joined text
    // below.
    curFindSettings = FindSettings("zahnarzt", false, true, true, false, true, true);
    std::string filterText;
    ev.getFilterText(filterText);
    EXPECT_EQ(filterText, "Zahn arzt abc@example.org");
    filterText.clear();
    curFindSettings.searchInText = false;
    ev.getFilterText(filterText);
    // A part that is switched off contributes nothing, but the blank before the next one stays.
    EXPECT_EQ(filterText, " arzt abc@example.org");
    curFindSettings.searchInText = true;

    CfgVars::actView = 3;
    // The joined text reads Zahn arzt, so zahnarzt is not found here, although the text filter,
    // which joins without a blank, would find it.
    EXPECT_FALSE(ev.isShownByFilters());
    curFindSettings.term = "ARZT";
    EXPECT_TRUE(ev.isShownByFilters());
    // The note holds arzt in lower case, so ARZT matches only while case is ignored.
    curFindSettings.matchCase = true;
    EXPECT_FALSE(ev.isShownByFilters());
    // Outside the list view the search term does not filter.
    CfgVars::actView = 2;
    EXPECT_TRUE(ev.isShownByFilters());

    // The search through the external ids shows imported records only.
    isExtUidSearchRunning = true;
    curFindSettings = FindSettings("example.org", false, true, false, false, false, true);
    EXPECT_FALSE(ev.isShownByFilters());
    // Needed in addition to a matching term; before this line the same search hides the event.
    ev.markFlags = 1;
    EXPECT_TRUE(ev.isShownByFilters());
    curFindSettings.term = "example.com";
    EXPECT_FALSE(ev.isShownByFilters());

    // The list of the last import shows what it brought in.
    isExtUidSearchRunning = false;
    isSearchResultListMode = false;
    isLastImportListMode = true;
    EXPECT_TRUE(ev.isShownByFilters());
    // Clearing the mark takes the event out of the import list, with no search term involved.
    ev.markFlags = 0;
    EXPECT_FALSE(ev.isShownByFilters());
}
