#!/usr/bin/python3
"""The day as a wheel read as a person reads the picture, not by its data- attributes: each arc's
clock minutes from its path's geometry, each text by where it stands (inside an arc, or outside the
rings at the end of a leader line that starts inside one), and what they say held against the rows
of the same day's plan (zentavo-cli --schedule) and the zone's clock (the system's zone data, which
zentavo-cli reads too).

    WheelDrawingTest.py path/to/zentavo-cli"""

import datetime
import math
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zoneinfo

PROGRAM = sys.argv[1]
SVG = "{http://www.w3.org/2000/svg}"
# The rings by their radii, as the picture draws them.
HOUR, POINT, METHOD, INNER = (224, 282), (166, 222), (110, 164), (60, 106)
BRANCHES = dict(zip("klabcdefghij", ["Zi", "Chou", "Yin", "Mao", "Chen", "Si", "Wu", "Wei", "Shen", "You", "Xu", "Hai"]))
failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)
    return condition


def run(zone, *arguments):
    return subprocess.run([PROGRAM, *arguments], env=dict(os.environ, TZ=zone), capture_output=True, text=True)


def plan_rows(text):
    lines = text.splitlines()
    header = next(i for i, line in enumerate(lines) if line.startswith("date "))
    hour_at, woman_at = lines[header].index("hour"), lines[header].index("woman")
    rows = []
    for line in lines[header + 1:]:
        rows.append({"date": line[:10], "time": line[12:hour_at].strip(), "hour": line[hour_at:hour_at + 2],
                     "meridian": line[hour_at + 6:hour_at + 24].strip(), "code": line[hour_at + 24:hour_at + 29].strip(),
                     "man": line[hour_at + 29:woman_at].strip(), "woman": line[woman_at + 5:].strip()})
    return lines[0], rows


class Font:
    """A TrueType font's advance widths, read from the file the picture names (Liberation Sans): how
    wide a renderer sets a text, measured apart from the picture's own estimate."""

    def __init__(self, path):
        data = open(path, "rb").read()
        tables = {data[12 + 16 * i:16 + 16 * i].decode(): struct.unpack(">II", data[20 + 16 * i:28 + 16 * i])
                  for i in range(struct.unpack(">H", data[4:6])[0])}
        head, hhea, hmtx, cmap = (tables[t][0] for t in ("head", "hhea", "hmtx", "cmap"))
        self.em = struct.unpack(">H", data[head + 18:head + 20])[0]
        metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metrics)]
        # The Unicode BMP subtable (format 4): each code's glyph.
        self.glyphs = {}
        for i in range(struct.unpack(">H", data[cmap + 2:cmap + 4])[0]):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            at = cmap + offset
            if (platform, encoding) != (3, 1) or struct.unpack(">H", data[at:at + 2])[0] != 4:
                continue
            segments = struct.unpack(">H", data[at + 6:at + 8])[0] // 2
            ends = struct.unpack(f">{segments}H", data[at + 14:at + 14 + 2 * segments])
            starts_at = at + 16 + 2 * segments
            starts = struct.unpack(f">{segments}H", data[starts_at:starts_at + 2 * segments])
            deltas = struct.unpack(f">{segments}h", data[starts_at + 2 * segments:starts_at + 4 * segments])
            ranges_at = starts_at + 4 * segments
            ranges = struct.unpack(f">{segments}H", data[ranges_at:ranges_at + 2 * segments])
            for k in range(segments):
                for code in range(starts[k], min(ends[k], 0x2100) + 1):
                    if ranges[k] == 0:
                        glyph = (code + deltas[k]) % 65536
                    else:
                        where = ranges_at + 2 * k + ranges[k] + 2 * (code - starts[k])
                        glyph = struct.unpack(">H", data[where:where + 2])[0]
                        glyph = (glyph + deltas[k]) % 65536 if glyph else 0
                    self.glyphs[chr(code)] = glyph

    def width(self, text, size):
        return sum(self.advances[min(self.glyphs.get(c, 0), len(self.advances) - 1)] for c in text) / self.em * size


FONTS = "/usr/share/fonts/truetype/liberation2/"  # Debian's fonts-liberation2 (scripts/install-deps)
REGULAR, BOLD = Font(FONTS + "LiberationSans-Regular.ttf"), Font(FONTS + "LiberationSans-Bold.ttf")


def angle_of(x, y):
    return math.degrees(math.atan2(x, -y)) % 360


def words(texts):
    return " ".join(texts).replace(",", "").split()


class Drawing:
    """The picture's arcs and texts, each text given to the arc it stands in or is led to."""

    def __init__(self, root):
        self.root = root
        low, low2, size, _ = (float(v) for v in root.get("viewBox").split())
        self.box = (low, low + size)
        self.groups = []
        self.all_texts, self.leaders = [], []
        for group in root.iter(SVG + "g"):
            arcs = []
            for path in group.findall(SVG + "path"):
                n = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", path.get("d"))]
                first, end = angle_of(n[0], n[1]), angle_of(n[7], n[8])
                span = (end - first) % 360
                inner = n[11] if len(n) > 16 else 0
                arcs.append({"outer": n[2], "inner": inner, "from": first, "to": first + span,
                             "minutes": (round(first * 4), round(first * 4) + round(span * 4)), "texts": []})
            lines = [tuple(float(line.get(k)) for k in ("x1", "y1", "x2", "y2")) for line in group.findall(SVG + "line")]
            if group.get("class") == "stretch":
                self.leaders += lines
            loose = []
            for text in group.findall(SVG + "text"):
                size = float(text.get("font-size"))
                turn = 0.0
                if text.get("transform"):
                    turn = math.radians(float(re.match(r"rotate\((-?[\d.]+)", text.get("transform")).group(1)))
                # The text's middle, a third of its size above its baseline in its own "up".
                drop = 0.35 * size
                x, y = float(text.get("x")) + drop * math.sin(turn), float(text.get("y")) - drop * math.cos(turn)
                width = (BOLD if text.get("font-weight") == "bold" else REGULAR).width(text.text, size)
                entry = {"text": text.text, "x": x, "y": y, "size": size, "width": width, "turn": turn}
                self.all_texts.append(entry)
                arc = self.arc_at(arcs, x, y)
                if arc is not None:
                    arc["texts"].append(entry)
                    # Set whole inside its arc: both ends of its baseline's middle line, as wide as
                    # the font sets it.
                    for end in (-1, 1):
                        ex, ey = x + end * width / 2 * math.cos(turn), y + end * width / 2 * math.sin(turn)
                        expect(self.arc_at([arc], ex, ey, 0.5) is arc,
                               f"{group.get('aria-label')!r}: {text.text!r} runs out of its arc {arc['minutes']}")
                else:
                    loose.append(entry)
            # Outside every arc: a text belongs where the leader line that ends at its edge (within
            # what a renderer's bold may differ from the picture's estimate of it) starts,
            # and only one leader may end there.
            leaders = []
            for x1, y1, x2, y2 in lines:
                for (nx, ny), (fx, fy) in (((x1, y1), (x2, y2)), ((x2, y2), (x1, y1))):
                    arc = self.arc_at(arcs, fx, fy)
                    if arc is not None and self.arc_at(arcs, nx, ny) is None:
                        leaders.append((nx, ny, arc))
            for entry in loose:
                reaching = [arc for nx, ny, arc in leaders
                            if abs(nx - entry["x"]) <= entry["width"] / 2 + 4 and abs(ny - entry["y"]) <= entry["size"] * 0.6 + 2]
                if len(reaching) == 1:
                    entry["led"] = True
                    reaching[0]["texts"].append(entry)
                expect(len(reaching) <= 1, f"{group.get('aria-label')!r}: {len(reaching)} leaders end at {entry['text']!r}")
            for entry in loose:
                expect(entry.get("led") or group.get("class") in ("rim", "centre"),
                       f"{group.get('class')} {group.get('aria-label')!r}: {entry['text']!r} stands in no arc and is led to none")
            self.groups.append({"element": group, "arcs": arcs, "texts": loose})

    @staticmethod
    def arc_at(arcs, x, y, spare=0.0):
        radius, angle = math.hypot(x, y), angle_of(x, y)
        slack = math.degrees(spare / max(radius, 1))
        for arc in arcs:
            if arc["inner"] - spare <= radius <= arc["outer"] + spare and (angle - arc["from"] + slack) % 360 <= arc["to"] - arc["from"] + 2 * slack:
                return arc
        return None

    def led_texts(self):
        return [t for g in self.groups for a in g["arcs"] for t in a["texts"] if t.get("led")]

    def of(self, kind):
        return [g for g in self.groups if g["element"].get("class") == kind]


def in_ring(arc, ring):
    return abs(arc["inner"] - ring[0]) < 0.5 and abs(arc["outer"] - ring[1]) < 0.5


def clock_walk(zone, date):
    """Every UTC minute from two days before the date's midnight to two days after: its clock minute
    counted from the date's midnight, and whether the clock showed that minute before."""
    tz = zoneinfo.ZoneInfo(zone)
    midnight = datetime.datetime.fromisoformat(date)
    start = (midnight - datetime.timedelta(days=2)).replace(tzinfo=datetime.timezone.utc)
    seen, walk = set(), {}
    utc = start
    offset_of = {}
    for i in range(5 * 1440):
        if i % 15 == 0 or True:
            offset = utc.astimezone(tz).utcoffset()
        clock = utc + offset
        dial = round((clock.replace(tzinfo=None) - midnight).total_seconds() / 60)
        key = round((utc - datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)).total_seconds() / 60)
        walk[key] = (dial, dial in seen)
        offset_of[key] = round(offset.total_seconds() / 60)
        seen.add(dial)
        utc += datetime.timedelta(minutes=1)
    return walk, offset_of


def row_utc(row, walk, offset_of, which):
    """The UTC minute of a row's first or last clock minute, read from its text."""
    match = re.match(r"(\d\d:\d\d)(?: \(UTC([+-]\d\d):(\d\d)\))?-(\d\d:\d\d)(?: \(UTC([+-]\d\d):(\d\d)\))?(\+1)?", row["time"])
    time, hours, minutes = match.group(1, 2, 3) if which == "first" else match.group(4, 5, 6)
    day = datetime.date.fromisoformat(row["date"]) + datetime.timedelta(days=1 if which == "last" and match.group(7) else 0)
    clock = (day - datetime.date(1970, 1, 1)).days * 1440 + int(time[:2]) * 60 + int(time[3:])
    candidates = [u for u in walk if u + offset_of[u] == clock]
    if hours is not None:
        offset = int(hours) * 60 + (int(minutes) if hours[0] != "-" else -int(minutes))
        candidates = [u for u in candidates if offset_of[u] == offset]
    return min(candidates)


def check_day(name, zone, date, *options, wheel=(), sex=None, method=None):
    plan = run(zone, "--schedule=" + date, *options)
    extra = [*wheel] + (["--sex=" + sex] if sex else []) + (["--method=" + method] if method else [])
    drawn = run(zone, "--schedule=" + date, "--wheel", *options, *extra)
    if not expect(plan.returncode == 0 and drawn.returncode == 0, f"{name}: exit {plan.returncode}, {drawn.returncode} {drawn.stderr}"):
        return
    heading, rows = plan_rows(plan.stdout)
    picture = Drawing(ET.fromstring(drawn.stdout))
    walk, offset_of = clock_walk(zone, date)
    stretches = picture.of("stretch")
    expect(len(stretches) == len(rows), f"{name}: {len(stretches)} stretches drawn, {len(rows)} rows")
    wheel_day = datetime.date.fromisoformat(date)
    inner_kinds = set()
    for row, group in zip(rows, stretches):
        where = f"{name}, {row['date']} {row['time']}"
        first, last = row_utc(row, walk, offset_of, "first"), row_utc(row, walk, offset_of, "last")
        # Where each minute belongs: the outer rings for the date's clock the first time it shows a
        # minute, the inner ring for a second pass and for another date's clock.
        expected = []
        for u in range(first, last + 1):
            dial, again = walk[u]
            inner = again or dial < 0 or dial >= 1440
            expected.append((dial % 1440, inner))
            if inner:
                inner_kinds.add("day before" if dial < 0 else "next day" if dial >= 1440 else "2nd pass")
        arcs = group["arcs"]
        point_arcs = [a for a in arcs if in_ring(a, POINT)]
        inner_arcs = [a for a in arcs if in_ring(a, INNER)]
        shown = sorted([(m % 1440, False) for a in point_arcs for m in range(*a["minutes"])] +
                       [(m % 1440, True) for a in inner_arcs for m in range(*a["minutes"])])
        expect(shown == sorted(expected), f"{where}: drawn {sorted(set((a['minutes'], in_ring(a, INNER)) for a in point_arcs + inner_arcs))}")

        first_time, last_time = re.match(r"(\d\d:\d\d(?: \(UTC[+-]\d\d:\d\d\))?)-(.*)$", row["time"]).groups()
        # Its name, as the plan writes the row.
        next_day = last_time.endswith("+1")
        span = first_time + "–" + last_time.removesuffix("+1")
        day = datetime.date.fromisoformat(row["date"])
        note = "next day" if day > wheel_day else "day before" if day < wheel_day else "ends next day" if next_day else ""
        span += f" ({note})" if note else ""
        label = group["element"].get("aria-label") or group["element"].find(SVG + "title").text
        expect(label.startswith(span + ", " + row["code"] + " "), f"{where}: named {label!r}, the plan writes {span!r}")

        # What the rings say: the double-hour and meridian, the point (and the patient's hand and
        # side), the method's points; the inner ring the point and which pass or day.
        def said(ring):
            return words(t["text"] for a in arcs if in_ring(a, ring) for t in a["texts"])
        if point_arcs:
            expect(said(HOUR) == [BRANCHES[row["hour"][1]], *row["meridian"].split()], f"{where}: the double-hour says {said(HOUR)}")
            place = row[sex].split() if sex else []
            expect(said(POINT) == [row["code"], *words(place)], f"{where}: the point's ring says {said(POINT)}, the plan {row['code']} {place}")
            if method and "(" not in first_time:
                moment = run(zone, row["date"], first_time, "w", "--methods", *options)
                codes = re.search("^" + method.replace("-", " ") + r": ([^;]*);", moment.stdout, re.M).group(1).split()
                expect(said(METHOD) == codes, f"{where}: the method's ring says {said(METHOD)}, {method} {codes}")
        for arc in inner_arcs:
            texts = words(t["text"] for t in arc["texts"])
            expect(texts[:1] == [row["code"]], f"{where}: the inner arc {arc['minutes']} says {texts}")

    # The centre says what the inner ring holds.
    centre = picture.of("centre")[0]
    centre_lines = [t["text"] for t in centre["texts"]]
    for kind in ("2nd pass", "day before", "next day"):
        expect(("inner ring: " + kind in centre_lines) == (kind in inner_kinds), f"{name}: the centre says {centre_lines}, the inner ring holds {inner_kinds}")

    # The rim marks each minute of the date the clock skips or shows twice, and no other.
    counts = [0] * 1440
    for dial, _ in walk.values():
        if 0 <= dial < 1440:
            counts[dial] += 1
    marked = [False] * 1440
    for arc in picture.of("rim")[0]["arcs"]:
        for m in range(*arc["minutes"]):
            marked[m % 1440] = True
    wrong = [m for m in range(1440) if marked[m] != (counts[m] != 1)]
    expect(not wrong, f"{name}: the rim's marks are wrong at {len(wrong)} minutes from {wrong[:1]}")
    # A text said outside the rings meets no other such text nor an hour's number.
    rim_texts = [t for t in picture.of("rim")[0]["texts"]]
    boxes = [(t, (t["x"] - t["width"] / 2, t["y"] - t["size"] / 2, t["x"] + t["width"] / 2, t["y"] + t["size"] / 2))
             for t in picture.led_texts() + rim_texts]
    for i, (a, (l1, t1, r1, b1)) in enumerate(boxes):
        for b, (l2, t2, r2, b2) in boxes[i + 1:]:
            expect(not (l1 < r2 and l2 < r1 and t1 < b2 and t2 < b1) or (a in rim_texts and b in rim_texts),
                   f"{name}: {a['text']!r} and {b['text']!r} stand over each other")
    # A leader runs between the hours' numbers: a point every unit along it, from two units out of
    # its arc to a few short of its text, stands in no number's room as the font sets it.
    for x1, y1, x2, y2 in picture.leaders:
        length = math.hypot(x2 - x1, y2 - y1)
        for step in range(2, int(length) - 5):
            px, py = x1 + (x2 - x1) * step / length, y1 + (y2 - y1) * step / length
            over = [t["text"] for t in rim_texts
                    if abs((px - t["x"]) * math.cos(t["turn"]) + (py - t["y"]) * math.sin(t["turn"])) < t["width"] / 2 and
                    abs(-(px - t["x"]) * math.sin(t["turn"]) + (py - t["y"]) * math.cos(t["turn"])) < t["size"] * 0.35]
            if not expect(not over, f"{name}: the leader from {x1:.0f},{y1:.0f} runs across {over}"):
                break
    # Nothing stands outside the picture.
    low, high = picture.box
    for group in picture.groups:
        for arc in group["arcs"]:
            for t in arc["texts"]:
                expect(low < t["x"] - t["width"] / 2 and t["x"] + t["width"] / 2 < high and low < t["y"] - t["size"] / 2 and
                       t["y"] + t["size"] / 2 < high, f"{name}: {t['text']!r} outside the picture")


DAYS = [
    ("a day by the clock, with a sex", "Europe/Madrid", "2026-12-16", (), {"sex": "woman"}),
    ("the clock falls back", "Europe/Madrid", "2026-10-25", (), {"sex": "man", "method": "ling-gui"}),
    ("the clock springs forward", "Europe/Madrid", "2026-03-29", (), {"sex": "woman"}),
    ("fall back by the sun", "Europe/Madrid", "2026-10-25", ("--solar-time=true", "--longitude=3.7W"), {"sex": "woman"}),
    ("east of the date line by the sun", "Pacific/Kiritimati", "2026-06-01", ("--solar-time=true", "--longitude=157.4W"), {"sex": "man"}),
    ("three-quarter-hour offsets falling back", "Pacific/Chatham", "2026-04-05", (), {"sex": "woman"}),
    ("a Zi hour of an hour by the sun", "Pacific/Tongatapu", "2026-06-10", ("--solar-time=true", "--longitude=175.2W"),
     {"method": "ling-gui", "sex": "man"}),
    ("both Zi pieces under an hour by the sun", "Europe/London", "2026-03-29", ("--solar-time=true", "--longitude=0.12W"), {"sex": "woman"}),
    ("an inner arc that reaches the next day", "America/Santiago", "2026-04-04", ("--solar-time=true", "--longitude=70.67W"),
     {"method": "fei-teng"}),
    ("a second pass before the day's own first", "Antarctica/Troll", "2026-10-25", ("--solar-time=true", "--longitude=2.53E"),
     {"sex": "woman", "method": "na-zi"}),
    ("the clock skips the day's last half hour", "Asia/Pyongyang", "2018-05-04", (), {"sex": "man"}),
    ("the clock skips the day's first hour", "America/Havana", "2026-03-08", (), {"sex": "woman", "method": "na-zi"}),
    ("a half-hour change", "Australia/Lord_Howe", "2026-04-05", (), {"sex": "woman", "method": "ling-gui"}),
    ("a day by the sun half a world from its clock", "America/Boise", "2026-06-21", ("--solar-time=true", "--longitude=109.03E"),
     {"sex": "woman", "method": "ling-gui"}),
    ("a day by mean solar time far from the zone's meridian", "Asia/Kashgar", "2026-06-21", ("--solar-time=mean", "--longitude=75.99E"),
     {"sex": "man", "method": "fei-teng"}),
]
for name, zone, date, options, extra in DAYS:
    check_day(name, zone, date, *options, **extra)

if failures:
    sys.exit(f"{len(failures)} failures")
print("the drawing says what the plan says")
