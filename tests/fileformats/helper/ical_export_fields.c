/* Reads an iCalendar file with libical and prints, one JSON array per VEVENT, its DTSTART, DTEND,
 * SUMMARY, RRULE and VALARM TRIGGERs in the normal form of tests/data/fileformats/
 * ical_export_fields.py. The calendar must pass icalrestriction_check, and no component may carry
 * an X-LIC-ERROR property but libical's note on an empty value; otherwise the errors are printed and the status is 1. */

#include "ical_file_arg.h"

#include <string.h>

/* Walks the component tree depth first, printing each error that counts under the kind of the
   component holding it, and returns their number for this component and all below it. */
static int countErrors(icalcomponent* component)
{
    int errors = 0;
    for (icalproperty* error = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY); error != NULL;
         error = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
        /* An empty text value is valid iCalendar; libical only notes that it leaves the property out. */
        if (strncmp(icalproperty_get_xlicerror(error), "No value for ", 13) == 0)
            continue;
        printf("ERROR %s: %s\n", icalcomponent_kind_to_string(icalcomponent_isa(component)),
               icalproperty_get_xlicerror(error));
        ++errors;
    }
    /* libical keeps the place of a running iteration inside the component walked. The recursion
       moves only the iterator of inner, so this loop goes on where it stood. */
    for (icalcomponent* inner = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); inner != NULL;
         inner = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        errors += countErrors(inner);
    return errors;
}

/* Prints text as one array element together with its separator, so the caller adds only the
   brackets. Bytes without an escape here go out unchanged, which leaves UTF-8 as it is. */
static void printJsonString(const char* text, int last)
{
    putchar('"');
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '"' || *c == '\\')
            printf("\\%c", *c);
        else if (*c == '\n')
            printf("\\n");
        else if (*c == '\r')
            printf("\\r");
        else if (*c == '\t')
            printf("\\t");
        else
            putchar(*c);
    }
    printf(last ? "\"" : "\", ");
}

/* Gives an empty string for a null time, 20240305 for a date, 20240305T093000 for a floating time
   and UTC for the rest: 09:30 in Berlin on that day, one hour ahead, becomes 20240305T083000Z. */
static void formatMoment(struct icaltimetype time, char* out, size_t size)
{
    out[0] = '\0';
    if (icaltime_is_null_time(time))
        return;
    /* Dates go first: they would otherwise be written with a time of day they do not have. */
    if (time.is_date) {
        snprintf(out, size, "%04d%02d%02d", time.year, time.month, time.day);
        return;
    }
    /* A floating time names no instant to convert, so it keeps its clock digits and the missing Z
       marks it. */
    const int floating = time.zone == NULL && !icaltime_is_utc(time);
    if (!floating)
        time = icaltime_convert_to_zone(time, icaltimezone_get_utc_timezone());
    snprintf(out, size, "%04d%02d%02dT%02d%02d%02d%s", time.year, time.month, time.day, time.hour, time.minute,
             time.second, floating ? "" : "Z");
}

/* qsort hands over pointers to the array's elements, which are char pointers themselves, hence the
   extra dereference. */
static int compareParts(const void* a, const void* b)
{
    return strcmp(*(const char* const*)a, *(const char* const*)b);
}

/* The RRULE as written, its parts sorted and INTERVAL=1 left out. */
static void formatRrule(icalcomponent* event, char* out, size_t size)
{
    out[0] = '\0';
    icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (rrule == NULL)
        return;
    /* strtok writes into the string it splits, so it gets a copy. The parts array points into this
       copy. */
    char text[1024];
    snprintf(text, sizeof text, "%s", icalproperty_get_value_as_string(rrule));
    const char* parts[32];
    int count = 0;
    /* FREQ=WEEKLY;INTERVAL=1;BYDAY=MO ends as BYDAY=MO;FREQ=WEEKLY, so the order a writer chose
       makes no difference. */
    for (char* part = strtok(text, ";"); part != NULL && count < 32; part = strtok(NULL, ";"))
        if (strcmp(part, "INTERVAL=1") != 0)
            parts[count++] = part;
    qsort(parts, (size_t)count, sizeof parts[0], compareParts);
    for (int i = 0; i < count; ++i) {
        strncat(out, parts[i], size - strlen(out) - 1);
        if (i + 1 < count)
            strncat(out, ";", size - strlen(out) - 1);
    }
}

/* Joins the alarms' offsets in seconds in the order of the file: triggers of -PT15M and -P1D give
   -900,-86400. An alarm without a TRIGGER adds nothing. */
static void formatTriggers(icalcomponent* event, char* out, size_t size)
{
    out[0] = '\0';
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm != NULL;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (trigger == NULL)
            continue;
        char seconds[32];
        snprintf(seconds, sizeof seconds, "%s%d", out[0] != '\0' ? "," : "",
                 icaldurationtype_as_int(icalproperty_get_trigger(trigger).duration));
        strncat(out, seconds, size - strlen(out) - 1);
    }
}

int main(int argc, char** argv)
{
    int status = 0;
    icalcomponent* calendar = parseCalendarArg(argc, argv, &status);
    if (calendar == NULL)
        return status;
    /* icalrestriction_check notes what it finds as X-LIC-ERROR properties in the components, so it
       has to run before countErrors for these to be printed. */
    const int restrictionsMet = icalrestriction_check(calendar);
    const int errors = countErrors(calendar);
    if (!restrictionsMet || errors > 0) {
        printf("ERROR restrictions %s, %d errors\n", restrictionsMet ? "met" : "not met", errors);
        icalcomponent_free(calendar);
        return 1;
    }
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event != NULL;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        char start[32];
        char end[32];
        char rrule[1024];
        char triggers[256];
        formatMoment(icalcomponent_get_dtstart(event), start, sizeof start);
        formatMoment(icalcomponent_get_dtend(event), end, sizeof end);
        formatRrule(event, rrule, sizeof rrule);
        formatTriggers(event, triggers, sizeof triggers);
        const char* summary = icalcomponent_get_summary(event);
        printf("[");
        printJsonString(start, 0);
        printJsonString(end, 0);
        printJsonString(summary != NULL ? summary : "", 0);
        printJsonString(rrule, 0);
        printJsonString(triggers, 1);
        printf("]\n");
    }
    icalcomponent_free(calendar);
    return 0;
}
