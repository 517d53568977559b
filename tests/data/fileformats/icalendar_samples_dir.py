"""Prints the folder of the sample calendars that python3-icalendar installs beside its tests."""

import os

import icalendar

print(os.path.join(os.path.dirname(icalendar.__file__), "tests"))
