"""Prints the start dates (YYYYMMDD) that dateutil's rrule gives a rule within a year.

Arguments: DTSTART as YYYYMMDD, the RRULE value, the year.
"""

import re
import sys
from datetime import datetime

from dateutil.rrule import rrulestr

start = datetime.strptime(sys.argv[1], "%Y%m%d")
# A start without time is floating: an UNTIL in UTC is taken as the local time it stands for in
# the tests' zones, which keeps its date.
rule = rrulestr(re.sub(r"(UNTIL=\d{8}T\d{6})Z", r"\1", sys.argv[2]), dtstart=start)
year = int(sys.argv[3])
for occurrence in rule.between(datetime(year, 1, 1), datetime(year, 12, 31, 23, 59), inc=True):
    print(occurrence.strftime("%Y%m%d"))
