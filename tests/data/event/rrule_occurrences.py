"""Occurrences of repeating series by dateutil's rrule, for the recurrence tests.

Each argument describes one series as
    FREQ,INTERVAL,START,END_KIND,END_VALUE,WINDOW_START,WINDOW_END
with FREQ one of DAILY WEEKLY MONTHLY YEARLY, dates as YYYYMMDD, END_KIND one of
none, count (END_VALUE the number of occurrences) or until (END_VALUE the last allowed date).
For every argument one line is printed: the occurrences within the window (both ends
included) as YYYYMMDD separated by blanks, then " |" and, for a series with an end, its last
occurrence.

A monthly series whose day is above 28 falls on the month's last day where the month lacks
that day: the first of (day, last day) of each month.
"""

import sys
from datetime import datetime

from dateutil import rrule

FREQS = {"DAILY": rrule.DAILY, "WEEKLY": rrule.WEEKLY, "MONTHLY": rrule.MONTHLY, "YEARLY": rrule.YEARLY}


def parse_date(text):
    return datetime.strptime(text, "%Y%m%d")


def build(series_arg):
    freq, interval, start, end_kind, end_value, _, _ = series_arg.split(",")
    dtstart = parse_date(start)
    options = {"dtstart": dtstart, "interval": int(interval)}
    if end_kind == "count":
        options["count"] = int(end_value)
    elif end_kind == "until":
        options["until"] = parse_date(end_value)
    if freq == "MONTHLY" and dtstart.day > 28:
        options["bymonthday"] = (dtstart.day, -1)
        options["bysetpos"] = 1
    return rrule.rrule(FREQS[freq], **options), end_kind != "none"


def main():
    for series_arg in sys.argv[1:]:
        rule, has_end = build(series_arg)
        window_start, window_end = (parse_date(text) for text in series_arg.split(",")[5:7])
        dates = rule.between(window_start, window_end, inc=True)
        line = " ".join(d.strftime("%Y%m%d") for d in dates) + " |"
        if has_end:
            line += list(rule)[-1].strftime("%Y%m%d")
        print(line)


if __name__ == "__main__":
    main()
