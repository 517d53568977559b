"""Every zone name of the system's zone data, with the local times of a weekly series by Python's zoneinfo.

The series starts on Wednesday 6 January 2027 at 12:00 on the zone's clock and repeats on that clock 52 times
(RFC 5545); a time the zone skips takes the offset before the gap, a repeated one its first pass (fold=0). The
arguments are WINDOWS_NAME=TZ_NAME pairs: zone names of another table read as that tz zone. One line per name and
occurrence: NAME and the occurrence in the process's local zone (the TZ variable) as YYYYMMDDTHHMM, separated by
a tab.
"""

import os
import sys
from datetime import datetime, timedelta
from zoneinfo import ZoneInfo, available_timezones

FIRST = datetime(2027, 1, 6, 12)
COUNT = 52

local_zone = ZoneInfo(os.environ["TZ"])
names = {name: name for name in available_timezones()}
for argument in sys.argv[1:]:
    other_name, tz_name = argument.split("=", 1)
    names[other_name] = tz_name
for name, tz_name in sorted(names.items()):
    zone = ZoneInfo(tz_name)
    for week in range(COUNT):
        wall = (FIRST + timedelta(weeks=week)).replace(tzinfo=zone)
        print(name + "\t" + wall.astimezone(local_zone).strftime("%Y%m%dT%H%M"))
