# Reads a CSV export with Python's csv module (";" separated, UTF-8) and prints every row
# as one JSON list, the header included.
import csv
import json
import sys

with open(sys.argv[1], newline="", encoding="utf-8") as f:
    for row in csv.reader(f, delimiter=";"):
        print(json.dumps(row))
