"""The changes of a zone's offset by Python's zoneinfo, for the zone table scripts of the iCal tests."""

from datetime import datetime, timedelta, timezone


def offset_at(zone, moment):
    return moment.astimezone(zone).utcoffset()


def offset_changes(zone, first_year, last_year, step):
    """The changes of the zone's offset from the start of first_year to the end of last_year: (moment in
    UTC, offset before, offset after), found a step at a time (shorter than the time between two
    changes) and then to the minute."""
    found = []
    day = datetime(first_year, 1, 1, tzinfo=timezone.utc)
    end = datetime(last_year + 1, 1, 1, tzinfo=timezone.utc)
    before = offset_at(zone, day)
    while day < end:
        next_day = min(day + step, end)
        after = offset_at(zone, next_day)
        if after != before:
            low, high = day, next_day
            while high - low > timedelta(minutes=1):
                middle = low + (high - low) / 2
                if offset_at(zone, middle) == before:
                    low = middle
                else:
                    high = middle
            found.append((high, before, after))
        day, before = next_day, after
    return found
