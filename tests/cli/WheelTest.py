#!/usr/bin/python3
"""zentavo-cli --schedule=DATE --wheel read back as a program reads it: parsed by a real XML parser,
drawn by a real renderer (rsvg-convert) without a word on its error stream, and each stretch's arcs
held equal to the rows of the same day's plan (zentavo-cli --schedule), by their data- attributes
and by the angles of their paths.

    WheelTest.py path/to/zentavo-cli"""

import datetime
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PROGRAM = sys.argv[1]
SVG = "{http://www.w3.org/2000/svg}"
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def run(zone, *arguments, stdout=subprocess.PIPE):
    return subprocess.run([PROGRAM, *arguments], env=dict(os.environ, TZ=zone), stdout=stdout,
                          stderr=subprocess.PIPE, text=True)


def plan_rows(text):
    """The plan's rows: date, time, hour, meridian, the man's code; columns placed by the header."""
    lines = text.splitlines()
    header = next(i for i, line in enumerate(lines) if line.startswith("date "))
    hour_at = lines[header].index("hour")
    rows = []
    for line in lines[header + 1:]:
        rows.append({"date": line[:10], "time": line[12:hour_at].strip(), "hour": line[hour_at:hour_at + 2],
                     "meridian": line[hour_at + 6:hour_at + 24].strip(), "point": line[hour_at + 24:hour_at + 29].strip()})
    return lines[0], rows


def days_between(a, b):
    return (datetime.date.fromisoformat(b) - datetime.date.fromisoformat(a)).days


def clock_span(wheel_date, row):
    """A row's first clock minute and the minute after its last, counted from the wheel's date's
    midnight, from the table's own text: "23:20-01:19+1", "01:00-02:59 (UTC+01:00)"."""
    first, last, next_day = re.match(r"(\d\d:\d\d)(?: \([^)]*\))?-(\d\d:\d\d)(\+1)?", row["time"]).group(1, 2, 3)
    base = days_between(wheel_date, row["date"]) * 1440
    start = base + int(first[:2]) * 60 + int(first[3:])
    end = base + int(last[:2]) * 60 + int(last[3:]) + 1 + (1440 if next_day else 0)
    return start, end


def angle_of(x, y):
    return math.degrees(math.atan2(x, -y)) % 360


def check_day(name, zone, date, *options, wheel_only=()):
    plan = run(zone, "--schedule=" + date, *options)
    wheel = run(zone, "--schedule=" + date, "--wheel", *options, *wheel_only)
    expect(plan.returncode == 0 and wheel.returncode == 0, f"{name}: exit {plan.returncode}, {wheel.returncode}: {wheel.stderr}")
    expect(wheel.stderr == "", f"{name}: the wheel wrote to its error stream: {wheel.stderr}")
    heading, rows = plan_rows(plan.stdout)
    root = ET.fromstring(wheel.stdout)
    expect(root.tag == SVG + "svg", f"{name}: the root is {root.tag}")
    expect(root.get("aria-label") == "The day as a wheel: " + heading, f"{name}: named {root.get('aria-label')!r}")
    # Each part is named once: a <title> beside its label would be heard again as its description.
    expect(not list(root.iter(SVG + "title")), f"{name}: a <title> repeats a name")

    stretches = [g for g in root.iter(SVG + "g") if g.get("class") == "stretch"]
    expect(len(stretches) == len(rows), f"{name}: {len(stretches)} stretches on the wheel, {len(rows)} rows in the plan")
    for row, group in zip(rows, stretches):
        for key in ("date", "time", "hour", "point"):
            expect(group.get("data-" + key) == row[key], f"{name}: {key} {group.get('data-' + key)!r} on the wheel, {row[key]!r} in the plan")
        desc = group.find(SVG + "desc")
        expect(desc is None or desc.text != group.get("aria-label"), f"{name}: {row['time']} is described by its name")
        # The open point's ring (lap 1) and the inner ring (lap 2), in the order of the stretch's minutes.
        arcs = []
        for path in group.findall(SVG + "path"):
            first, end = (int(v) for v in path.get("data-minutes").split())
            lap = path.get("data-lap")
            numbers = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", path.get("d"))]
            # M x y A r r 0 large 1 x y L ...: the arc's two ends stand at the angles of its clock minutes.
            start_x, start_y, radius, end_x, end_y = numbers[0], numbers[1], numbers[2], numbers[7], numbers[8]
            for minute, x, y in ((first, start_x, start_y), (end, end_x, end_y)):
                difference = (angle_of(x, y) - (minute % 1440) * 0.25 + 180) % 360 - 180
                expect(abs(difference) < 0.05, f"{name}, {row['time']}: minute {minute} drawn at {angle_of(x, y):.3f} degrees")
            if (lap == "1" and 166 <= radius <= 222) or lap == "2":
                arcs.append((first, end))
        start, end = clock_span(date, row)
        expect(arcs and arcs[0][0] == start and arcs[-1][1] == end,
               f"{name}, {row['date']} {row['time']}: arcs {arcs}, the row runs {start}-{end}")

    # A real renderer draws it without a warning.
    with tempfile.TemporaryDirectory() as folder:
        source, picture = os.path.join(folder, "wheel.svg"), os.path.join(folder, "wheel.png")
        with open(source, "w") as out:
            out.write(wheel.stdout)
        drawn = subprocess.run(["rsvg-convert", "-o", picture, source], stderr=subprocess.PIPE, text=True)
        expect(drawn.returncode == 0 and drawn.stderr == "", f"{name}: rsvg-convert: {drawn.returncode} {drawn.stderr}")
        expect(os.path.getsize(picture) > 20000, f"{name}: the picture is {os.path.getsize(picture)} bytes")
    return root


check_day("a day by the clock", "Europe/Madrid", "2026-12-16")
check_day("a day by true solar time at 3.7 W", "Europe/Madrid", "2026-07-15", "--solar-time=true", "--longitude=3.7W")
check_day("the clock springs forward", "Europe/Madrid", "2026-03-29")
check_day("the clock falls back", "Europe/Madrid", "2026-10-25")
check_day("spring forward by the sun", "Europe/Madrid", "2026-03-29", "--solar-time=true", "--longitude=3.7W")
check_day("fall back by the sun", "Europe/Madrid", "2026-10-25", "--solar-time=true", "--longitude=3.7W")
check_day("east of the date line by the sun", "Pacific/Kiritimati", "2026-06-01", "--solar-time=true", "--longitude=157.4W")
check_day("another method and a sex", "Europe/Madrid", "2026-12-16", wheel_only=("--method=ling-gui", "--sex=woman"))

# The hand: at the first 02:30 of the day the clock shows it twice, over the stretch it falls in.
autumn = ET.fromstring(run("Europe/Madrid", "--schedule=2026-10-25", "--wheel", "--at=02:30").stdout)
hand = next(g for g in autumn.iter(SVG + "g") if g.get("class") == "hand")
expect(hand.get("data-minutes") == "150", f"the hand stands at minute {hand.get('data-minutes')}")
now = [g.get("data-time") for g in autumn.iter(SVG + "g") if g.get("aria-label", "").endswith(", now")]
expect(now == ["01:00-02:59 (UTC+01:00)"], f"the stretch under the hand: {now}")

# The phone's layout: the same parts, named and cut as the full wheel's, each stretch a button; no text
# under 14 of its units (12 CSS px where the picture is 280 px wide), the codes larger than any other
# text, and the hand from the centre to the rim.
def groups_of(root):
    return [(g.get("class"), g.get("aria-label"), {k: v for k, v in g.attrib.items() if k.startswith("data-")},
             sorted({p.get("data-minutes") + " " + p.get("data-lap") for p in g.findall(SVG + "path") if p.get("data-lap")}))
            for g in root.iter(SVG + "g")]


for name, zone, date, *options in [
        ("phone: the clock falls back", "Europe/Madrid", "2026-10-25", "--at=12:00", "--sex=woman"),
        ("phone: the clock springs forward", "Europe/Madrid", "2026-03-29", "--at=03:10"),
        ("phone: by the sun east of the date line", "Pacific/Kiritimati", "2026-06-01", "--solar-time=true", "--longitude=157.4W", "--at=23:50"),
        ("phone: a day skipped", "Pacific/Apia", "2011-12-31", "--at=12:00")]:
    full = run(zone, "--schedule=" + date, "--wheel", *options)
    phone = run(zone, "--schedule=" + date, "--wheel", "--wheel-layout=phone", *options)
    expect(phone.returncode == 0 and phone.stderr == "", f"{name}: exit {phone.returncode}: {phone.stderr}")
    if phone.returncode != 0:
        continue
    root, whole = ET.fromstring(phone.stdout), ET.fromstring(full.stdout)
    expect(groups_of(root) == groups_of(whole), f"{name}: its parts differ from the full wheel's")
    stretches = [g for g in root.iter(SVG + "g") if g.get("class") == "stretch"]
    expect(all(g.get("role") == "button" and g.get("tabindex") == "0" for g in stretches), f"{name}: a stretch is not a button")
    sizes = [(float(t.get("font-size")), t.text == g.get("data-point")) for g in root.iter(SVG + "g") for t in g.findall(SVG + "text")]
    words, codes = [size for size, code in sizes if not code], [size for size, code in sizes if code]
    expect(min(words) >= 14 and codes and min(codes) > max(words), f"{name}: words {min(words)}-{max(words)}, codes {codes}")
    hand = next(g for g in root.iter(SVG + "g") if g.get("class") == "hand").find(SVG + "line")
    rim = next(g for g in root.iter(SVG + "g") if g.get("class") == "rim").find(SVG + "circle")
    x1, y1, x2, y2 = (float(hand.get(k, "0")) for k in ("x1", "y1", "x2", "y2"))
    expect((x1, y1) == (0, 0) and abs(math.hypot(x2, y2) - float(rim.get("r"))) < 0.01, f"{name}: the hand runs {x1},{y1} to {x2},{y2}")
full_only = run("Europe/Madrid", "--schedule=2026-12-16", "--wheel", "--wheel-layout=full")
expect(full_only.stdout == run("Europe/Madrid", "--schedule=2026-12-16", "--wheel").stdout, "--wheel-layout=full is not the full wheel")
for wrong in (["--wheel", "--wheel-layout=tiny"], ["--wheel-layout=phone"]):
    refused = run("Europe/Madrid", "--schedule=2026-12-16", *wrong)
    expect(refused.returncode == 2 and "--wheel-layout" in refused.stderr, f"{wrong}: {refused.returncode} {refused.stderr}")

# What it refuses, and a write that fails.
skipped = run("Europe/Madrid", "--schedule=2026-03-29", "--wheel", "--at=02:30")
expect(skipped.returncode == 1 and "02:30" in skipped.stderr and skipped.stdout == "", f"a skipped time: {skipped.returncode} {skipped.stderr}")
elsewhere = run("Europe/Madrid", "--schedule=2026-03-29", "--wheel", "--at=00:30", "--solar-time=true", "--longitude=3.7W")
expect(elsewhere.returncode == 1 and "not in the stretches of this day's plan" in elsewhere.stderr, f"a time before the day: {elsewhere.stderr}")
with open("/dev/full", "w") as full:
    written = run("Europe/Madrid", "--schedule=2026-12-16", "--wheel", stdout=full)
expect(written.returncode == 3 and "cannot write the results" in written.stderr, f"a full disk: {written.returncode} {written.stderr}")

if failures:
    sys.exit(f"{len(failures)} failures")
print("the wheel agrees with the plan")
