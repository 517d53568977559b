/*
 * Builds demo events with dates relative to today, so that they lie around the current week or
 * year whenever they are created. fillSampleEvents turns one row of a constant table into a
 * complete event, and addYearSpanSampleEvent makes a further one that crosses the end of the year.
 * Both start from a default record, fill in dates and texts, and finish by giving the event a new
 * id with a marker at its end. Event::isDemoEvent later recognises the events by that marker
 * alone.
 */
#include "event/SampleEvents.h"

#include "datetime/DayMinutes.h"
#include "foundation/Cp1252.h"
#include "foundation/TextEscape.h"
#include "settings/DemoEventTexts.h"

#include <array>
#include <string>
#include <string_view>

namespace {

// Lies below the valid range that starts at 0 for midnight, so the range tests in fillSampleEvents
// take it as no time.
constexpr int noTime = -1;

// One sample record. weekday 1 = Monday .. 7 = Sunday of the week that lies i_weeks from the
// current one; yearsBack moves a birthday to its birth year; days is the length of a multi-day
// record; times of day in minutes (noTime for none); untilDays from the first occurrence to the
// until date of a series that ends on a date.
struct SampleRow {
    // Rows are filled by position. A field that is added or moved here has to be added or moved in
    // both row functions and in the rows written out in full.
    int weekday;
    int weeks;
    int yearsBack;
    int days;
    int startMinutes;
    int endMinutes;
    int leadTime;
    PRESPAN_UNIT leadUnit;
    int style;
    EVT_TYPE evType;
    MAIN_TYPE mainType;
    int interval;
    DATE_UNIT ivalUnit;
    int times;
    REP_TYPE repType;
    int untilDays;
    std::string_view subject;
    std::string_view location;
    // The beginning of the note; double quotes stand as they are, the note is escaped as a whole.
    std::string_view noteStart;
};

// Minutes since midnight, as QorTime takes them: hm(9, 45) is 9 * 60 + 45 = 585.
constexpr int hm(int i_hour, int i_minute)
{
    return i_hour * 60 + i_minute;
}

// A birthday is a yearly series without end. The row leaves its note empty, since fillSampleEvents
// supplies the common birthday text.
constexpr SampleRow birthdayRow(int i_weekday, int i_weeks, int i_yearsBack, std::string_view i_name)
{
    return {i_weekday, i_weeks, i_yearsBack, 0, noTime, noTime, 0, PRESPAN_UNIT_MIN, 1, SERIAL_ETYPE, BIRTH_MTYPE,
            1, DATE_UNIT_YEAR, 0, WITHOUT_END, 0, i_name, "", ""};
}

// A single event without times or reminder; its length comes from i_days alone, with the first day
// counted.
constexpr SampleRow multiDayRow(int i_weekday, int i_weeks, int i_days, int i_style, std::string_view i_subject,
                                std::string_view i_location = "", std::string_view i_noteStart = "")
{
    return {i_weekday, i_weeks, 0, i_days, noTime, noTime, 0, PRESPAN_UNIT_MIN, i_style, NORMAL_ETYPE, APP_MTYPE,
            1, DATE_UNIT_ONCE, 0, WITHOUT_END, 0, i_subject, i_location, i_noteStart};
}

// The array has a fixed size: too many rows fail to compile, but too few are filled up silently
// with zeros and would yield empty events. Keep numSampleEvents in step with the rows.
constexpr std::array<SampleRow, numSampleEvents> sampleRows{{
    birthdayRow(2, -3, 34, "Holger"),
    birthdayRow(1, -1, 13, "Daniel"),
    birthdayRow(6, -1, 28, "Thomas"),
    birthdayRow(5, 0, 10, "Laura"),
    birthdayRow(1, 1, 42, "Dirk"),
    {2, 1, 0, 0, hm(20, 0), hm(22, 0), 0, PRESPAN_UNIT_MIN, 1, SERIAL_ETYPE, APP_MTYPE, 2, DATE_UNIT_WEEK, 0,
     WITH_END_UNTIL_DATE, 168, "Philosophiekreis", "Platon-Straße 1, 79100 Dichter- und Denkerstadt"_w1252,
     "Treffpunkt reihum alternierend_~_~Anmerkung:_~Dies ist ein Beispiel für einen Serientermin mit Enddatum. "
     "Sie müssen die genaue Anzahl von Wiederholungen dafür nicht kennen, sondern geben einfach das Datum des "
     "letzten Teiltermins an."_w1252},
    multiDayRow(3, 1, 5, 0, "Eltern im Kurzurlaub"),
    multiDayRow(6, 1, 4, 1, "Ausstellung in der Stadthalle"),
    birthdayRow(6, 2, 36, "Katja"),
    birthdayRow(5, 1, 68, "Vater"),
    birthdayRow(1, 3, 65, "Mutter"),
    birthdayRow(6, 4, 21, "Matthias"),
    {7, 1, 0, 0, hm(9, 45), noTime, 0, PRESPAN_UNIT_MIN, 1, SERIAL_ETYPE, APP_MTYPE, 1, DATE_UNIT_WEEK, 0,
     WITHOUT_END, 0, "Oma zur Kirche bringen", "Glückseligenkirche, 11111 Heiligenhausen"_w1252,
     "Schwester holt sie dann um 11:00 Uhr wieder ab."},
    {1, 1, 0, 0, hm(8, 0), noTime, 12, PRESPAN_UNIT_HOUR, 3, NORMAL_ETYPE, APP_MTYPE, 1, DATE_UNIT_ONCE, 0,
     WITHOUT_END, 0, "Zahnarzttermin", "Bohrerstraße 13, 44189 Hammerhausen"_w1252,
     "Nicht vergessen Kontrolltermin auszumachen!"},
    {3, -2, 0, 0, hm(19, 0), hm(20, 30), 0, PRESPAN_UNIT_MIN, 0, SERIAL_ETYPE, APP_MTYPE, 1, DATE_UNIT_WEEK, 0,
     WITHOUT_END, 0, "Fußballtraining Jonas"_w1252, "Kickerallee 11, 54398 Eigentor", ""},
    {4, 1, 0, 0, hm(20, 0), noTime, 90, PRESPAN_UNIT_MIN, 2, NORMAL_ETYPE, APP_MTYPE, 1, DATE_UNIT_ONCE, 0,
     WITHOUT_END, 0, "Theater mit Meiers", "Theaterstr. 1, 34685 Vorhangsdorf",
     "Stück: Die goldene Uhr._~Karten können ab 19:00 abgeholt werden._~Ab 18:45 auf dem Weg Meiers mit dem Auto "
     "abholen."_w1252},
    multiDayRow(1, 0, 16, 1, "Trainieren für Bergurlaub"_w1252),
    multiDayRow(4, 2, 4, 3, "Kurzurlaub in den Bergen", "Sonnenscheinstraße 1, 12345 Am Meer"_w1252,
                "25 Std Sonnenschein am Tag garantiert_~_~Anmerkung:_~Dies ist ein hervorgehobenes, mehrtägiges "
                "Event"_w1252),
    multiDayRow(6, 2, 8, 2, "Kinder bei meinen Eltern"),
    multiDayRow(1, 4, 5, 1, "Festwoche Karnickelzüchterverein"_w1252, "",
                "Hasenfuß-Straße 13, 13131 Fellbach"_w1252),
    multiDayRow(5, 3, 17, 0, "Schwiegereltern an Côte d'Azur"_w1252),
    {4, 3, 0, 0, noTime, noTime, 0, PRESPAN_UNIT_MIN, 2, SERIAL_ETYPE, APP_MTYPE, 1, DATE_UNIT_WEEK, 3,
     WITH_END_NUM_TIMES, 0, "Schnuppertraining Fitness-Studio", "Kraftstraße 11, 11111 Powerhausen"_w1252,
     "3 x kostenloses Training, danach Entscheidung fällig._~_~Anmerkung:_~Dies ist ein Beispiel für einen "
     "Serientermin mit einer begrenzten Anzahl von Teilterminen. Wie viele es sind, legen Sie im Eingabedialog im "
     "Reiter \"Serientermin-Einstellungen\" fest."_w1252},
}};

// Ends with the separator that also follows a row's own note text, because the next part of the
// note is appended directly.
constexpr std::string_view birthdayNoteText =
    "Ein Geburtstag ist ein spezieller Serientermin:_~Sie legen einen Geburtstag an, indem Sie im ersten Reiter "
    "(Termin-Einstellungen) des Eingabedialogs die Checkbox \"Event ist ein Geburtstag (automat. "
    "Altersberechnung)\" anwählen._~_~Geburtstage werden mit einer eigenen Farbe (blau) dargestellt, ihre Anzeige "
    "kann getrennt von anderen Arten von Events ein- und ausgeschaltet werden und es findet eine automatische "
    "Altersberechnung für Geburtstage statt, die aus dem Geburtsjahr berechnet wird._~_~Daher ist es wichtig, dass "
    "Sie bei Geburtstagen als Jahreszahl nicht das aktuelle Jahr sondern immer das Geburtsjahr eingeben._~_~Der "
    "Wiederholabstand eines Serientermins vom Typ \"Geburtstag\" beträgt immer 1 Jahr. Geburtstage sind "
    "standardmäßig vom Typ \"ohne Ende\", denn solange ein Mensch lebt, ist sein Todesdatum nicht bekannt._~_~Sie "
    "können aber nach dem Tod eines Ihnen nahestehenden Menschen, dessen Geburtstag Sie zur Erinnerung weiter im "
    "Kalender behalten möchten, im Eingabedialog im Reiter \"Serientermin-Einstellungen\" unter \"Bis Todestag\" "
    "auch das Todesdatum eingeben. In diesem Fall werden die Geburtstage zu Lebzeiten weiter angezeigt, aber nach "
    "dem Todesdatum nicht mehr._~_~Andere Wiederholeinstellungen sind bei Geburtstagen nicht veränderbar._~_~"_w1252;

constexpr std::string_view reminderNoteText =
    "Anmerkung:  Ein * vor dem Betreff in der Terminübersicht zeigt an, dass für den Termin eine Erinnerung "
    "aktiviert ist. In diesem Dialog unterhalb der Erinnerungsvorlaufzeit sowie in den Quickinfos, die durch Halten "
    "der Maus über einen Termin angezeigt werden, wird außerdem nach dem *-Symbol die Uhrzeit angezeigt, zu der die "
    "Erinnerung erscheinen wird._~_~"_w1252;

constexpr std::string_view yearSpanSubject = "Jahresübergreifendes Event"_w1252;
constexpr std::string_view yearSpanNoteText =
    "Dies ist ein langes, jahresübergreifendes Event. Pfeile am Jahresende des aktuellen und am Jahresanfang des "
    "folgenden Jahres weisen optisch darauf hin, dass die Dauer dieses Events die Jahresgrenze "
    "überschreitet._~_~Bei jahresübergreifenden Events besonders hilfreich: Wenn Sie die Maus in der Hauptansicht "
    "über den Betreff-Text halten, so wird Ihnen in den Quickinfos das in der aktuellen Jahresansicht nicht "
    "sichtbare Enddatum bzw. Startdatum angezeigt, das sich ja jeweils im folgenden bzw. vorhergehenden Jahr "
    "befindet._~_~"_w1252;

// Days on which nobody books a dentist: New Year, Epiphany, Labour Day, German Unity Day, All
// Saints' Day and the days around Christmas and New Year's Eve.
bool isFixedDayOff(const CDate& i_date)
{
    struct DayMonth {
        int day;
        int month;
    };
    // Day first, then month: {6, 1} is 6 January and {3, 10} is 3 October. Holidays that move with
    // Easter are not covered.
    constexpr std::array<DayMonth, 9> daysOff{{{1, 1}, {6, 1}, {1, 5}, {3, 10}, {1, 11}, {24, 12}, {25, 12},
                                               {26, 12}, {31, 12}}};
    for (const DayMonth& dayOff : daysOff) {
        if (i_date.getDay() == dayOff.day && i_date.getMonth() == dayOff.month)
            return true;
    }
    return false;
}

// The present local minute in UTC, the creation and change moment of a new record.
QorDateTime nowUtcToTheMinute()
{
    QorDateTime now;
    now.setToNow();
    now.seconds = 0;
    now.toUtcByRegionRule();
    return now;
}

// A default record in o_event; a working-copy mark must not make it take the temporary's
// definition.
void resetToDefault(Event& o_event)
{
    // Has to come before the assignment, because that is where the mark would take effect.
    o_event.clearElemCopyMark();
    o_event = Event();
}

void markAsDemoEvent(Event& io_event)
{
    // The new uid must exist first, since extUid is built from it. The marker goes at the very
    // end, the only place where isDemoEvent looks.
    io_event.makeUniqueUid();
    io_event.extUid = io_event.uid + std::string(demoEventMarkerStr);
}

}  // namespace

bool Event::isDemoEvent() const
{
    // A demo event's id ends with the marker; the marker earlier in the id changes nothing.
    return extUid.ends_with(demoEventMarkerStr);
}

void fillSampleEvents(Event& o_event, int i_row)
{
    resetToDefault(o_event);
    // An index outside the table leaves a plain default event, without a marker, so isDemoEvent
    // does not vouch for a filled record here.
    if (i_row < 0 || i_row >= numSampleEvents)
        return;
    const SampleRow& row = sampleRows[static_cast<std::size_t>(i_row)];

    CDate start;
    start.setToday();
    // Goes to the row's weekday in the current week, then on by whole weeks. On a Thursday,
    // weekday 2 with -3 weeks gives 2 - 4 - 21 = -23 days, the Tuesday three weeks before this
    // week's.
    start.addDays(row.weekday - start.getWeekday() + 7 * row.weeks);
    // The years are taken off after the days, so the birthday's day and month fall near today in
    // the current year. The weekday of the row therefore holds for this year and not for the birth
    // year.
    if (row.yearsBack != 0) {
        start.addYears(-row.yearsBack);
        // A birthday on 29 February lands on the 28th in a year that lacks it.
        if (start.getDay() > start.getNumDaysInMonth())
            start.set(start.getNumDaysInMonth(), start.getMonth(), start.getYear());
    }
    // Found by its subject, so renaming that row switches the shift off. The loop tests each new
    // day again: from Monday 25 December it passes the 26th and stops on Wednesday the 27th.
    if (std::string_view(row.subject).find("Zahnarzt") != std::string_view::npos) {
        while (start.isWeekendDay() || isFixedDayOff(start))
            start.addDays(1);
    }

    // All three dates start out equal and are set only now, after the shifts above; the end date
    // and the until date are counted from here.
    o_event.startDate = start;
    o_event.serStartDate = start;
    o_event.endDate = start;
    // The first day is part of the length: 5 days from a Wednesday end 4 days later, on Sunday.
    // Rows with 0 days keep the end date equal to the start.
    if (row.days > 1) {
        o_event.endDate.addDays(row.days - 1);
        o_event.hasEnd = true;
    }
    o_event.hasTime = row.startMinutes >= 0 && row.startMinutes < minutesPerDay;
    if (o_event.hasTime)
        o_event.startTime = QorTime(row.startMinutes);
    if (row.endMinutes >= 0 && row.endMinutes < minutesPerDay) {
        o_event.endTime = QorTime(row.endMinutes);
        o_event.hasEnd = true;
    } else {
        // Without an end time the end equals the start time. hasEnd is not touched, so a multi-day
        // event keeps the end set above.
        o_event.endTime = o_event.startTime;
    }
    // A lead time of 0 stands for no reminder at all, so a row cannot ask for one at the very
    // start of its event.
    if (row.leadTime > 0) {
        o_event.doShowAlarm = true;
        o_event.alarmPrespan = row.leadTime;
        o_event.prespanUnit = row.leadUnit;
    }

    o_event.evType = row.evType;
    o_event.mainType = row.mainType;
    o_event.serAppType = row.evType == SERIAL_ETYPE ? SER_APP_DEF : NO_SER_APP;
    const bool isBirthday = row.mainType == BIRTH_MTYPE;
    // Needs the dates and hasTime set above. A row without times becomes all-day only if it is a
    // birthday or spans several days.
    o_event.isAllDay = isBirthday || (!o_event.hasTime && o_event.recSpansSeveralDays());
    o_event.interval = row.interval;
    o_event.ivalUnit = row.ivalUnit;
    o_event.times = row.times;
    o_event.repType = row.repType;
    // Counted from the first occurrence: 168 days in a two-week series are 168 / 14 = 12 steps, so
    // the until date falls exactly on an occurrence.
    if (row.repType == WITH_END_UNTIL_DATE) {
        o_event.untilDate = o_event.serStartDate;
        o_event.untilDate.addDays(row.untilDays);
    }
    o_event.style = row.style;

    o_event.createdDT = nowUtcToTheMinute();
    o_event.lastModDT = o_event.createdDT;

    o_event.text = escapeDoubleQuotes(row.subject);
    o_event.location = escapeDoubleQuotes(row.location);
    // Joined in a fixed order: the row's own text, the birthday text, the reminder text, and the
    // removal hint that each note ends with. The separator is added only after a text, so that a
    // note never begins with one.
    std::string note(row.noteStart);
    if (!note.empty())
        note += "_~_~";
    if (isBirthday)
        note += birthdayNoteText;
    if (row.leadTime > 0)
        note += reminderNoteText;
    note += demoEventsRemoveHintStr;
    // Escaped once, after joining, because the parts contain plain double quotes; escaping a part
    // earlier would treat its quotes twice.
    o_event.note = escapeDoubleQuotes(note);

    markAsDemoEvent(o_event);
}

// Sets only what differs from a default record, so times, reminder and repetition keep the values
// that resetToDefault leaves.
void addYearSpanSampleEvent(Event& o_event)
{
    resetToDefault(o_event);
    o_event.createdDT = nowUtcToTheMinute();
    o_event.lastModDT = o_event.createdDT;

    CDate today;
    today.setToday();
    // Runs from 15 December of this year to 15 January of the next, so it crosses the year's end
    // whatever day it is created on. CDate takes day, month, year.
    o_event.startDate = CDate(15, 12, today.getYear());
    o_event.serStartDate = o_event.startDate;
    o_event.endDate = CDate(15, 1, today.getYear() + 1);
    o_event.hasEnd = true;
    o_event.mainType = APP_MTYPE;
    o_event.evType = NORMAL_ETYPE;
    o_event.serAppType = NO_SER_APP;
    o_event.text = escapeDoubleQuotes(yearSpanSubject);
    o_event.note = escapeDoubleQuotes(std::string(yearSpanNoteText) + std::string(demoEventsRemoveHintStr));
    markAsDemoEvent(o_event);
}
