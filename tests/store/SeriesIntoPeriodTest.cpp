#include "DisplayArrayTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// Series that began years before the shown period, with an occurrence that starts before the
// period's first day: whatever day the period starts, that occurrence shows from the first day on,
// and the occurrences after it follow as usual.

namespace {

using SeriesIntoPeriod = DisplayArrayTest;

// A series described by where its occurrence around the period start lies: it starts
// daysBefore days before the period's first day and lasts span days more; the series itself
// began so many intervals (cycles) earlier.
struct SeriesShape {
    const char* text;
    DATE_UNIT unit;
    int interval;
    int cycles;
    int daysBefore;
    int span;
    // The series ends with the occurrence around the period start.
    bool endsThere = false;
    bool isBirthday = false;
};

CDate movedByUnits(CDate i_date, DATE_UNIT i_unit, int i_count)
{
    switch (i_unit) {
    case DATE_UNIT_DAY: i_date.addDays(i_count); break;
    case DATE_UNIT_WEEK: i_date.addDays(7 * i_count); break;
    case DATE_UNIT_MONTH: i_date.addMonths(i_count); break;
    default: i_date.addYears(i_count); break;
    }
    return i_date;
}

CDate movedByDays(CDate i_date, int i_days)
{
    i_date.addDays(i_days);
    return i_date;
}

// The occurrence around the period start.
CDate occurrenceNear(const SeriesShape& i_shape, const CDate& i_periodStart)
{
    return movedByDays(i_periodStart, -i_shape.daysBefore);
}

Event definitionOf(const SeriesShape& i_shape, const CDate& i_periodStart)
{
    const CDate near = occurrenceNear(i_shape, i_periodStart);
    const CDate first = movedByUnits(near, i_shape.unit, -i_shape.cycles * i_shape.interval);
    Event def = makeSeriesEvent(first, i_shape.unit, i_shape.interval, i_shape.text,
                                movedByDays(first, i_shape.span));
    if (i_shape.isBirthday)
        def.makeBirthdaySeries();
    if (i_shape.endsThere)
        def = withUntil(def, near);
    return def;
}

std::string dayText(const CDate& i_date)
{
    return i_date.getWeekdayShortStr() + ", " + i_date.getDateStr(4);
}

// A record as shown, its days in the period and, as its texts name it, the whole event.
std::string shownLine(const std::string& i_text, const CDate& i_shownStart, const CDate& i_start, const CDate& i_end)
{
    const std::string whole = i_start == i_end ? dayText(i_start) : dayText(i_start) + " - " + dayText(i_end);
    return i_text + " " + i_shownStart.getDateStr(4) + "-" + i_end.getDateStr(4) + " (" + whole + ")";
}

std::vector<std::string> shownLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        const Event& record = dispEvtArray[i];
        lines.push_back(record.text + " " + record.startDate.getDateStr(4) + "-" + record.endDate.getDateStr(4) +
                        " (" + record.getDateRangeText(1, 3) + ")");
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The records the period must show, found by stepping each series from its first occurrence.
std::vector<std::string> expectedLines(const std::vector<SeriesShape>& i_shapes, const CDate& i_start,
                                       const CDate& i_end)
{
    std::vector<std::string> lines;
    for (const SeriesShape& shape : i_shapes) {
        const Event def = definitionOf(shape, i_start);
        const CDate last = shape.endsThere ? occurrenceNear(shape, i_start) : i_end;
        for (int k = 0;; ++k) {
            const CDate start = movedByUnits(def.startDate, shape.unit, k * shape.interval);
            if (start > last)
                break;
            const CDate end = movedByDays(start, shape.span);
            if (end >= i_start)
                lines.push_back(shownLine(def.text, std::max(start, i_start), start, end));
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines of the first sorted list that the second lacks.
std::vector<std::string> linesLackingIn(const std::vector<std::string>& i_lines,
                                        const std::vector<std::string>& i_other)
{
    std::vector<std::string> lacking;
    std::set_difference(i_lines.begin(), i_lines.end(), i_other.begin(), i_other.end(), std::back_inserter(lacking));
    return lacking;
}

}  // namespace

TEST_F(SeriesIntoPeriod, OccurrencesThatBeganBeforeThePeriodShowWhateverDayItStarts)
{
    const std::vector<SeriesShape> shapes{
        {"Jahr", DATE_UNIT_YEAR, 1, 7, 2, 4},
        {"Jahr alle zwei", DATE_UNIT_YEAR, 2, 3, 1, 1},
        {"Monat", DATE_UNIT_MONTH, 1, 60, 4, 6},
        {"Quartal", DATE_UNIT_MONTH, 3, 20, 10, 12},
        {"Woche", DATE_UNIT_WEEK, 1, 300, 1, 3},
        {"zwei Wochen", DATE_UNIT_WEEK, 2, 100, 5, 9},
        {"zehn Tage", DATE_UNIT_DAY, 10, 200, 3, 4},
        {"vorbei", DATE_UNIT_MONTH, 1, 30, 4, 3},
        {"letzte Woche", DATE_UNIT_WEEK, 1, 150, 2, 5, true},
        {"Geburtstag", DATE_UNIT_YEAR, 1, 70, 0, 0, false, true},
    };
    for (const CDate& start : {CDate(1, 1, 2026), CDate(1, 3, 2026), CDate(15, 10, 2026)}) {
        StoreStateGuard calendarGuard;
        for (const SeriesShape& shape : shapes)
            store(definitionOf(shape, start));
        // Forty days, and a whole year, which reaches into the next one.
        for (const CDate& end : {movedByDays(start, 40), movedByDays(movedByUnits(start, DATE_UNIT_YEAR, 1), -1)}) {
            showPeriod(start, end);
            const std::vector<std::string> shown = shownLines();
            const std::vector<std::string> expected = expectedLines(shapes, start, end);
            EXPECT_EQ(linesLackingIn(expected, shown), std::vector<std::string>{})
                << "missing from " << showDate(start) << " - " << showDate(end);
            EXPECT_EQ(linesLackingIn(shown, expected), std::vector<std::string>{})
                << "shown in excess from " << showDate(start) << " - " << showDate(end);
        }
    }
}
