/* Reads an iCalendar file with libical and prints the real span of every VEVENT, one line each:
 * start and end in UTC as YYYYMMDDTHHMMSSZ, then the SUMMARY. An end given as DURATION counts as
 * RFC 5545 has it: weeks and days on the clock of the start's zone, hours, minutes and seconds in
 * real time. A floating time is taken in the process's zone (the TZ variable). A file libical
 * cannot parse gives status 1. */

#include "ical_file_arg.h"

static struct icaltimetype inItsZone(struct icaltimetype time)
{
    if (time.zone == NULL && !icaltime_is_utc(time)) {
        const char* local = getenv("TZ");
        time = icaltime_set_timezone(&time, icaltimezone_get_builtin_timezone(local != NULL ? local : "UTC"));
    }
    return time;
}

static struct icaltimetype inUtc(struct icaltimetype time)
{
    return icaltime_convert_to_zone(inItsZone(time), icaltimezone_get_utc_timezone());
}

static void printMoment(struct icaltimetype time)
{
    printf("%04d%02d%02dT%02d%02d%02dZ", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

int main(int argc, char** argv)
{
    int status = 0;
    icalcomponent* calendar = parseCalendarArg(argc, argv, &status);
    if (calendar == NULL)
        return status;
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event != NULL;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        const struct icaltimetype start = inItsZone(icalcomponent_get_dtstart(event));
        struct icaltimetype end = start;
        icalproperty* dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
        icalproperty* duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
        if (dtend != NULL) {
            end = inUtc(icalcomponent_get_dtend(event));
        } else if (duration != NULL) {
            const struct icaldurationtype length = icalproperty_get_duration(duration);
            struct icaltimetype clock = start;
            icaltime_adjust(&clock, 7 * (int)length.weeks + (int)length.days, 0, 0, 0);
            end = inUtc(clock);
            icaltime_adjust(&end, 0, (int)length.hours, (int)length.minutes, (int)length.seconds);
        } else {
            end = inUtc(start);
        }
        printMoment(inUtc(start));
        putchar(' ');
        printMoment(end);
        const char* summary = icalcomponent_get_summary(event);
        printf(" %s\n", summary != NULL ? summary : "");
    }
    icalcomponent_free(calendar);
    return 0;
}
