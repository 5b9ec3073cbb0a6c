#!/usr/bin/env python3
"""A double-hour is whole whatever days a search asks for: where the days asked end or begin inside
a double-hour whose clock changes within it (St. John's, Newfoundland, set its clock back at 00:01
every autumn from 2002 to 2010, so its Zi double-hour ran through a repeated hour; Apia skipped
2011-12-30, so the Zi double-hour of 2011-12-29 ended on 2011-12-31), each method's row and
calendar event there are those of a search whose days hold the whole double-hour, with the mark
that it closes after (or opened before) the days asked. The plain search of the open point is held
to the same rule: each of its rows and events the whole search's. The changes are read from the system's zones (zdump), not from zentavo-cli.
   MethodEdgesTest.py ZENTAVO-CLI
"""
import datetime
import os
import re
import subprocess
import sys

cli = sys.argv[1]
failures = []
Methods = ["na-jia", "na-zi", "ling-gui", "fei-teng"]
MethodLines = {"na jia": "na-jia", "na zi": "na-zi", "ling gui": "ling-gui", "fei teng": "fei-teng"}
Mark = re.compile(r"\s+\((closes after|opened before) the days asked\)$")


def run(zone, *args):
    result = subprocess.run([cli, *args], env={**os.environ, "TZ": zone}, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"zentavo-cli {' '.join(args)} (TZ={zone}): {result.returncode} {result.stderr}")
    return result.stdout


def rows(text):
    """The table's rows, each with its mark apart."""
    if "\n\n" not in text:
        return []  # not open in these days
    table = text.split("\n\n", 1)[1].splitlines()[1:]
    found = []
    for line in table:
        if not line.strip():
            continue
        mark = Mark.search(line)
        found.append((" ".join(Mark.sub("", line).split()), mark.group(1) if mark else ""))
    return found


def events(text):
    return [tuple(re.findall(r"^(?:DTSTART|DTEND):(\S+)", event, re.M)) for event in text.split("BEGIN:VEVENT")[1:]]


def day(date, shift):
    return (datetime.date.fromisoformat(date) + datetime.timedelta(days=shift)).isoformat()


def check(zone, night, narrow, wide):
    """The Zi double-hour that begins at 23:00 of `night` is cut by the searches `narrow` (the
    days asked end inside it) and starts them (the days asked begin inside it); `wide` holds it."""
    answers = run(zone, "--methods", night, "23:30", "man").splitlines()
    queries = [("", re.search(r"zentavo - (\S+)", "\n".join(answers)).group(1))]
    for line in answers:
        name, _, rest = line.partition(": ")
        if name in MethodLines and not rest.startswith("closed"):
            queries.append((MethodLines[name], rest.split()[0].rstrip(";")))
    if len(queries) < 4:
        failures.append(f"{zone} {night}: only {queries} open at 23:30")
    for method, code in queries:
        options = [f"--find={code}"] + ([f"--method={method}"] if method else [])
        what = f"TZ={zone} {' '.join(options)}"
        whole = rows(run(zone, *options, f"--from={wide[0]}", f"--days={wide[1]}"))
        whole_events = events(run(zone, *options, f"--from={wide[0]}", f"--days={wide[1]}", "--ics"))
        zi = [row for row, _ in whole if row.startswith(f"{night} 23:00-")]
        if len(zi) != 1:
            failures.append(f"{what}: {len(zi)} rows begin at {night} 23:00 in {wide}")
            continue
        for (start, days), edge in [(narrow, "closes after"), ((day(night, 2 if zone == "Pacific/Apia" else 1), 1), "opened before")]:
            cut = rows(run(zone, *options, f"--from={start}", f"--days={days}"))
            cut_events = events(run(zone, *options, f"--from={start}", f"--days={days}", "--ics"))
            # A method's row is the whole double-hour; the plain search's stretches are the
            # calculation's own (23:00-23:59, then 00:00-00:59), which the change does not cut.
            at_edge = [(row, mark) for row, mark in cut if row == zi[0]]
            if method and at_edge != [(zi[0], edge)]:
                failures.append(f"{what} --from={start} --days={days}: the double-hour reads {[r for r in cut if r[0].startswith(night)]}, "
                                f"not {zi[0]!r} ({edge} the days asked)")
            missing = [row for row, _ in cut if row not in [r for r, _ in whole]]
            if missing:
                failures.append(f"{what} --from={start} --days={days}: rows not in the whole search: {missing}")
            if not set(cut_events) <= set(whole_events):
                failures.append(f"{what} --from={start} --days={days} --ics: events {sorted(set(cut_events) - set(whole_events))} "
                                f"are not the whole search's")


# St. John's: each autumn's change, 00:01 NDT back to 23:01 NST, read from the system's zone.
changes = subprocess.run(["zdump", "-v", "-c", "2002,2011", "America/St_Johns"], capture_output=True, text=True, check=True).stdout
nights = []
for line in changes.splitlines():
    found = re.search(r"= \w+ (\w+) +(\d+) (\d\d):(\d\d):\d\d (\d{4}) NST isdst=0", line)
    if found and found.group(3) == "23":
        month = datetime.datetime.strptime(found.group(1), "%b").month
        nights.append(f"{found.group(5)}-{month:02}-{int(found.group(2)):02}")
if len(nights) != 9:
    failures.append(f"zdump gives {len(nights)} autumn changes at 23:01 from 2002 to 2010: {nights}")
for night in nights:
    check("America/St_Johns", night, (day(night, -1), 2), (day(night, -1), 3))
# Apia: 2011-12-29 23:00 to 2011-12-31 00:59, the day between never lived.
check("Pacific/Apia", "2011-12-29", ("2011-12-29", 1), ("2011-12-28", 4))

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
if failures:
    sys.exit(f"method edges: {len(failures)} failures")
print(f"method edges: the double-hours at {len(nights)} St. John's changes and Apia's skipped day are whole, "
      "by every method and the plain search")
