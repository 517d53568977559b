/* Reads an iCalendar file with libical and prints the real span of every VEVENT, one line each:
 * start and end in UTC as YYYYMMDDTHHMMSSZ, then the SUMMARY. An end given as DURATION counts as
 * RFC 5545 has it: weeks and days on the clock of the start's zone, hours, minutes and seconds in
 * real time. A floating time is taken in the process's zone (the TZ variable). A file libical
 * cannot parse gives status 1. */

#include <libical/ical.h>

#include <stdio.h>
#include <stdlib.h>

static char* readFile(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (file == NULL)
        return NULL;
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* text = size >= 0 ? malloc((size_t)size + 1) : NULL;
    if (text != NULL) {
        const size_t read = fread(text, 1, (size_t)size, file);
        text[read] = '\0';
    }
    fclose(file);
    return text;
}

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
    if (argc != 2)
        return 2;
    char* text = readFile(argv[1]);
    if (text == NULL)
        return 2;
    icalcomponent* calendar = icalparser_parse_string(text);
    free(text);
    if (calendar == NULL) {
        printf("ERROR not parsed\n");
        return 1;
    }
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
