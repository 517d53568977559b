"""Local times by Python's zoneinfo, for the iCal zone tests.

Each argument is ZONE,YYYYMMDDTHHMM: a wall-clock time in the tz zone ZONE. For every argument one
line is printed: that moment in the process's local zone (the TZ variable) as YYYYMMDDTHHMM.
"""

import os
import sys
from datetime import datetime
from zoneinfo import ZoneInfo

local_zone = ZoneInfo(os.environ["TZ"])
for argument in sys.argv[1:]:
    zone, wall = argument.split(",")
    moment = datetime.strptime(wall, "%Y%m%dT%H%M").replace(tzinfo=ZoneInfo(zone))
    print(moment.astimezone(local_zone).strftime("%Y%m%dT%H%M"))
