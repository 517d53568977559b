#!/usr/bin/python3
"""Compares the iCal import with its peers on the benchmark's generated file.

Runs the benchmark program's BM_ReadIcalEvents and BM_LibicalParseString (which write the file),
then times python3-icalendar's Calendar.from_ical on the same file, and prints the times and how
many times faster our reading is than each peer.

Usage: bench/ical_peers.py path/to/zandrel_bench [runs of the Python reader, default 3]
"""

import json
import os
import subprocess
import sys
import tempfile
import time

from icalendar import Calendar


def benchmark_times(program):
    output = subprocess.run(
        [program, "--benchmark_filter=BM_ReadIcalEvents|BM_LibicalParseString", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    times = {}
    for run in json.loads(output)["benchmarks"]:
        scale = {"ms": 1.0, "us": 1e-3, "ns": 1e-6, "s": 1e3}[run["time_unit"]]
        times[run["name"]] = (run["real_time"] * scale, run.get("peakRssMiB", 0.0))
    return times


def python_time(path, runs):
    with open(path, "rb") as file:
        data = file.read()
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        calendar = Calendar.from_ical(data)
        elapsed = (time.perf_counter() - start) * 1000.0
        best = elapsed if best is None else min(best, elapsed)
        events = len(calendar.walk("VEVENT"))
    return best, events


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    times = benchmark_times(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    ours, our_peak = times["BM_ReadIcalEvents/iterations:5"]
    libical, _ = times["BM_LibicalParseString/iterations:5"]
    path = os.path.join(tempfile.gettempdir(), "zandrel-bench-ical-import.ics")
    python, events = python_time(path, runs)
    print(f"file: {path}, {os.path.getsize(path) / 2**20:.1f} MiB, {events} VEVENTs")
    print(f"ours (readAndCountAllEventLines): {ours:9.1f} ms  (peak RSS {our_peak:.0f} MiB)")
    print(f"libical icalparser_parse_string:  {libical:9.1f} ms")
    print(f"python3-icalendar from_ical:      {python:9.1f} ms  (best of {runs})")
    print(f"ratio python3-icalendar / ours: {python / ours:6.1f}x (target at least 5x)")
    print(f"ratio libical / ours:           {libical / ours:6.1f}x (target above 1x)")


if __name__ == "__main__":
    main()
