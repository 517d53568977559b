"""Seeded iCalendar files of series and single events in the system's zones, and their meetings as
python3-dateutil and zoneinfo place them on the clock of the process's zone (the TZ variable).

  generate SEED FOLDER   writes the seed's files into FOLDER and prints, for each, its meetings
  read FILE...           prints the meetings of files the program wrote, every TZID read through
                         the file's own VTIMEZONE block (python3-icalendar's to_tz)

Each file holds series in one zone, written in one of four ways (a TZID the file only names, a
TZID with a block built from the system's zone data as other programs write it, a TZID with a
block of the zone's present rule alone, a start in UTC), started at the hours a switch of that
zone skips or repeats, the hour after it and the hours near local midnight, beside all-day and
multi-day events across month and year edges. Printed lines, fields split by "|":

  F|file|years        a file and the years whose display the test checks
  S|subject|text      what a series or event is, for failure messages
  C|subject|count|first|last|reminder   a series' number of meetings (0 without end), first and
                      last meeting (start, YYYYMMDDTHHMM; "-" without end) and its lead time
  M|subject|number|start|end|zone-clock   a meeting that touches the checked years: its number
                      in the series, start and end on the local clock (YYYYMMDDTHHMM, all-day
                      YYYYMMDD with the last day as end) and the start on its own zone's clock

RFC 5545 as dateutil and zoneinfo read it: a time the zone skips is the time after the gap, for
that meeting only; a repeated time is its first pass; a monthly rule on the 31st skips shorter
months; each meeting lasts the file's duration as elapsed time, one without an end none."""

import datetime
import os
import random
import sys
import zoneinfo
from zoneinfo import ZoneInfo

import icalendar
from dateutil.rrule import rrulestr

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fileformats"))
from ical_occurrences import localize  # noqa: E402

UTC = datetime.timezone.utc
ONE_DAY = datetime.timedelta(days=1)
WEEKDAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]
# Readers of the export walk no further; the checked years of a series without end stop here.
LAST_CHECKED_YEAR = 2041


# ---------------------------------------------------------------------------------------------
# The zones' switches from the system's data


def switches(zone, first_year, last_year):
    """Every change of the zone's offset from first_year to last_year: (moment in UTC, offset
    before, offset after, summer time after)."""
    found = []
    moment = datetime.datetime(first_year, 1, 1, 12, tzinfo=UTC)
    end = datetime.datetime(last_year + 1, 1, 1, tzinfo=UTC)
    offset = moment.astimezone(zone).utcoffset()
    while moment < end:
        following = moment + ONE_DAY
        after = following.astimezone(zone).utcoffset()
        if after != offset:
            low, high = moment, following
            while high - low > datetime.timedelta(minutes=1):
                middle = low + (high - low) / 2
                middle = middle.replace(second=0, microsecond=0)
                if middle == low:
                    break
                if middle.astimezone(zone).utcoffset() == offset:
                    low = middle
                else:
                    high = middle
            found.append((high, offset, after, bool(high.astimezone(zone).dst())))
            offset = after
        moment = following
    return found


def offset_text(offset):
    minutes = int(offset.total_seconds()) // 60
    sign = "+" if minutes >= 0 else "-"
    minutes = abs(minutes)
    return "%s%02d%02d" % (sign, minutes // 60, minutes % 60)


def block_from_system_data(name, zone):
    """A VTIMEZONE that lists every switch from 1970 to 2045 on its own, as programs that take the
    system's data write it."""
    lines = ["BEGIN:VTIMEZONE", "TZID:" + name]
    changes = switches(zone, 1970, 2045)
    start = datetime.datetime(1970, 1, 1, 12, tzinfo=UTC).astimezone(zone)
    first = start.utcoffset()
    lines += ["BEGIN:STANDARD", "DTSTART:19700101T000000", "TZOFFSETFROM:" + offset_text(first),
              "TZOFFSETTO:" + offset_text(first), "END:STANDARD"]
    for moment, before, after, summer in changes:
        kind = "DAYLIGHT" if summer else "STANDARD"
        wall = (moment + before).replace(tzinfo=None)
        lines += ["BEGIN:" + kind, "DTSTART:" + wall.strftime("%Y%m%dT%H%M%S"),
                  "TZOFFSETFROM:" + offset_text(before), "TZOFFSETTO:" + offset_text(after), "END:" + kind]
    return lines + ["END:VTIMEZONE"]


def posix_rule(name):
    """The zone's present rule from the footer of its TZif file: (standard offset, summer offset,
    (month, week, weekday, hour) of summer's start and of its end), or (offset, None, None, None)
    for a zone without summer time; None where the rule has no yearly BYDAY form."""
    with open(os.path.join("/usr/share/zoneinfo", name), "rb") as source:
        footer = source.read().rstrip(b"\n").rsplit(b"\n", 1)[-1].decode("ascii")

    def take_name(text):
        if text.startswith("<"):
            return text[text.index(">") + 1:]
        count = 0
        while count < len(text) and text[count].isalpha():
            count += 1
        return text[count:]

    def take_offset(text):
        count = 0
        while count < len(text) and (text[count].isdigit() or text[count] in "+-:"):
            count += 1
        parts = text[:count].lstrip("+-").split(":")
        minutes = int(parts[0]) * 60 + (int(parts[1]) if len(parts) > 1 else 0)
        return (-minutes if text[0] != "-" else minutes), text[count:]

    rest = take_name(footer)
    standard, rest = take_offset(rest)
    if not rest:
        return standard, None, None, None
    rest = take_name(rest)
    summer = standard + 60
    if rest and rest[0] != ",":
        summer, rest = take_offset(rest)
    rules = []
    for part in rest.lstrip(",").split(","):
        if not part.startswith("M"):
            return None
        date, _, hour = part[1:].partition("/")
        month, week, weekday = (int(value) for value in date.split("."))
        hour_minutes = 120
        if hour:
            pieces = hour.split(":")
            if pieces[0].startswith("-"):
                return None
            hour_minutes = int(pieces[0]) * 60 + (int(pieces[1]) if len(pieces) > 1 else 0)
        if hour_minutes >= 24 * 60 or summer < standard:
            return None
        rules.append((month, week, weekday, hour_minutes))
    return standard, summer, rules[0], rules[1]


def nth_weekday(year, month, week, weekday):
    """The day of the POSIX rule Mm.w.d (w 5: the last; d 0: Sunday)."""
    first = datetime.date(year, month, 1)
    python_weekday = (weekday + 6) % 7
    day = first + datetime.timedelta(days=(python_weekday - first.weekday()) % 7)
    day += datetime.timedelta(weeks=week - 1)
    while day.month != month:
        day -= datetime.timedelta(weeks=1)
    return day


def block_of_present_rule(name):
    """A VTIMEZONE of the zone's present rule alone, as programs write it that know only that."""
    rule = posix_rule(name)
    if rule is None:
        return None
    standard, summer, to_summer, to_standard = rule
    to_offset = lambda minutes: offset_text(datetime.timedelta(minutes=minutes))  # noqa: E731
    lines = ["BEGIN:VTIMEZONE", "TZID:" + name]
    if summer is None:
        return lines + ["BEGIN:STANDARD", "DTSTART:19700101T000000", "TZOFFSETFROM:" + to_offset(standard),
                        "TZOFFSETTO:" + to_offset(standard), "END:STANDARD", "END:VTIMEZONE"]
    for kind, (month, week, weekday, minutes), before, after in (
            ("DAYLIGHT", to_summer, standard, summer), ("STANDARD", to_standard, summer, standard)):
        day = nth_weekday(1970, month, week, weekday)
        byday = ("-1" if week == 5 else str(week)) + WEEKDAYS[(weekday + 6) % 7]
        lines += ["BEGIN:" + kind, "DTSTART:%sT%02d%02d00" % (day.strftime("%Y%m%d"), minutes // 60, minutes % 60),
                  "TZOFFSETFROM:" + to_offset(before), "TZOFFSETTO:" + to_offset(after),
                  "RRULE:FREQ=YEARLY;BYMONTH=%d;BYDAY=%s" % (month, byday), "END:" + kind]
    return lines + ["END:VTIMEZONE"]


# ---------------------------------------------------------------------------------------------
# The seeded files


def usable_zones():
    """The system's zones, those with summer time first (the generator draws them more often)."""
    summer, other = [], []
    for name in sorted(zoneinfo.available_timezones()):
        if name in ("Factory", "localtime", "posixrules") or name.startswith(("Etc/", "SystemV/")):
            continue
        zone = ZoneInfo(name)
        winter = datetime.datetime(2027, 1, 15, tzinfo=UTC).astimezone(zone).utcoffset()
        july = datetime.datetime(2027, 7, 15, tzinfo=UTC).astimezone(zone).utcoffset()
        (summer if winter != july else other).append(name)
    return summer, other


class Generator:
    def __init__(self, seed):
        self.random = random.Random(seed)
        self.summer_zones, self.other_zones = usable_zones()

    def pick(self, values):
        return values[self.random.randrange(len(values))]

    def zone_name(self):
        return self.pick(self.summer_zones if self.random.random() < 0.8 else self.other_zones)

    def start_wall(self, zone, year):
        """A start on the zone's clock: at a switch (the hour it skips, the hour after it, the
        hour it repeats), near local midnight, or any hour, within days of a switch."""
        changes = switches(zone, year, year)
        kind = self.pick(["skipped", "after", "repeated", "midnight", "midnight", "year's end", "any"])
        if kind == "year's end":
            # Meetings near midnight on New Year's Eve, on the zone's clock or the computer's.
            day = datetime.datetime(year, 12, self.pick([29, 30, 31]))
            return day + datetime.timedelta(hours=self.random.randrange(24), minutes=self.pick([0, 30, 45])), kind
        if changes and kind != "any":
            moment, before, after, _ = self.pick(changes)
            wall_before = (moment + before).replace(tzinfo=None)
            wall_after = (moment + after).replace(tzinfo=None)
            minute = self.pick([0, 15, 30, 45])
            if kind == "skipped" and wall_after > wall_before:
                return wall_before + datetime.timedelta(minutes=minute % max(1, int((wall_after - wall_before).total_seconds() // 60))), kind
            if kind == "repeated" and wall_after < wall_before:
                return wall_after + datetime.timedelta(minutes=minute % int((wall_before - wall_after).total_seconds() // 60)), kind
            if kind in ("after", "skipped", "repeated"):
                return max(wall_before, wall_after) + datetime.timedelta(minutes=minute), "after"
            day = wall_before.replace(hour=0, minute=0) - datetime.timedelta(days=self.random.randrange(-2, 9))
            return day + datetime.timedelta(hours=self.pick([0, 1, 22, 23]), minutes=minute), kind
        day = datetime.datetime(year, 1, 1) + datetime.timedelta(days=self.random.randrange(365))
        return day + datetime.timedelta(hours=self.random.randrange(24), minutes=self.pick([0, 15, 30, 45])), "any"

    def rule(self, kind, start):
        """An RRULE of the kind for a series from start, with COUNT, UNTIL or no end."""
        if kind == "DAILY":
            parts = ["FREQ=DAILY"] + (["INTERVAL=%d" % self.pick([2, 3])] if self.random.random() < 0.3 else [])
            length = datetime.timedelta(days=self.random.randrange(20, 400))
        elif kind.startswith("WEEKLY"):
            parts = ["FREQ=WEEKLY"]
            if kind == "WEEKLY2":
                other = (start.weekday() + self.random.randrange(1, 7)) % 7
                days = sorted({start.weekday(), other})
                parts.append("BYDAY=" + ",".join(WEEKDAYS[day] for day in days))
            length = datetime.timedelta(weeks=self.random.randrange(8, 120))
        elif kind == "MONTHLY":
            parts = ["FREQ=MONTHLY"]
            length = datetime.timedelta(days=31 * self.random.randrange(6, 40))
        else:
            parts = ["FREQ=YEARLY"]
            length = datetime.timedelta(days=366 * self.random.randrange(3, 12))
        end = self.pick(["COUNT", "UNTIL", "none"])
        if end == "COUNT":
            parts.append("COUNT=%d" % self.random.randrange(2, 60 if kind != "DAILY" else 200))
        elif end == "UNTIL":
            parts.append("UNTIL=" + (start + length).strftime("%Y%m%dT") + "235959Z")
        return ";".join(parts)

    def start_for(self, rule, zone, year):
        wall, kind = self.start_wall(zone, year)
        if rule == "MONTHLY" and self.random.random() < 0.6:
            # Late in the month: days 29 to 31 skip shorter months.
            day = self.pick([29, 30, 31, 31])
            while True:
                try:
                    wall = wall.replace(day=day)
                    break
                except ValueError:
                    wall = (wall.replace(day=1) + datetime.timedelta(days=32)).replace(day=1)
        if rule == "YEARLY" and self.random.random() < 0.3:
            leap = year - year % 4 + (4 if year % 4 else 0)
            leap = leap if leap % 100 else leap + 4
            wall = wall.replace(year=leap, month=2, day=29)
        return wall, kind

    def duration(self, zone_name, wall):
        """The end's form: none, no length, a length, or one across the zone's next switch."""
        kind = self.pick(["none", "zero", "length", "length", "across"])
        if kind == "none":
            return None, "ohne DTEND"
        if kind == "zero":
            return datetime.timedelta(0), "PT0M"
        if kind == "across":
            return datetime.timedelta(minutes=self.pick([90, 150, 240])), "lang"
        return datetime.timedelta(minutes=self.pick([15, 30, 60, 90])), "kurz"

    def series(self, number, zone_name, form, lines, zones_used):
        zone = ZoneInfo(zone_name)
        year = self.random.randrange(2005, 2041)
        kind = self.pick(["DAILY", "WEEKLY", "WEEKLY2", "MONTHLY", "MONTHLY", "YEARLY"])
        wall, start_kind = self.start_for(kind, zone, year)
        rule = self.rule(kind, wall)
        if kind == "YEARLY" and (wall.month, wall.day) == (2, 29):
            # The program's own form of a yearly series from 29 February: the last day of February.
            rule = rule.replace("FREQ=YEARLY", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1")
        length, length_text = self.duration(zone_name, wall)
        subject = "s%d" % number
        props = ["UID:%s-%s" % (subject, wall.strftime("%Y%m%dT%H%M%S")), "SUMMARY:" + subject]
        if form == "utc":
            moment = localize(zone, wall).astimezone(UTC)
            props.append("DTSTART:" + moment.strftime("%Y%m%dT%H%M%SZ"))
        else:
            props.append("DTSTART;TZID=%s:%s" % (zone_name, wall.strftime("%Y%m%dT%H%M%S")))
            zones_used.add(zone_name)
        if length is not None:
            moment = localize(zone, wall).astimezone(UTC) + length
            end = moment.astimezone(zone).replace(tzinfo=None, fold=0)
            # An end in an hour the zone repeats names its first pass: there a DURATION says it.
            if self.random.random() < 0.5 or form == "utc" or localize(zone, end).astimezone(UTC) != moment:
                props.append("DURATION:PT%dM" % (length.total_seconds() // 60))
            else:
                props.append("DTEND;TZID=%s:%s" % (zone_name, end.strftime("%Y%m%dT%H%M%S")))
        props.append("RRULE:" + rule)
        if self.random.random() < 0.5:
            props += ["BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:" + subject, "TRIGGER:-PT15M", "END:VALARM"]
        description = "%s (%s, %s, DTSTART %s %s, %s, %s)" % (
            subject, zone_name, form, wall.strftime("%Y%m%dT%H%M"), start_kind, rule, length_text)
        lines += ["BEGIN:VEVENT"] + props + ["END:VEVENT"]
        return subject, description

    def single(self, number, zone_name, form, lines, zones_used):
        zone = ZoneInfo(zone_name)
        wall, kind = self.start_wall(zone, self.random.randrange(2005, 2041))
        subject = "e%d" % number
        length, length_text = self.duration(zone_name, wall)
        props = ["UID:%s-%s" % (subject, wall.strftime("%Y%m%dT%H%M%S")), "SUMMARY:" + subject]
        if form == "utc":
            props.append("DTSTART:" + localize(zone, wall).astimezone(UTC).strftime("%Y%m%dT%H%M%SZ"))
        else:
            props.append("DTSTART;TZID=%s:%s" % (zone_name, wall.strftime("%Y%m%dT%H%M%S")))
            zones_used.add(zone_name)
        if length is not None:
            props.append("DURATION:PT%dM" % (length.total_seconds() // 60))
        lines += ["BEGIN:VEVENT"] + props + ["END:VEVENT"]
        return subject, "%s (%s, %s, einzeln %s %s, %s)" % (
            subject, zone_name, form, wall.strftime("%Y%m%dT%H%M"), kind, length_text)

    def all_day(self, number, year, lines):
        """An all-day event of one or several days in the year, across a month's or the year's end."""
        month = self.pick([1, 1, self.random.randrange(1, 13)])
        start = datetime.date(year, month, 1) - datetime.timedelta(days=self.random.randrange(0, 4))
        days = self.pick([1, 2, 4, 9])
        subject = "g%d" % number
        lines += ["BEGIN:VEVENT", "UID:%s-%s" % (subject, start.strftime("%Y%m%d")), "SUMMARY:" + subject,
                  "DTSTART;VALUE=DATE:" + start.strftime("%Y%m%d"),
                  "DTEND;VALUE=DATE:" + (start + datetime.timedelta(days=days)).strftime("%Y%m%d"), "END:VEVENT"]
        return subject, "%s (ganztags ab %s, %d Tage)" % (subject, start.strftime("%Y%m%d"), days)

    def file(self):
        """The lines of one file and what each event is."""
        zone_name = self.zone_name()
        forms = ["named", "system-block", "utc"]
        if block_of_present_rule(zone_name) is not None:
            forms.append("rule-block")
        form = self.pick(forms)
        lines, zones_used, texts = [], set(), {}
        for number in range(1, self.random.randrange(2, 4) + 1):
            subject, text = self.series(number, zone_name, form, lines, zones_used)
            texts[subject] = text
        first_year = int(lines[[line.startswith("DTSTART") for line in lines].index(True)].split(":")[-1][:4])
        subject, text = self.single(1, zone_name, form, lines, zones_used)
        texts[subject] = text
        for number in range(1, 3):
            subject, text = self.all_day(number, first_year + number - 1, lines)
            texts[subject] = text
        blocks = []
        if form == "system-block":
            blocks = block_from_system_data(zone_name, ZoneInfo(zone_name))
        elif form == "rule-block":
            blocks = block_of_present_rule(zone_name)
        body = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Zonenserien//Generator//DE"] + blocks + lines
        return "\r\n".join(body + ["END:VCALENDAR", ""]), texts, form


# ---------------------------------------------------------------------------------------------
# The meetings


def zone_of(prop, blocks):
    """The zone of a DTSTART or DTEND: its file's block where the file has one (blocks), else the
    system's zone of that name; UTC for a time in UTC; None for a date or a floating time."""
    if not isinstance(prop.dt, datetime.datetime):
        return None
    tzid = prop.params.get("TZID")
    if tzid is not None:
        return blocks[str(tzid)] if str(tzid) in blocks else ZoneInfo(str(tzid))
    return UTC if prop.dt.tzinfo is not None else None


def walls_of(event, zone, horizon):
    """The series' starts on its own clock up to the horizon, each with its number; an UNTIL in
    UTC ends it at that moment."""
    start = event.get("DTSTART").dt
    wall = start.replace(tzinfo=None) if isinstance(start, datetime.datetime) else \
        datetime.datetime(start.year, start.month, start.day)
    rule = event.get("RRULE")
    if rule is None:
        return [(1, wall)]
    parts, until = [], None
    rule_text = rule.to_ical().decode("utf-8")
    for part in rule_text.split(";"):
        # The program repeats a weekly rule on the start's weekday only, whatever BYDAY lists.
        if part.startswith("BYDAY=") and "FREQ=WEEKLY" in rule_text:
            continue
        if part.startswith("UNTIL="):
            value = part[6:]
            if value.endswith("Z"):
                until = datetime.datetime.strptime(value, "%Y%m%dT%H%M%SZ").replace(tzinfo=UTC)
            else:
                parts.append(part)
            continue
        parts.append(part)
    found = []
    for number, moment in enumerate(rrulestr(";".join(parts), dtstart=wall), start=1):
        if moment > horizon:
            break
        if until is not None and localize(zone, moment).astimezone(UTC) > until:
            break
        found.append((number, moment))
    return found


def length_of(event, blocks, zone, wall):
    """The elapsed time of the event: its DURATION, else its DTEND less its start, else none (a
    day for an all-day event)."""
    if "DURATION" in event:
        return event.get("DURATION").dt
    if "DTEND" in event:
        end = event.get("DTEND")
        if not isinstance(end.dt, datetime.datetime):
            return end.dt - wall.date()
        end_zone = zone_of(end, blocks)
        return localize(end_zone, end.dt.replace(tzinfo=None)).astimezone(UTC) - \
            localize(zone, wall).astimezone(UTC)
    if isinstance(event.get("DTSTART").dt, datetime.datetime):
        return datetime.timedelta(0)
    return ONE_DAY


def meetings(event, blocks, local_zone, horizon):
    """(number, start, end, start on the zone's clock) of every meeting up to the horizon."""
    zone = zone_of(event.get("DTSTART"), blocks)
    walls = walls_of(event, zone, horizon)
    # Every meeting lasts as long as the first.
    length = length_of(event, blocks, zone, walls[0][1]) if walls else None
    found = []
    for number, wall in walls:
        if zone is None and not isinstance(event.get("DTSTART").dt, datetime.datetime):
            last = wall + length - ONE_DAY
            found.append((number, wall.strftime("%Y%m%d"), last.strftime("%Y%m%d"), ""))
            continue
        moment = localize(zone, wall).astimezone(UTC) if zone else wall.replace(tzinfo=local_zone)
        own = moment.astimezone(zone) if zone else moment
        start = moment.astimezone(local_zone)
        end = (moment + length).astimezone(local_zone)
        found.append((number, start.strftime("%Y%m%dT%H%M"), end.strftime("%Y%m%dT%H%M"),
                      own.strftime("%Y%m%dT%H%M")))
    return found


def zone_of_block(block):
    """The block's zone by python3-icalendar, whose yearly rules without end run only to 2038
    unless told otherwise: here to 2100, as long as the checked years need."""
    for part in block.subcomponents:
        rule = part.get("RRULE")
        if rule is not None and not {"UNTIL", "COUNT"}.intersection(rule.keys()):
            rule["UNTIL"] = [datetime.datetime(2100, 1, 1)]
    return block.to_tz()


def print_meetings(calendar, years, local_zone, own_blocks):
    blocks = {str(block["TZID"]): zone_of_block(block) for block in calendar.walk("VTIMEZONE")} if own_blocks else {}
    horizon = datetime.datetime(max(years) + 1, 1, 3)
    for event in calendar.walk("VEVENT"):
        subject = str(event.get("SUMMARY"))
        found = meetings(event, blocks, local_zone, horizon)
        rule = event.get("RRULE")
        if rule is not None:
            rule_text = rule.to_ical().decode("utf-8")
            count, last = 0, "-"
            if "COUNT=" in rule_text or "UNTIL=" in rule_text:
                whole = meetings(event, blocks, local_zone, datetime.datetime(9999, 1, 1))
                count, last = len(whole), whole[-1][1]
            trigger = 0
            for alarm in event.walk("VALARM"):
                trigger = int(-alarm.get("TRIGGER").dt.total_seconds() // 60)
            print("C|%s|%d|%s|%s|%d" % (subject, count, found[0][1] if found else "-", last, trigger))
        for number, start, end, own in found:
            if any(year in years for year in range(int(start[:4]), int(end[:4]) + 1)):
                print("M|%s|%d|%s|%s|%s" % (subject, number, start, end, own))


def checked_years(calendar, local_zone):
    """The years the test shows: the first two of each series and its last, those of the single
    events, and 2038 and 2039 where a series has no end (where the switches that many programs
    list end)."""
    years = set()
    for event in calendar.walk("VEVENT"):
        found = meetings(event, {}, local_zone, datetime.datetime(LAST_CHECKED_YEAR + 1, 1, 1))
        if not found:
            continue
        first = int(found[0][1][:4])
        years.update({first, int(found[0][2][:4])})
        rule = event.get("RRULE")
        if rule is None:
            continue
        if "COUNT" in rule or "UNTIL" in rule:
            years.update({min(first + 1, int(found[-1][1][:4])), int(found[-1][1][:4])})
        else:
            years.update({first + 1} if first >= 2038 else {2038, 2039})
    return sorted(year for year in years if year <= LAST_CHECKED_YEAR)


def generate(seed, folder, count):
    local_zone = ZoneInfo(os.environ["TZ"])
    generator = Generator(int(seed))
    for index in range(int(count)):
        text, texts, form = generator.file()
        name = "zonen-%s-%d.ics" % (seed, index + 1)
        with open(os.path.join(folder, name), "w", newline="") as target:
            target.write(text)
        calendar = icalendar.Calendar.from_ical(text)
        years = checked_years(calendar, local_zone)
        print("F|%s|%s" % (name, ",".join(str(year) for year in years)))
        for subject, description in texts.items():
            print("S|%s|%s" % (subject, description))
        # A block the file writes from the system's data reads as that data; one of the present
        # rule alone reads as the file says.
        print_meetings(calendar, set(years), local_zone, form == "rule-block")


def read(arguments):
    """Each argument a file and its years, FILE@YEAR,YEAR."""
    local_zone = ZoneInfo(os.environ["TZ"])
    for argument in arguments:
        path, _, years = argument.rpartition("@")
        with open(path, "rb") as source:
            calendar = icalendar.Calendar.from_ical(source.read())
        print("F|%s|%s" % (os.path.basename(path), years))
        print_meetings(calendar, {int(year) for year in years.split(",")}, local_zone, True)


if __name__ == "__main__":
    if sys.argv[1] == "generate":
        generate(sys.argv[2], sys.argv[3], sys.argv[4] if len(sys.argv) > 4 else 4)
    else:
        read(sys.argv[2:])
