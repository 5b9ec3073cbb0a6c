#!/usr/bin/python3
"""What a screen reader hears from the desktop windows, read through the accessibility bus (AT-SPI)
as a screen reader reads it, not through the widgets: the line under the pillars by its own text, each
cell of the plan by its own content with the row's summary as its description, and the day's wheel
by the plan's heading with each stretch by that summary.

Run inside an X server and a D-Bus session of its own:
    xvfb-run -a dbus-run-session -- /usr/bin/python3 ScreenReader.py path/to/zentavo
The program is started with a settings folder of its own that follows true solar time at 3.7 W on
the clock of Europe/Madrid, driven through the bus (text set, buttons pressed), and ended."""

import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what, file=sys.stderr)


def wait_for(find, what, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise SystemExit("screen reader: gave up waiting for " + what)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def named(root, name, role=None):
    for node in walk(root):
        if node.name == name and (role is None or node.getRoleName() == role):
            return node
    return None


def press(root, name):
    # Found afresh each time: the bus may have dropped an object it handed out before.
    wait_for(lambda: named(root, name, "push button").queryAction().doAction(0) or True, "the button " + name)


def type_into(root, name, text):
    wait_for(lambda: named(root, name).queryEditableText().setTextContents(text), "the field " + name)


def main():
    program = sys.argv[1]
    settings = tempfile.mkdtemp(prefix="zentavo-screen-reader-")
    os.makedirs(os.path.join(settings, "Zentavo"))
    with open(os.path.join(settings, "Zentavo", "Zentavo.conf"), "w") as conf:
        conf.write("[time]\nmode=true\nzone=Europe/Madrid\nlongitude=3.7W\n")
    environment = dict(os.environ, XDG_CONFIG_HOME=settings, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    running = subprocess.Popen([program], env=environment)
    try:
        app = wait_for(lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "Zentavo"), None),
                       "the program on the accessibility bus")
        main_window = wait_for(lambda: next((w for w in app if w.name.startswith("Zentavo ")), None), "the main window")

        # The line under the pillars is heard as what it says; what it is comes as its description.
        line = wait_for(lambda: next((n for n in walk(main_window) if n.description == "Time followed"), None),
                        "the line of the time followed")
        expect(line.name == "True solar time at longitude 3.7 W, on the clock of Europe/Madrid",
               "the line before a moment is heard as %r" % line.name)

        for field, button, text in (("Year", "YEAR", "2026"), ("Month", "MONTH", "10"), ("Day", "DAY", "25"),
                                    ("Time, hours and minutes", "TIME", "03:30")):
            type_into(main_window, field, text)
            press(main_window, button)
        # zentavo-cli --solar-time=true --longitude=3.7W --utc-offset=+01:00 2026-10-25 03:30: solar time 02:31:07.
        wait_for(lambda: line.name.startswith("True solar time 02:31:07 "), "the line of the moment")
        expect(line.name == "True solar time 02:31:07 at longitude 3.7 W; the clock shows 03:30 (UTC+01:00, Europe/Madrid).",
               "the line of the moment is heard as %r" % line.name)

        # The plan of the day the clocks go back.
        press(main_window, "Plan…")
        plan = wait_for(lambda: next((w for w in app if w.name == "Plan"), None), "the plan window")
        type_into(plan, "Date of the plan", "2026-10-25")
        table = wait_for(lambda: named(plan, "The day's plan", "table"), "the plan's table")
        cells = table.queryTable()
        wait_for(lambda: cells.getAccessibleAt(1, 1).name.startswith("02:59"), "the plan of 2026-10-25")
        # zentavo-cli --solar-time=true --longitude=3.7W --schedule=2026-10-25 (TZ=Europe/Madrid), its
        # second row: 02:59 (UTC+02:00)-03:58  Al  Liver  L9 right hand, palm  L9 left hand, palm
        row = ["2026-10-25", "02:59 (UTC+02:00)-03:58", "Al", "Liver", "L9 right hand, palm", "L9 left hand, palm"]
        summary = "02:59 (UTC+02:00) to 03:59, L9 Liver, right hand palm for a man, left hand palm for a woman"
        for column, content in enumerate(row):
            cell = cells.getAccessibleAt(1, column)
            header = cells.getColumnHeader(column)
            expect(cell.name == content, "cell %d is heard as %r, not %r" % (column, cell.name, content))
            expect(cell.description == summary, "cell %d is described as %r" % (column, cell.description))
            expect(header is not None and header.name in ("Date", "Time", "Hour", "Meridian", "Man", "Woman"),
                   "cell %d is under no column name" % column)
        # Every cell says something of its own: no two cells of a row are heard alike unless they
        # show the same.
        names = [cells.getAccessibleAt(1, c).name for c in range(cells.nColumns)]
        expect(len(set(n for n in names if n)) >= 6, "the row's cells are heard as %r" % names)

        # The same day as a wheel: its tab chosen as a screen reader's user chooses it, then the
        # picture heard by the plan's heading and each stretch by its spoken row.
        tab = wait_for(lambda: named(plan, "The day as a wheel", "page tab"), "the wheel's tab")
        tab.queryAction().doAction(0)
        wheel = wait_for(lambda: next((n for n in walk(plan) if n.name.startswith("The day as a wheel: 2026-10-25")), None),
                         "the wheel")
        parts = wait_for(lambda: [child.name for child in wheel] or None, "the wheel's parts")
        # Each stretch named as its row is written (its first minute to its last), then its point.
        written = "02:59 (UTC+02:00)\u201303:58, L9 Liver, right hand palm for a man, left hand palm for a woman"
        expect(written in parts, "the wheel's stretches are heard as %r" % parts)
        stretches = [p for p in parts if re.match(r"\d\d:\d\d", p)]
        expect(len(stretches) == 13, "the wheel holds %d stretches: %r" % (len(stretches), parts))
        expect(all(child.getRoleName() == "image" for child in wheel if child is not None),
               "the wheel's parts are %r" % [child.getRoleName() for child in wheel])
    finally:
        running.terminate()
        try:
            running.wait(timeout=10)
        except subprocess.TimeoutExpired:
            running.kill()

    if failures:
        print("screen reader: %d of the checks failed" % len(failures), file=sys.stderr)
        return 1
    print("screen reader: the line, the plan's cells and the wheel's stretches are heard as they show")
    return 0


if __name__ == "__main__":
    sys.exit(main())
