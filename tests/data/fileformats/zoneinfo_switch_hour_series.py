"""Daily series that start at the clock readings around each change of a zone's offset from 2005 to 2040,
with their occurrences by Python's zoneinfo, for the iCal zone series test.

The arguments are tz zone names. For every change of a zone that puts its clock forward, two starts are
printed: half way through the readings the change skips, and half way through the first stretch of the
same length after them (the hour after a spring switch). For a change that puts it back, the start half
way through the readings it repeats (their first pass). One line each: the zone, the kind of start
("skipped", "after" or "repeated"), the start as
YYYYMMDDTHHMM (the wall-clock time the file names), the clock reading of the moment it names in its zone,
and the first three occurrences of a daily series from it in the process's local zone (the TZ variable),
separated by tabs. A reading the zone skips takes the offset before the gap, a repeated one its first pass
(fold=0, RFC 5545 3.3.5); each later occurrence keeps the wall-clock time the file names. Starts whose
occurrences the local clock shows twice or skips are left out.
"""

import os
import sys
from datetime import timedelta, timezone
from zoneinfo import ZoneInfo

from zoneinfo_changes import offset_changes

FIRST_YEAR = 2005
LAST_YEAR = 2040
OCCURRENCES = 3


def starts(zone):
    walls = []
    for moment, before, after in offset_changes(zone, FIRST_YEAR, LAST_YEAR, timedelta(days=1)):
        wall_before = (moment + before).replace(tzinfo=None)
        jump = after - before
        if jump > timedelta(0):
            walls += [("skipped", wall_before + jump / 2), ("after", wall_before + jump + jump / 2)]
        else:
            walls.append(("repeated", wall_before + jump / 2))
    return [(kind, wall.replace(second=0, microsecond=0)) for kind, wall in walls]


def is_clear(local):
    """Whether the local clock shows the moment once."""
    naive = local.replace(tzinfo=None)
    zone = local.tzinfo
    first = naive.replace(tzinfo=zone, fold=0)
    second = naive.replace(tzinfo=zone, fold=1)
    return first.utcoffset() == second.utcoffset() and first.astimezone(timezone.utc).astimezone(zone) == local


local_zone = ZoneInfo(os.environ["TZ"])
for name in sys.argv[1:]:
    zone = ZoneInfo(name)
    for kind, wall in starts(zone):
        reading = wall.replace(tzinfo=zone).astimezone(timezone.utc).astimezone(zone)
        locals_ = [(wall + timedelta(days=day)).replace(tzinfo=zone).astimezone(local_zone)
                   for day in range(OCCURRENCES)]
        if all(is_clear(local) for local in locals_):
            print("\t".join([name, kind, wall.strftime("%Y%m%dT%H%M"), reading.strftime("%Y%m%dT%H%M")] +
                            [local.strftime("%Y%m%dT%H%M") for local in locals_]))
