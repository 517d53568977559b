"""Prints the start of every VEVENT of an iCalendar file in UTC, as Python's zoneinfo reads the zone its
TZID names (not the file's VTIMEZONE blocks), in the form of the libical helper ical_real_spans: the start
as YYYYMMDDTHHMMSSZ twice (an event without an end), then the SUMMARY. A reading the zone skips takes the
offset before the gap, a repeated one its first pass (fold=0, RFC 5545 3.3.5). Argument: the file."""

import sys
from datetime import timezone
from zoneinfo import ZoneInfo

import icalendar


def main(path):
    with open(path, "rb") as source:
        calendar = icalendar.Calendar.from_ical(source.read())
    for event in calendar.walk("VEVENT"):
        start = event.get("DTSTART")
        wall = start.dt.replace(tzinfo=None)
        moment = wall.replace(tzinfo=ZoneInfo(str(start.params["TZID"]))).astimezone(timezone.utc)
        stamp = moment.strftime("%Y%m%dT%H%M%SZ")
        print(stamp + " " + stamp + " " + str(event.get("SUMMARY")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
