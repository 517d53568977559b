"""Prints the occurrences of every VEVENT of an iCalendar file as python3-icalendar reads it and
dateutil's rrule expands its RRULE, one line per occurrence: SUMMARY, a blank and the start as
YYYYMMDDTHHMM in the process's local zone (the TZ variable); a floating or all-day start as it
stands. Arguments: the file, the first and the last day (YYYYMMDD) of the occurrences, and
optionally "blocks": every TZID is then read by the file's own VTIMEZONE block (icalendar's
to_tz), also where the name is one that pytz knows, which icalendar would otherwise take."""

import datetime
import os
import sys
from zoneinfo import ZoneInfo

import icalendar
from dateutil.rrule import rrulestr


def localize(zone, wall):
    """A wall-clock time in the zone: pytz zones (icalendar's) take localize, others the tzinfo.
    As RFC 5545 and zoneinfo's fold 0 have it, a repeated reading names its first pass and a
    skipped one takes the offset before the jump."""
    if hasattr(zone, "localize"):
        try:
            return zone.localize(wall, is_dst=None)
        except Exception as error:  # pytz's AmbiguousTimeError or NonExistentTimeError
            return zone.localize(wall, is_dst=type(error).__name__ == "AmbiguousTimeError")
    return wall.replace(tzinfo=zone)


def occurrences(event, begin, end, blocks):
    start = event.get("DTSTART").dt
    if not isinstance(start, datetime.datetime):
        start = datetime.datetime(start.year, start.month, start.day)
    zone = start.tzinfo
    tzid = event.get("DTSTART").params.get("TZID")
    if blocks is not None and tzid is not None:
        zone = blocks[str(tzid)]
    wall = start.replace(tzinfo=None)
    rule = event.get("RRULE")
    if rule is None:
        walls = [wall]
    else:
        # The rule runs on wall-clock times, so that a zone's switches move no occurrence; an
        # UNTIL in UTC becomes the wall-clock time it stands for.
        parts = []
        for part in rule.to_ical().decode("utf-8").split(";"):
            if part.startswith("UNTIL=") and part.endswith("Z"):
                until = datetime.datetime.strptime(part[6:], "%Y%m%dT%H%M%SZ").replace(tzinfo=datetime.timezone.utc)
                part = "UNTIL=" + (until.astimezone(zone) if zone else until).strftime("%Y%m%dT%H%M%S")
            parts.append(part)
        walls = rrulestr(";".join(parts), dtstart=wall).between(begin - datetime.timedelta(days=2),
                                                                  end + datetime.timedelta(days=2), inc=True)
    return [localize(zone, moment) if zone else moment for moment in walls]


def main(path, first, last, zones="pytz"):
    local_zone = ZoneInfo(os.environ["TZ"])
    with open(path, "rb") as source:
        calendar = icalendar.Calendar.from_ical(source.read())
    blocks = None
    if zones == "blocks":
        blocks = {str(block["TZID"]): block.to_tz() for block in calendar.walk("VTIMEZONE")}
    begin = datetime.datetime.strptime(first, "%Y%m%d")
    end = datetime.datetime.strptime(last, "%Y%m%d") + datetime.timedelta(days=1)
    for event in calendar.walk("VEVENT"):
        for moment in occurrences(event, begin, end, blocks):
            shown = moment.astimezone(local_zone).replace(tzinfo=None) if moment.tzinfo else moment
            if begin <= shown < end:
                print(str(event.get("SUMMARY")) + " " + shown.strftime("%Y%m%dT%H%M"))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
