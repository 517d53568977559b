"""Prints the real span of every VEVENT of an iCalendar file as python3-icalendar reads it, one
line each: start and end in UTC as YYYYMMDDTHHMMSSZ, then the SUMMARY. An end given as DURATION
counts as RFC 5545 has it: weeks and days on the clock of the start's zone, hours, minutes and
seconds in real time. A clock reading is taken by its zone's name in the system's zone data, a
repeated one as its first pass, a skipped one with the offset before the gap; a floating time
in the process's zone (the TZ variable). Argument: the file."""

import datetime
import os
import sys
from zoneinfo import ZoneInfo

import icalendar

UTC = datetime.timezone.utc


def zone_of(value):
    """The zone of a date-time by name: icalendar's pytz zones carry it as .zone."""
    if value.tzinfo is None:
        return ZoneInfo(os.environ["TZ"])
    return ZoneInfo(getattr(value.tzinfo, "zone", None) or str(value.tzinfo))


def moment(clock, zone):
    return clock.replace(tzinfo=zone, fold=0).astimezone(UTC)


def span(event):
    start = event.get("DTSTART").dt
    zone = zone_of(start)
    clock = start.replace(tzinfo=None)
    begin = moment(clock, zone)
    if event.get("DTEND") is not None:
        end_value = event.get("DTEND").dt
        return begin, moment(end_value.replace(tzinfo=None), zone_of(end_value))
    if event.get("DURATION") is not None:
        length = event.get("DURATION").dt
        days_later = moment(clock + datetime.timedelta(days=length.days), zone)
        return begin, days_later + datetime.timedelta(seconds=length.seconds)
    return begin, begin


def main(path):
    with open(path, "rb") as source:
        calendar = icalendar.Calendar.from_ical(source.read())
    for event in calendar.walk("VEVENT"):
        begin, end = span(event)
        print(begin.strftime("%Y%m%dT%H%M%SZ"), end.strftime("%Y%m%dT%H%M%SZ"), str(event.get("SUMMARY", "")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
