/*
 * Builds random but repeatable calendars in memory, hands them to the event store and shuffles
 * event arrays. generateCalendar runs one Generator over the single appointments, then the series,
 * then the birthdays, and sorts and numbers each of the two arrays. The records share one random
 * sequence, so an added, dropped or reordered draw changes what comes after it. installInStore
 * moves a finished calendar into the store's globals, while shuffleEventArray draws from a
 * sequence of its own.
 */
#include "CalendarGenerator.h"

#include "foundation/Cp1252.h"
#include "store/EventSort.h"
#include "store/EventStoreState.h"

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace {

// Texts with letters outside ASCII take the _w1252 suffix; plain ASCII has the same bytes in
// Windows-1252 and needs none. The array sizes here must match the number of texts, since a
// missing one would leave an empty entry that pick can draw.
constexpr std::array<std::string_view, 16> subjects{
    "Zahnarzt",          "Team-Besprechung", "Elternabend",    "Friseur",         "Steuererklärung abgeben"_w1252,
    "Training",          "Kino mit Freunden", "Kundentermin",  "Werkstatt",       "Chorprobe",
    "Projekt-Review",    "Arzttermin",       "Geburtstagsfeier", "Urlaub",        "Umzug",
    "Mittagessen mit Anna"};
constexpr std::array<std::string_view, 6> locations{"Büro, Raum 3.14"_w1252,  "Praxis Dr. Berger", "Stadthalle",
                                                    "zu Hause",         "Hauptstraße 12"_w1252,    "Online"};
constexpr std::array<std::string_view, 5> notes{
    "Unterlagen mitbringen",
    "Vorher anrufen_~Telefonnummer steht im Adressbuch",
    "Bitte 10 Minuten früher da sein"_w1252,
    "Parkplatz hinter dem Haus_~Eingang B",
    "Agenda:_~1. Rückblick_~2. Planung_~3. Verschiedenes"_w1252};
constexpr std::array<std::string_view, 8> names{"Oma Hilde", "Jonas", "Lena", "Onkel Peter",
                                                "Marie",     "Tim",   "Sophie", "Herr Albers"};

// Each make method fills one record and expects it fresh: flags such as hasTime and hasEnd are
// only ever set here, not cleared. The spec is held by reference and must outlive the generator.
class Generator {
public:
    explicit Generator(const CalendarSpec& i_spec) : spec(i_spec), random(i_spec.seed) {}

    // Gives 0 to i_limit - 1, both included, so i_limit must be at least 1.
    int upTo(int i_limit) { return std::uniform_int_distribution<int>(0, i_limit - 1)(random); }
    // Takes one draw whatever the percentage: 0 is never true, 100 always.
    bool chance(int i_percent) { return upTo(100) < i_percent; }

    template <std::size_t N>
    std::string pick(const std::array<std::string_view, N>& i_texts)
    {
        return std::string(i_texts[static_cast<std::size_t>(upTo(static_cast<int>(N)))]);
    }

    // Year and month are drawn first because they decide how many days the third draw may choose
    // from. lastYear must not lie before firstYear.
    CDate randomDate()
    {
        const int year = spec.firstYear + upTo(spec.lastYear - spec.firstYear + 1);
        const int month = 1 + upTo(12);
        return {1 + upTo(getNumDaysInMonthOf(month, year)), month, year};
    }

    std::string randomUid()
    {
        static constexpr char digits[] = "0123456789abcdef";
        std::string uid(32, '0');
        for (char& c : uid)
            c = digits[upTo(16)];
        // The thirteenth digit is fixed at 4, where a version 4 UUID written without hyphens has
        // its version.
        uid[12] = '4';
        return uid;
    }

    // Starts each record as a single day; makeNormal moves the end date later for the events that
    // span several.
    void fillCommon(Event& o_event, const CDate& i_start)
    {
        o_event.startDate = i_start;
        o_event.endDate = i_start;
        o_event.serStartDate = i_start;
        o_event.uid = randomUid();
        o_event.createdDT = QorDateTime(i_start, QorTime(8, 15), 0);
        o_event.lastModDT = o_event.createdDT;
        if (chance(spec.percentWithNote))
            o_event.note = pick(notes);
        if (chance(spec.percentWithLocation))
            o_event.location = pick(locations);
        o_event.isHidden = chance(spec.percentHidden);
        // Style 1 for about 90 of 100 events, the rest split evenly between 2 and 3.
        o_event.style = chance(10) ? 2 + upTo(2) : 1;
    }

    // Starts lie between 6:00 and 19:45 on a quarter hour and last 30 to 180 minutes. The latest
    // end is thus 19:45 + 180 minutes = 22:45, so a timed event does not run past midnight.
    void fillTimes(Event& o_event)
    {
        if (!chance(spec.percentTimed))
            return;
        o_event.hasTime = true;
        o_event.startTime = QorTime(6 + upTo(14), 15 * upTo(4));
        o_event.endTime = QorTime(o_event.startTime.getMinutes() + 30 + 30 * upTo(6));
        o_event.hasEnd = true;
    }

    void makeNormal(Event& o_event)
    {
        fillCommon(o_event, randomDate());
        o_event.evType = NORMAL_ETYPE;
        o_event.mainType = APP_MTYPE;
        o_event.serAppType = NO_SER_APP;
        o_event.text = pick(subjects);
        // Events over several days get 1 to 14 days added, so they cover 2 to 15 days, and carry
        // no times.
        if (chance(spec.percentMultiDay)) {
            o_event.endDate.addDays(1 + upTo(14));
            o_event.hasEnd = true;
        } else {
            fillTimes(o_event);
        }
        if (chance(5)) {
            o_event.doShowAlarm = true;
            o_event.alarmPrespan = 15 * (1 + upTo(4));
        }
    }

    void makeSeries(Event& o_event)
    {
        fillCommon(o_event, randomDate());
        o_event.evType = SERIAL_ETYPE;
        o_event.mainType = APP_MTYPE;
        o_event.serAppType = SER_APP_DEF;
        o_event.text = pick(subjects);
        fillTimes(o_event);
        static constexpr std::array<DATE_UNIT, 4> units{DATE_UNIT_DAY, DATE_UNIT_WEEK, DATE_UNIT_MONTH, DATE_UNIT_YEAR};
        o_event.ivalUnit = units[static_cast<std::size_t>(upTo(4))];
        // Yearly series repeat each year, without a draw for the interval; the other units get an
        // interval of 1 to 3.
        o_event.interval = 1 + (o_event.ivalUnit == DATE_UNIT_YEAR ? 0 : upTo(3));
        switch (upTo(3)) {
        case 0:
            o_event.repType = WITHOUT_END;
            break;
        case 1:
            o_event.repType = WITH_END_NUM_TIMES;
            o_event.times = 2 + upTo(50);
            break;
        default:
            o_event.repType = WITH_END_UNTIL_DATE;
            o_event.untilDate = o_event.startDate;
            // The end lies 365 to 1825 days after the start, in steps of 365, so it is later than
            // the first date.
            o_event.untilDate.addDays(365 * (1 + upTo(5)));
            break;
        }
    }

    void makeBirthday(Event& o_event)
    {
        // Born before the calendar's years; every day of the year but 29 February.
        const int month = 1 + upTo(12);
        // With firstYear 1990 the birth years run from 1910 to 1989. 2001 is no leap year.
        const CDate birth(1 + upTo(month == 2 ? 28 : getNumDaysInMonthOf(month, 2001)), month,
                          spec.firstYear - 80 + upTo(80));
        fillCommon(o_event, birth);
        o_event.makeBirthdaySeries();
        o_event.text = pick(names);
    }

private:
    const CalendarSpec& spec;
    std::mt19937 random;
};

// Sorted as a loaded file is, numbered by position.
void putInFileOrder(EventArray& io_array, int i_n)
{
    // The sort has to come first, as the numbers written below are the positions after it.
    sortEventArray(io_array, i_n, true);
    for (int i = 0; i < i_n; ++i) {
        io_array[i].index = i;
        io_array[i].readOrder = i;
    }
}

}  // namespace

GeneratedCalendar generateCalendar(const CalendarSpec& i_spec)
{
    Generator generator(i_spec);
    GeneratedCalendar calendar;

    calendar.numNormal = i_spec.numNormalEvents;
    // Only the first numNormal records are filled; the spare ones behind them stay as allocated
    // and are left out of sorting and numbering.
    calendar.normal.allocate(calendar.numNormal + eventArrayGrowStep);
    for (int i = 0; i < calendar.numNormal; ++i)
        generator.makeNormal(calendar.normal[i]);
    putInFileOrder(calendar.normal, calendar.numNormal);

    calendar.numSeries = i_spec.numSeries + i_spec.numBirthdays;
    calendar.series.allocate(calendar.numSeries + eventArrayGrowStep);
    for (int i = 0; i < i_spec.numSeries; ++i)
        generator.makeSeries(calendar.series[i]);
    // Birthdays go in behind the series, and the sort below then mixes both by date.
    for (int i = i_spec.numSeries; i < calendar.numSeries; ++i)
        generator.makeBirthday(calendar.series[i]);
    putInFileOrder(calendar.series, calendar.numSeries);
    return calendar;
}

void installInStore(GeneratedCalendar&& io_calendar)
{
    // The move takes only the array out of io_calendar; its counts are plain integers and can
    // still be read. An empty calendar gives a last index of -1.
    normEvtArray = std::move(io_calendar.normal);
    lastNormEvtIdx = io_calendar.numNormal - 1;
    numNormEvts = io_calendar.numNormal;
    serEvtArray = std::move(io_calendar.series);
    lastSerEvtIdx = io_calendar.numSeries - 1;
    numSerEvts = io_calendar.numSeries;
}

void shuffleEventArray(EventArray& io_array, int i_n, std::uint32_t i_seed)
{
    std::mt19937 random(i_seed);
    Event aside;
    // A Fisher-Yates shuffle: position i swaps with a random one from 0 to i and is then final.
    // With fewer than two records nothing happens. The records are not renumbered here.
    for (int i = i_n - 1; i > 0; --i) {
        const int j = std::uniform_int_distribution<int>(0, i)(random);
        // Skips the swap of a record with itself, which would move it onto itself.
        if (j == i)
            continue;
        moveEventRecord(io_array[i], aside);
        moveEventRecord(io_array[j], io_array[i]);
        moveEventRecord(aside, io_array[j]);
    }
}
