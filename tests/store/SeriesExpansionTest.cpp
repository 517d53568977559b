/*
 * Checks how series are expanded into dated occurrences and merged with the normal events into the
 * display array. Two tests compare the program's result with a slow reference kept here:
 * referenceOccurrences walks from date to date over the definitions, referenceDisplayLines merges
 * its result with the normal events, and RandomCalendar supplies the input. The other tests use
 * small calendars with known answers. Everything runs on the global arrays, so events are stored
 * first, then showPeriod or expandSeries is called, and only then are the arrays read. A
 * StoreStateGuard inside a loop keeps one round's calendar from the next.
 */
#include "DisplayArrayTestSupport.h"
#include "event/SeriesArrays.h"
#include "store/DisplayArrayOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

namespace {

using SeriesExpansion = DisplayArrayTest;

// --- a straightforward walk: every definition asked again for every occurrence date -------------

struct RefWalkLimits {
    CDate start;
    CDate end;
    // The earlier of end and the latest lastSubEventStart among the definitions, so that the walk
    // stops early where every series has run out before the period does.
    CDate effEnd;
};

// Decides after the last hit of a date whether the walk takes another date. For an ordinary series
// the next day must not lie past effEnd; a birthday has a rule of its own, which also looks at how
// many years the walk has crossed.
bool refWalkGoesOn(const SubEventHit& i_hit, const RefWalkLimits& i_limits, int i_yearChanges)
{
    const CDate next = nextWalkDay(i_hit.start);
    if (i_hit.serDef->mainType != BIRTH_MTYPE)
        return next <= i_limits.effEnd;
    // A birthday ends the walk only in the year of effEnd and past its day and month. For
    // 15.06.2023 to 14.06.2026, a birthday hit on 20.03.2026 goes on, as 21 March comes before 14
    // June. One on 14.06.2026 gets to the check below, where 2023 plus three year changes is no
    // longer less than 2026, and the walk ends.
    if (!next.isDayMonthLaterThan(i_limits.effEnd) || next.getYear() != i_limits.effEnd.getYear())
        return true;
    return i_limits.start.getYear() != i_limits.end.getYear() &&
           i_limits.start.getYear() + i_yearChanges < i_limits.end.getYear();
}

// Returns the occurrences that overlap the period, in the order the walk meets them. Relies on
// serEvtArray being ordered by start date, since defs[0] is taken for the earliest definition. It
// also writes to the stored definitions, by setting their last occurrence dates.
std::vector<Event> referenceOccurrences(const CDate& i_start, const CDate& i_end)
{
    std::vector<Event> written;
    if (lastSerEvtIdx < 0)
        return written;
    Event* defs = serEvtArray.data();
    // Has to run before the loop below, which reads lastSubEventStart; the dates depend on the
    // year in which the asked period ends.
    setLastSubEventDatesOfArray(defs, lastSerEvtIdx + 1, i_end.getYear());
    CDate latest = nullDate;
    for (int i = 0; i <= lastSerEvtIdx; ++i)
        latest = std::max(latest, defs[i].lastSubEventStart);
    const RefWalkLimits limits{i_start, i_end, std::min(i_end, latest)};
    if (defs[0].startDate > limits.effEnd)
        return written;

    // Days before the first definition starts cannot have an occurrence, so the walk skips them.
    CDate current = std::max(i_start, defs[0].startDate);
    int lastYear = current.getYear();
    int yearChanges = 0;
    for (int steps = 1;; ++steps) {
        SubEventHit hit;
        bool moreEqual = true;
        // Several definitions can have an occurrence on the same date. nth asks for the first, the
        // second and so on, until moreEqual comes back false. A hit naming emptyEvent means that
        // nothing is left at all and ends the whole walk, not just this date.
        for (int nth = 0; moreEqual; ++nth) {
            hit = findEarliestNextSubEvent(defs, lastSerEvtIdx, current, limits.effEnd, nth, moreEqual);
            if (hit.serDef == &emptyEvent)
                return written;
            // Compares with the hit before, so that many hits within one year count as a single
            // change.
            if (hit.start.getYear() != lastYear)
                ++yearChanges;
            lastYear = hit.start.getYear();
            // Tests both ends for overlap: an occurrence from 29 December to 6 January belongs to
            // a period that starts on 1 January, one that ended on 31 December does not.
            if (hit.start <= limits.effEnd && hit.end >= i_start) {
                Event occurrence;
                occurrence.isElemCopy = 1;
                occurrence.copyDataFrom(*hit.serDef);
                occurrence.copyTextsFrom(*hit.serDef);
                // Set after the two copies, so that the definition's own dates and type cannot end
                // up in the occurrence.
                occurrence.serAppType = SER_APP_ELEM;
                occurrence.startDate = hit.start;
                occurrence.endDate = hit.end;
                written.push_back(occurrence);
            }
        }
        // The step limit only keeps a walk that fails to end from hanging the test. One step
        // handles one date, and the longest period asked for here has 1096 days.
        if (steps >= 200000 || !refWalkGoesOn(hit, limits, yearChanges))
            return written;
        // A birthday hit can stand on 29 February of a common year. The walk then has to go on
        // with 1 March, or the occurrences of that day would be missing from the reference.
        current = nextWalkDay(hit.start);
    }
}

// The display array as a plain merge of the normal events and the reference occurrences.
std::vector<std::string> referenceDisplayLines(const CDate& i_start, const CDate& i_end)
{
    const std::vector<Event> occurrences = referenceOccurrences(i_start, i_end);
    // Applied to normal events and occurrences alike. Both ends count by date only, without the
    // time of day.
    const auto shows = [&](const Event& i_event) {
        return i_event.endDate >= i_start && i_event.startDate <= i_end && i_event.mainType != INVALID_MTYPE;
    };
    std::vector<std::string> lines;
    const auto write = [&](const Event& i_event) {
        if (!shows(i_event))
            return;
        // Clips a copy, as the stored event must keep its start. An event begun on 29.12.2025 is
        // listed from 01.01.2026 when the period starts on that day; its end stays as it is.
        Event shown(i_event);
        if (shown.defSpansSeveralDays())
            shown.clipStartToYear(i_start);
        lines.push_back(shown.text + " " + shown.startDate.getDateStr(4) + "-" + shown.endDate.getDateStr(4));
    };
    std::size_t b = 0;
    for (int a = 0; a <= lastNormEvtIdx; ++a) {
        const Event& normal = normEvtArray[a];
        // An occurrence goes first only if it is earlier, so on equal keys the normal event leads.
        // Once a normal event starts after the period, no more occurrences are written here; the
        // loop after this one writes the rest.
        while (b < occurrences.size() && normal.startDate <= i_end && occurrences[b].isEarlierByDateTime(normal))
            write(occurrences[b++]);
        write(normal);
    }
    while (b < occurrences.size())
        write(occurrences[b++]);
    return lines;
}

// --- random calendars ----------------------------------------------------------------------------

class RandomCalendar {
public:
    explicit RandomCalendar(unsigned i_seed) : random(i_seed) {}

    // Gives 0 to i_limit - 1, so upTo(3) == 0 holds in about one of three draws. i_limit must be
    // at least 1. All draws come from one generator, so adding or moving a call changes everything
    // a seed yields after it.
    int upTo(int i_limit) { return std::uniform_int_distribution<int>(0, i_limit - 1)(random); }

    CDate date(int i_firstYear, int i_years)
    {
        // Month and year are drawn before the day because the number of days depends on both; 29
        // February thus comes up in leap years only. The years run from i_firstYear to i_firstYear
        // + i_years - 1.
        const int month = 1 + upTo(12);
        const int year = i_firstYear + upTo(i_years);
        return {1 + upTo(getNumDaysInMonthOf(month, year)), month, year};
    }

    void fill(int i_numNormal, int i_numSeries)
    {
        for (int i = 0; i < i_numNormal; ++i) {
            // About a third of the normal events have no time, given as -1; the others start on a
            // full hour. One in six runs on for 1 to 20 more days.
            Event normal = makeDatedEvent(date(2023, 6), upTo(3) == 0 ? -1 : 60 * upTo(24), "N" + std::to_string(i));
            if (upTo(6) == 0)
                normal.endDate.addDays(1 + upTo(20));
            store(normal);
        }
        static constexpr DATE_UNIT units[]{DATE_UNIT_DAY, DATE_UNIT_WEEK, DATE_UNIT_MONTH, DATE_UNIT_YEAR};
        for (int i = 0; i < i_numSeries; ++i) {
            const CDate start = date(2022, 6);
            CDate end = nullDate;
            if (upTo(4) == 0) {
                end = start;
                end.addDays(1 + upTo(12));
            }
            Event def = makeSeriesEvent(start, units[upTo(4)], 1 + upTo(3), "S" + std::to_string(i), end);
            if (upTo(8) == 0) {
                def.makeBirthdaySeries();
                // Takes back a longer end that may have been drawn above, so that birthdays last
                // one day here.
                def.endDate = def.startDate;
            }
            if (upTo(3) == 0) {
                def.hasTime = true;
                def.startTime = QorTime(60 * upTo(24));
            }
            // A third of the series end after 1 to 40 times, a third at a date, and the rest keep
            // the end that makeSeriesEvent gave them. The until date is drawn independently of the
            // start, so it can lie before it.
            switch (upTo(3)) {
            case 0:
                def.repType = WITH_END_NUM_TIMES;
                def.times = 1 + upTo(40);
                break;
            case 1:
                def.repType = WITH_END_UNTIL_DATE;
                def.untilDate = date(2023, 5);
                break;
            default:
                break;
            }
            store(def);
        }
    }

private:
    std::mt19937 random;
};

}  // namespace

TEST_F(SeriesExpansion, FastWalkGivesTheReferenceDisplayArrayOnRandomCalendars)
{
    for (const bool realSpans : {false, true}) {
        CfgVars::doUseRealSpanDurationMethods = realSpans;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            StoreStateGuard calendarGuard;
            RandomCalendar calendar(seed);
            calendar.fill(150, 40);
            struct Period {
                CDate start;
                CDate end;
            };
            CDate monthStart = calendar.date(2024, 2);
            // A day from 1 to 28 exists in every month. Together with the 30 days added below, the
            // period can cross the end of a month or a year.
            monthStart.set(1 + calendar.upTo(28), monthStart.getMonth(), monthStart.getYear());
            CDate monthEnd = monthStart;
            monthEnd.addDays(30);
            // The three periods are 31 days, a whole calendar year, and three years that begin and
            // end in mid-year. The last brings in the birthday rule for periods whose start and
            // end years differ.
            for (const Period& period : {Period{monthStart, monthEnd}, Period{CDate(1, 1, 2025), CDate(31, 12, 2025)},
                                         Period{CDate(15, 6, 2023), CDate(14, 6, 2026)}}) {
                showPeriod(period.start, period.end);
                // Read before the reference is computed, because that sets the last occurrence
                // dates in the same stored definitions.
                const std::vector<std::string> fast = displayLines();
                const std::vector<std::string> reference = referenceDisplayLines(period.start, period.end);
                // With both ends given, mismatch stops at the end of the shorter list. The lists
                // are equal only if both ends are reached; a surplus or lacking record at the end
                // is reported against "none".
                const auto mismatch = std::mismatch(fast.begin(), fast.end(), reference.begin(), reference.end());
                EXPECT_TRUE(mismatch.first == fast.end() && mismatch.second == reference.end())
                    << "seed " << seed << ", period " << showDate(period.start) << " - " << showDate(period.end)
                    << ": record " << (mismatch.first - fast.begin()) << " of " << fast.size() << " is "
                    << (mismatch.first == fast.end() ? "none" : *mismatch.first) << " instead of "
                    << (mismatch.second == reference.end() ? "none" : *mismatch.second);
            }
        }
    }
}

// The occurrences of a day stand in the order that ordering their records gives, whichever of the
// day-order settings is on.
TEST_F(SeriesExpansion, OccurrencesOfADayStandAsOrderingTheirRecordsGives)
{
    const auto describe = [](const Event& i_occurrence) {
        return i_occurrence.text + " " + i_occurrence.startDate.getDateStr(4) + "-" +
               i_occurrence.endDate.getDateStr(4) + " " + std::to_string(i_occurrence.startTime.getMinutes()) +
               (i_occurrence.hasTime ? " timed" : "");
    };
    for (const auto& [byTime, spansFirst] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        CfgVars::sortInByTime = byTime;
        CfgVars::doShowSpanEvtsLeftMost = spansFirst;
        for (unsigned seed = 1; seed <= 6; ++seed) {
            StoreStateGuard calendarGuard;
            RandomCalendar calendar(seed);
            // No normal events: the test looks at the occurrences alone, before any merge.
            calendar.fill(0, 120);
            const CDate start(1, 1, 2025);
            const CDate end(31, 12, 2025);
            std::vector<Event> reference = referenceOccurrences(start, end);
            // Takes the index of the last record, not their number; an empty reference gives -1.
            orderSameDayEvents(reference.data(), static_cast<int>(reference.size()) - 1);
            // Calls the expansion directly instead of showPeriod, since building the display array
            // takes the occurrences over and leaves serAppElemArray empty.
            doc.expandSeries(start.getDay(), start.getMonth(), start.getYear(), end.getDay(), end.getMonth(),
                             end.getYear(), 0);
            // Stops the test on different lengths, as the loop below indexes the reference by the
            // occurrences' positions.
            ASSERT_EQ(lastSerAppElemIdx + 1, static_cast<int>(reference.size())) << "seed " << seed;
            for (int i = 0; i <= lastSerAppElemIdx; ++i) {
                const Event& occurrence = serAppElemArray[i];
                ASSERT_EQ(describe(occurrence), describe(reference[static_cast<std::size_t>(i)]))
                    << "seed " << seed << ", by time " << byTime << ", spans first " << spansFirst << ", record " << i;
                // Both sides were expanded from the same serEvtArray, so the addresses of the
                // definitions can be compared. This tells apart two definitions whose occurrences
                // look alike.
                ASSERT_EQ(occurrence.serDef, reference[static_cast<std::size_t>(i)].serDef);
            }
        }
    }
}

TEST_F(SeriesExpansion, OccurrencesOverlappingThePeriodStartAreShownNoneThatEndBefore)
{
    // Weekly, each occurrence from Monday to Tuesday of the week after.
    store(makeSeriesEvent(CDate(15, 12, 2025), DATE_UNIT_WEEK, 1, "Kur", CDate(23, 12, 2025)));
    showPeriod(CDate(1, 1, 2026), CDate(15, 1, 2026));
    // The occurrence of 22 to 30 December is over and missing. The one begun on 29 December is
    // listed from 1 January. The last one keeps its end on 20 January although the period ends on
    // the 15th.
    const std::vector<std::string> expected{"Kur 01.01.2026-06.01.2026", "Kur 05.01.2026-13.01.2026",
                                            "Kur 12.01.2026-20.01.2026"};
    EXPECT_EQ(displayLines(), expected);

    // Only an occurrence that began before the period runs in it: it is shown too.
    showPeriod(CDate(1, 1, 2026), CDate(2, 1, 2026));
    EXPECT_EQ(displayLines(), (std::vector<std::string>{"Kur 01.01.2026-06.01.2026"}));
}

TEST_F(SeriesExpansion, TheStatusLineFollowsEachExpansionOfTheViewAndTheReminderScan)
{
    // With a reminder: the reminder scan expands only the series that remind.
    Event sport = makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport");
    sport.doShowAlarm = true;
    store(sport);
    for (const int set : {0, 1}) {
        // Emptied in each round, so that the comparison proves exactly one status update per
        // expansion.
        view.calls.clear();
        doc.expandSeries(1, 3, 2026, 31, 3, 2026, set);
        EXPECT_EQ(view.calls, (std::vector<std::string>{"status"})) << "set " << set;
    }
}

TEST_F(SeriesExpansion, NormalEventsComeFirstOnEqualKeysAndDaysOrderByTime)
{
    struct Case {
        bool sortInByTime;
        std::vector<std::string> expected;
    };
    // Without ordering by time the normal events come first, 14:00 before 09:00 as they are stored
    // below, then the occurrences, with the birthday of 1980 ahead of the series begun in 2026. By
    // time, the two records at 09:00 have equal keys and the normal one leads, while the birthday,
    // having no time, comes last.
    const std::vector<Case> cases{
        {false,
         {"Termin 14:00 09.03.2026-09.03.2026", "Termin 09:00 09.03.2026-09.03.2026",
          "Geburtstag 09.03.2026-09.03.2026", "Serie 09:00 09.03.2026-09.03.2026"}},
        {true,
         {"Termin 09:00 09.03.2026-09.03.2026", "Serie 09:00 09.03.2026-09.03.2026",
          "Termin 14:00 09.03.2026-09.03.2026", "Geburtstag 09.03.2026-09.03.2026"}},
    };
    for (const Case& c : cases) {
        StoreStateGuard calendarGuard;
        // The stored arrays are in the order the setting gives them.
        CfgVars::sortInByTime = c.sortInByTime;
        Event seriesAt9 = makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Serie 09:00");
        seriesAt9.hasTime = true;
        seriesAt9.startTime = QorTime(9, 0);
        store(seriesAt9);
        Event birthday = makeSeriesEvent(CDate(9, 3, 1980), DATE_UNIT_YEAR, 1, "Geburtstag");
        birthday.makeBirthdaySeries();
        store(birthday);
        store(makeDatedEvent(CDate(9, 3, 2026), 14 * 60, "Termin 14:00"));
        store(makeDatedEvent(CDate(9, 3, 2026), 9 * 60, "Termin 09:00"));
        showPeriod(CDate(9, 3, 2026), CDate(9, 3, 2026));
        EXPECT_EQ(displayLines(), c.expected) << "sorted in by time " << c.sortInByTime;
    }
}

// Each rule alone, and both together: then timed records come first, by time, before the untimed
// spanning ones.
TEST_F(SeriesExpansion, SpansLeftMostAndByTimeTogetherSettle)
{
    const std::string shortTimed = "kurz 08:00 09.03.2026-09.03.2026";
    const std::string shortUntimed = "ohne Zeit 09.03.2026-09.03.2026";
    const std::string longUntimed = "lang 09.03.2026-12.03.2026";
    const std::string longTimed = "Reise 07:00 09.03.2026-10.03.2026";
    // Where the rule in force does not separate records, they stand as they are stored below: by
    // time alone, "ohne Zeit" comes before "lang"; with spans first alone, "lang" comes before
    // "Reise" and "ohne Zeit" before "kurz". With both rules, "Reise" leads for its 07:00 and not
    // for its length, and spanning only decides between the two untimed records.
    const struct {
        bool byTime;
        bool spansFirst;
        std::vector<std::string> expected;
    } cases[] = {
        {true, false, {longTimed, shortTimed, shortUntimed, longUntimed}},
        {false, true, {longUntimed, longTimed, shortUntimed, shortTimed}},
        {true, true, {longTimed, shortTimed, longUntimed, shortUntimed}},
    };
    for (const auto& c : cases) {
        StoreStateGuard calendarGuard;
        CfgVars::sortInByTime = c.byTime;
        CfgVars::doShowSpanEvtsLeftMost = c.spansFirst;
        store(makeDatedEvent(CDate(9, 3, 2026), -1, "ohne Zeit"));
        store(makeDatedEvent(CDate(9, 3, 2026), 8 * 60, "kurz 08:00"));
        Event spanning = makeDatedEvent(CDate(9, 3, 2026), -1, "lang");
        spanning.endDate = CDate(12, 3, 2026);
        store(spanning);
        Event trip = makeDatedEvent(CDate(9, 3, 2026), 7 * 60, "Reise 07:00");
        trip.endDate = CDate(10, 3, 2026);
        store(trip);
        showPeriod(CDate(9, 3, 2026), CDate(9, 3, 2026));
        EXPECT_EQ(displayLines(), c.expected) << "by time " << c.byTime << ", spans first " << c.spansFirst;
    }
}

TEST_F(SeriesExpansion, EventEndingAtMidnightOfThePeriodStart)
{
    Event late = makeDatedEvent(CDate(31, 1, 2026), 22 * 60, "Feier");
    late.endDate = CDate(1, 2, 2026);
    late.endTime = QorTime(0);
    late.hasEnd = true;
    store(late);
    for (const bool realSpans : {true, false}) {
        CfgVars::doUseRealSpanDurationMethods = realSpans;
        showPeriod(CDate(1, 2, 2026), CDate(28, 2, 2026));
        // The event ends at 0:00 on 1 February and takes up no time on that day. Reckoned by real
        // duration it does not reach the period and the array is empty, with last index -1;
        // reckoned by dates it is the one record, at index 0.
        EXPECT_EQ(lastDispEvtIdx, realSpans ? -1 : 0) << "real spans " << realSpans;
    }
}

TEST_F(SeriesExpansion, SearchResultPeriodAndNoOccurrences)
{
    store(makeSeriesEvent(CDate(1, 1, 2026), DATE_UNIT_DAY, 1, "täglich"));
    Event last = makeDatedEvent(CDate(5, 5, 2031), -1, "spät");
    last.serStartDate = last.startDate;
    store(last);
    showPeriod(CDate(1, 1, 2026), CDate(10, 1, 2026));
    // The ten daily occurrences of 1 to 10 January; the event of 2031 lies outside.
    EXPECT_EQ(lastDispEvtIdx, 9);

    isSearchResultListMode = true;
    doc.computeDisplayPeriod();
    // In this mode the period just shown no longer counts: it now runs from the start of 1601 to
    // the end of 2031, the year of the latest stored event.
    EXPECT_EQ(displayPeriod.start, CDate(1, 1, 1601));
    EXPECT_EQ(displayPeriod.end, CDate(31, 12, 2031));
    doc.rebuildEventArrays(true, false);
    // The daily series has days in this period but is not expanded in this mode, which leaves the
    // normal event alone in the display array.
    EXPECT_EQ(lastSerAppElemIdx, -1);
    EXPECT_EQ(displayLines(), (std::vector<std::string>{"spät 05.05.2031-05.05.2031"}));
}

// The occurrences are held once: the display array takes them over with their texts, naming their
// definitions, and a build of it without an expansion before expands the same period again.
TEST_F(SeriesExpansion, TheDisplayArrayTakesTheOccurrencesOver)
{
    Event weekly = makeSeriesEvent(CDate(1, 1, 2026), DATE_UNIT_WEEK, 1, "Wochentermin mit langem Betreff");
    weekly.location = "Besprechungsraum im dritten Stock";
    weekly.note = "Unterlagen der letzten Woche mitbringen";
    store(weekly);
    store(makeDatedEvent(CDate(14, 1, 2026), -1, "Arzt"));
    showPeriod(CDate(1, 1, 2026), CDate(31, 1, 2026));
    EXPECT_FALSE(serAppElemArray.exists());
    EXPECT_EQ(lastSerAppElemIdx, -1);
    const std::vector<std::string> shown = displayLines();
    // Five Thursdays, 1, 8, 15, 22 and 29 January, and the normal event on the 14th.
    ASSERT_EQ(shown.size(), 6u);
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        const Event& record = dispEvtArray[i];
        const bool isOccurrence = record.serAppType == SER_APP_ELEM;
        // The record of a normal event names the stored event in the same field in which an
        // occurrence names its series.
        EXPECT_EQ(record.serDef, isOccurrence ? &serEvtArray[0] : &normEvtArray[0]) << shown[i];
        EXPECT_EQ(record.location, isOccurrence ? weekly.location : "") << shown[i];
        EXPECT_EQ(record.note, isOccurrence ? weekly.note : "") << shown[i];
    }
    // The search finds the occurrence in the display array, where 8 January is the second record.
    // On 14 January there is only a normal event, which does not count as an occurrence.
    EXPECT_EQ(doc.findSerAppElemByDate(8, 1, 2026), &dispEvtArray[1]);
    EXPECT_EQ(doc.findSerAppElemByDate(14, 1, 2026), nullptr);

    EXPECT_TRUE(doc.buildDisplayEventArray(CDate(1, 1, 2026), CDate(31, 1, 2026), 0));
    EXPECT_EQ(displayLines(), shown);
}

TEST_F(SeriesExpansion, ReminderSetLeavesTheViewsArraysAlone)
{
    Event weekly = makeSeriesEvent(CDate(1, 1, 2026), DATE_UNIT_WEEK, 1, "Wochentermin");
    weekly.doShowAlarm = true;
    store(weekly);
    showPeriod(CDate(1, 1, 2026), CDate(31, 1, 2026));
    const std::vector<std::string> shown = displayLines();

    doc.expandSeries(1, 6, 2026, 30, 6, 2026, 1);
    EXPECT_TRUE(doc.buildDisplayEventArray(CDate(1, 6, 2026), CDate(30, 6, 2026), 1));
    // The Thursdays of June 2026 are the 4th, 11th, 18th and 25th, so the last index is 3. The
    // view's lines must still be those of January.
    EXPECT_EQ(lastRemindEvtIdx, 3);
    EXPECT_EQ(remindEvtArray[0].startDate, CDate(4, 6, 2026));
    EXPECT_EQ(remindEvtArray[0].serDef, &serEvtArray[0]);
    EXPECT_EQ(displayLines(), shown);
}

// Birthdays on 28 and 29 February and on 1 March, next to series of every unit that meet those
// days: a 29 February birthday stands on its own day in every year, and the walk over the dates
// goes on from the next real day, so that nothing of 1 March is lost in a common year.
TEST_F(SeriesExpansion, BirthdaysAround29FebruaryLeaveEveryOtherOccurrenceInPlace)
{
    struct Series {
        std::string text;
        CDate start;
        DATE_UNIT unit;
    };
    struct Case {
        Series series;
        // The days of the series in the shown days, as dd.mm.
        std::vector<std::string> days2027;
        std::vector<std::string> days2028;
    };
    // The weekday cases differ between the years: 1 March 2027 and 28 February 2028 are Mondays, 2
    // March 2027 and 29 February 2028 Tuesdays.
    const std::vector<Case> cases{
        {{"täglich", CDate(1, 1, 2026), DATE_UNIT_DAY},
         {"27.02", "28.02", "01.03", "02.03"},
         {"27.02", "28.02", "29.02", "01.03", "02.03"}},
        {{"montags", CDate(5, 1, 2026), DATE_UNIT_WEEK}, {"01.03"}, {"28.02"}},
        {{"dienstags", CDate(6, 1, 2026), DATE_UNIT_WEEK}, {"02.03"}, {"29.02"}},
        {{"am Ersten", CDate(1, 1, 2026), DATE_UNIT_MONTH}, {"01.03"}, {"01.03"}},
        {{"am 28.", CDate(28, 1, 2026), DATE_UNIT_MONTH}, {"28.02"}, {"28.02"}},
        // On the month's last day when the month is shorter.
        {{"am 31.", CDate(31, 1, 2026), DATE_UNIT_MONTH}, {"28.02"}, {"29.02"}},
        {{"jährlich 28.02.", CDate(28, 2, 2026), DATE_UNIT_YEAR}, {"28.02"}, {"28.02"}},
        {{"jährlich 01.03.", CDate(1, 3, 2026), DATE_UNIT_YEAR}, {"01.03"}, {"01.03"}},
    };
    const std::vector<std::pair<std::string, std::string>> birthdays{
        {"28.02", "Geb. 28.02."}, {"29.02", "Geb. 29.02."}, {"01.03", "Geb. 01.03."}};
    for (const Case& c : cases) {
        StoreStateGuard calendarGuard;
        for (const auto& [day, name] : birthdays) {
            // Takes day and month out of the dd.mm text. The birth year 1988 is a leap year, so
            // that 29 February exists as a start date.
            Event def = makeSeriesEvent(CDate(std::stoi(day.substr(0, 2)), std::stoi(day.substr(3, 2)), 1988),
                                        DATE_UNIT_YEAR, 1, name);
            def.makeBirthdaySeries();
            store(def);
        }
        store(makeSeriesEvent(c.series.start, c.series.unit, 1, c.series.text));
        for (const int year : {2027, 2028}) {
            // Each day's birthdays first (born earlier), then the series.
            const std::vector<std::string>& seriesDays = year == 2027 ? c.days2027 : c.days2028;
            std::vector<std::string> expected;
            // 29.02 is tried in 2027 too, although that year has no such day: the birthday is
            // expected there as 29.02.2027, between the records of 28 February and 1 March.
            for (const std::string day : {"27.02", "28.02", "29.02", "01.03", "02.03"}) {
                const std::string date = day + "." + std::to_string(year);
                for (const auto& [birthDay, name] : birthdays)
                    if (birthDay == day)
                        expected.push_back(date + " " + name);
                if (std::find(seriesDays.begin(), seriesDays.end(), day) != seriesDays.end())
                    expected.push_back(date + " " + c.series.text);
            }
            showPeriod(CDate(27, 2, year), CDate(2, 3, year));
            std::vector<std::string> shown;
            for (int i = 0; i <= lastDispEvtIdx; ++i)
                shown.push_back(dispEvtArray[i].startDate.getDateStr(4) + " " + dispEvtArray[i].text);
            EXPECT_EQ(shown, expected) << c.series.text << " in " << year;
        }
    }
}

// A year of weekly meetings in a common year, with a 29 February birthday: all thirteen meetings
// are there, the one of 1 March too.
TEST_F(SeriesExpansion, AWeeklySeriesKeepsItsFirstOfMarchBesideA29FebruaryBirthday)
{
    Event birthday = makeSeriesEvent(CDate(29, 2, 1988), DATE_UNIT_YEAR, 1, "Schaltjahrkind");
    birthday.makeBirthdaySeries();
    store(birthday);
    Event meeting = makeSeriesEvent(CDate(4, 1, 2027), DATE_UNIT_WEEK, 1, "Besprechung");
    meeting.hasTime = true;
    meeting.startTime = QorTime(9, 0);
    meeting.endTime = QorTime(10, 0);
    meeting.repType = WITH_END_UNTIL_DATE;
    // The until date is itself a Monday and still counts: 4 January plus twelve weeks is 29 March,
    // the thirteenth meeting.
    meeting.untilDate = CDate(29, 3, 2027);
    store(meeting);
    showPeriod(CDate(1, 1, 2027), CDate(31, 12, 2027));
    std::vector<std::string> meetings;
    std::vector<std::string> birthdays;
    // Whatever is not a meeting lands in the second list, so a stray record of any kind makes the
    // comparison of the birthdays fail.
    for (int i = 0; i <= lastDispEvtIdx; ++i)
        (dispEvtArray[i].text == "Besprechung" ? meetings : birthdays).push_back(dispEvtArray[i].startDate.getDateStr(4));
    const std::vector<std::string> mondays{"04.01.2027", "11.01.2027", "18.01.2027", "25.01.2027", "01.02.2027",
                                           "08.02.2027", "15.02.2027", "22.02.2027", "01.03.2027", "08.03.2027",
                                           "15.03.2027", "22.03.2027", "29.03.2027"};
    EXPECT_EQ(meetings, mondays);
    EXPECT_EQ(birthdays, (std::vector<std::string>{"29.02.2027"}));
}
