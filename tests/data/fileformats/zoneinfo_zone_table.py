"""Every zone name of the system's zone data, with local times by Python's zoneinfo, for the iCal zone table test.

The arguments are WINDOWS_NAME=TZ_NAME pairs: zone names of another table read as that tz zone. For every
name of zoneinfo.available_timezones() and of the arguments, one line per wall-clock time of the zone is
printed: NAME, the time as YYYYMMDDTHHMM, that moment in the process's local zone (the TZ variable) as
YYYYMMDDTHHMM, 1 when the local clock shows that reading twice (its repeated autumn hour), else 0, and the
zone's clock reading of that moment as YYYYMMDDTHHMM (the time after the jump for a time it skips),
separated by tabs. A time the zone skips takes the offset before the gap, a repeated one its first pass
(fold=0, RFC 5545 3.3.5).

The times: noon on 15 January and 15 July 2027, and each quarter hour from half an hour before to half an
hour after the readings that every change of the zone's offset in 2027 skips or repeats; a zone without
changes takes 02:00 to 03:00 of the European and the US nights of 2027 instead.
"""

import os
import sys
from datetime import datetime, timedelta
from zoneinfo import ZoneInfo, available_timezones

from zoneinfo_changes import offset_changes

YEAR = 2027
QUARTER = timedelta(minutes=15)
MARGIN = timedelta(minutes=30)
HOUR = timedelta(hours=1)
SWITCH_NIGHTS = [(3, 14), (3, 28), (10, 31), (11, 7)]


def changes(zone):
    """The changes of the zone's offset in the year: changes lie weeks apart."""
    return offset_changes(zone, YEAR, YEAR, timedelta(days=7))


def quarter_hours(first, last):
    """The wall-clock quarter hours from first to last, naive datetimes."""
    start = first.replace(minute=first.minute - first.minute % 15, second=0, microsecond=0)
    times = []
    while start <= last:
        times.append(start)
        start += QUARTER
    return times


def wall_times(zone):
    times = [datetime(YEAR, 1, 15, 12), datetime(YEAR, 7, 15, 12)]
    zone_changes = changes(zone)
    for moment, before, after in zone_changes:
        wall_before = (moment + before).replace(tzinfo=None)
        wall_after = (moment + after).replace(tzinfo=None)
        times += quarter_hours(min(wall_before, wall_after) - MARGIN, max(wall_before, wall_after) + MARGIN)
    if not zone_changes:
        for month, day in SWITCH_NIGHTS:
            switch_hour = datetime(YEAR, month, day, 2)
            times += quarter_hours(switch_hour, switch_hour + HOUR)
    return sorted(set(times))


def is_repeated(local):
    return local.replace(fold=0).utcoffset() != local.replace(fold=1).utcoffset()


local_zone = ZoneInfo(os.environ["TZ"])
names = {name: name for name in available_timezones()}
for argument in sys.argv[1:]:
    other_name, tz_name = argument.split("=", 1)
    names[other_name] = tz_name
times_of_zone = {}
for name, tz_name in sorted(names.items()):
    zone = ZoneInfo(tz_name)
    if tz_name not in times_of_zone:
        times_of_zone[tz_name] = wall_times(zone)
    for wall in times_of_zone[tz_name]:
        local = wall.replace(tzinfo=zone).astimezone(local_zone)
        reading = local.astimezone(zone)
        print("\t".join([name, wall.strftime("%Y%m%dT%H%M"), local.strftime("%Y%m%dT%H%M"),
                         "1" if is_repeated(local) else "0", reading.strftime("%Y%m%dT%H%M")]))
