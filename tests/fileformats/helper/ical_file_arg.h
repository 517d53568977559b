#pragma once

/* The one argument of a libical judge: the iCalendar file it reads, parsed whole. */

#include <libical/ical.h>

#include <stdio.h>
#include <stdlib.h>

static char* readWholeFile(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (file == NULL)
        return NULL;
    size_t size = 0;
    size_t capacity = 1 << 16;
    char* text = malloc(capacity + 1);
    size_t n;
    while (text != NULL && (n = fread(text + size, 1, capacity - size, file)) > 0) {
        size += n;
        if (size == capacity) {
            capacity *= 2;
            char* larger = realloc(text, capacity + 1);
            if (larger == NULL)
                free(text);
            text = larger;
        }
    }
    fclose(file);
    if (text != NULL)
        text[size] = '\0';
    return text;
}

/* The calendar of the file named by the only argument; NULL with *o_status set (2 for a wrong call
 * or an unreadable file, 1 with a line saying so for a file libical cannot parse). */
static icalcomponent* parseCalendarArg(int argc, char** argv, int* o_status)
{
    *o_status = 2;
    if (argc != 2)
        return NULL;
    char* text = readWholeFile(argv[1]);
    if (text == NULL)
        return NULL;
    icalcomponent* calendar = icalparser_parse_string(text);
    free(text);
    if (calendar == NULL) {
        printf("ERROR not parsed\n");
        *o_status = 1;
    }
    return calendar;
}
