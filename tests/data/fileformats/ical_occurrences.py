"""Prints the occurrences of every VEVENT of an iCalendar file as python3-icalendar reads it and
dateutil's rrule expands its RRULE, one line per occurrence: SUMMARY, a blank and the start as
YYYYMMDDTHHMM in the process's local zone (the TZ variable); a floating or all-day start as it
stands. Arguments: the file, the first and the last day (YYYYMMDD) of the occurrences,
optionally "blocks": every TZID is then read by the file's own VTIMEZONE block (icalendar's
to_tz), also where the name is one that pytz knows, which icalendar would otherwise take; or
"zoneinfo": every TZID that names a zone of the system is read by Python's zoneinfo, which follows
the zone's rule past 2037, where pytz keeps the offset of its last listed change ("pytz" keeps the
default); and optionally "ends": a timed start is then followed by "-" and its end, as long after
it in real time as DTEND after DTSTART or the DURATION (RFC 5545), without an end at the start."""

import datetime
import os
import sys
from zoneinfo import ZoneInfo

import icalendar
import pytz
from dateutil.rrule import rrulestr


def localize(zone, wall):
    """A wall-clock time in the zone: pytz zones (icalendar's) take localize, others the tzinfo.
    As RFC 5545 and zoneinfo's fold 0 have it, a repeated reading names its first pass and a
    skipped one takes the offset before the jump."""
    if hasattr(zone, "localize"):
        try:
            return zone.localize(wall, is_dst=None)
        except pytz.exceptions.AmbiguousTimeError:
            return zone.localize(wall, is_dst=True)
        except pytz.exceptions.NonExistentTimeError:
            return zone.localize(wall)
    return wall.replace(tzinfo=zone)


def system_zone(event):
    """The zoneinfo zone that the start's TZID names, else None."""
    try:
        return ZoneInfo(str(event.get("DTSTART").params.get("TZID")))
    except (ValueError, KeyError, OSError):
        return None


def occurrences(event, begin, end, blocks, zones):
    start = event.get("DTSTART").dt
    if not isinstance(start, datetime.datetime):
        start = datetime.datetime(start.year, start.month, start.day)
    zone = start.tzinfo
    tzid = event.get("DTSTART").params.get("TZID")
    if blocks is not None and tzid is not None:
        zone = blocks[str(tzid)]
    elif blocks is None and zones == "zoneinfo" and system_zone(event):
        zone = system_zone(event)
    wall = start.replace(tzinfo=None)
    rule = event.get("RRULE")
    until_in_utc = rule is not None and any(
        part.startswith("UNTIL=") and part.endswith("Z") for part in rule.to_ical().decode("utf-8").split(";"))
    # A file read by its own blocks keeps them also for an UNTIL in UTC.
    named = system_zone(event) if zone and blocks is None else None
    if rule is None:
        walls = [wall]
    elif until_in_utc and named:
        # Moments in the zone, so that an UNTIL in UTC ends the series at its moment: in the hour
        # repeated in autumn an occurrence is the first of the two moments (RFC 5545, fold=0).
        aware = rrulestr(rule.to_ical().decode("utf-8"), dtstart=wall.replace(tzinfo=named))
        return aware.between((begin - datetime.timedelta(days=2)).replace(tzinfo=named),
                             (end + datetime.timedelta(days=2)).replace(tzinfo=named), inc=True)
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


def duration_of(event):
    """The real time from an occurrence's start to its end: DTEND less DTSTART by way of UTC (Python
    subtracts the wall-clock times of two moments of one zone), or the DURATION; none without."""
    start = event.get("DTSTART").dt
    if event.get("DTEND") is not None:
        end = event.get("DTEND").dt
        if isinstance(start, datetime.datetime) and start.tzinfo is not None:
            return end.astimezone(datetime.timezone.utc) - start.astimezone(datetime.timezone.utc)
        return end - start
    if event.get("DURATION") is not None:
        return event.get("DURATION").dt
    return datetime.timedelta(0)


def main(path, first, last, zones="pytz", ends=""):
    local_zone = ZoneInfo(os.environ["TZ"])
    with open(path, "rb") as source:
        calendar = icalendar.Calendar.from_ical(source.read())
    blocks = None
    if zones == "blocks":
        blocks = {str(block["TZID"]): block.to_tz() for block in calendar.walk("VTIMEZONE")}
    begin = datetime.datetime.strptime(first, "%Y%m%d")
    end = datetime.datetime.strptime(last, "%Y%m%d") + datetime.timedelta(days=1)
    for event in calendar.walk("VEVENT"):
        for moment in occurrences(event, begin, end, blocks, zones):
            # By way of UTC: Python keeps the wall-clock time when the zone is the local one, also
            # a time the clock skips.
            utc = moment.astimezone(datetime.timezone.utc) if moment.tzinfo else None
            shown = utc.astimezone(local_zone).replace(tzinfo=None) if utc else moment
            if not begin <= shown < end:
                continue
            line = str(event.get("SUMMARY")) + " " + shown.strftime("%Y%m%dT%H%M")
            if ends == "ends" and utc:
                shown_end = (utc + duration_of(event)).astimezone(local_zone).replace(tzinfo=None)
                line += "-" + shown_end.strftime("%Y%m%dT%H%M")
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:6]))
