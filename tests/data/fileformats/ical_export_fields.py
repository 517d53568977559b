"""Reads an iCalendar file with python3-icalendar and prints, one JSON array per VEVENT, its
DTSTART, DTEND, SUMMARY, RRULE and VALARM TRIGGERs in one normal form: a date as YYYYMMDD, a time
with a zone as UTC YYYYMMDDTHHMMSSZ, a floating time as YYYYMMDDTHHMMSS; the RRULE's parts
sorted, INTERVAL=1 left out; the triggers as seconds joined by ",". Any parse error is printed
and ends the script with status 1."""

import datetime
import json
import sys

import icalendar


def moment(prop):
    if prop is None:
        return ""
    value = prop.dt
    if isinstance(value, datetime.datetime):
        if value.tzinfo is None:
            return value.strftime("%Y%m%dT%H%M%S")
        return value.astimezone(datetime.timezone.utc).strftime("%Y%m%dT%H%M%SZ")
    return value.strftime("%Y%m%d")


def rrule(prop):
    if prop is None:
        return ""
    parts = prop.to_ical().decode("utf-8").split(";")
    return ";".join(sorted(part for part in parts if part != "INTERVAL=1"))


def triggers(event):
    seconds = []
    for alarm in event.walk("VALARM"):
        delta = alarm.get("TRIGGER").dt
        seconds.append(str(int(delta.total_seconds())))
    return ",".join(seconds)


def main(path):
    with open(path, "rb") as source:
        calendar = icalendar.Calendar.from_ical(source.read())
    failed = False
    for component in calendar.walk():
        for error in getattr(component, "errors", []):
            print("ERROR", component.name, error)
            failed = True
    if failed:
        return 1
    for event in calendar.walk("VEVENT"):
        fields = [moment(event.get("DTSTART")), moment(event.get("DTEND")), str(event.get("SUMMARY", "")),
                  rrule(event.get("RRULE")), triggers(event)]
        print(json.dumps(fields, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
