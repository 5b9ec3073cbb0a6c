#!/usr/bin/env bash
# Reads what the plan window wrote (TimeAndPlan.ThePlanGoesToACalendarFileAndOnPaper and
# TimeAndPlan.TheWheelStressesNowAndPrintsOnOnePage) with other
# programs: the calendar with python3-icalendar, its events equal to zentavo-cli's for the same
# day and zone; the printouts with poppler's tools: the plan on one page holding the date and the 13
# stretches, the wheel on one page under the heading.
#   CheckPlanFiles.sh FOLDER EXPECTED-FOLDER
set -euo pipefail
folder=$1 expected=$2
calendar=$folder/plan-2026-10-25-clock.ics printout=$folder/plan-2026-10-25-clock.pdf
wheel=$folder/plan-wheel-2026-10-25-true.pdf
[[ -s $calendar && -s $printout && -s $wheel ]] || { echo "missing $calendar, $printout or $wheel: run the window tests first" >&2; exit 1; }

/usr/bin/python3 - "$calendar" "$expected/plan-2026-10-25-clock.ics" <<'PYTHON'
import sys
from icalendar import Calendar

def events(path):
    with open(path, 'rb') as file:
        calendar = Calendar.from_ical(file.read())
    return [(str(e['UID']), e['DTSTART'].dt.isoformat(), e['DTEND'].dt.isoformat(), str(e['SUMMARY']), str(e['DESCRIPTION']))
            for e in calendar.walk('VEVENT')]

window, cli = events(sys.argv[1]), events(sys.argv[2])
if window != cli:
    for a, b in zip(window, cli):
        if a != b:
            print('window:', a, '\ncli:   ', b)
    sys.exit(f'the window wrote {len(window)} events, zentavo-cli {len(cli)}; they differ')
print(f'calendar: {len(window)} events, each equal to zentavo-cli --schedule 2026-10-25 --ics')
PYTHON

pages=$(pdfinfo "$printout" | sed -n 's/^Pages: *//p')
[[ $pages == 1 ]] || { echo "the printout has $pages pages, not one" >&2; exit 1; }
text=$(pdftotext -layout "$printout" -)
grep -q "2026-10-25" <<< "$text" || { echo "the printout does not hold the date" >&2; exit 1; }
rows=$(grep -cE "^ *2026-10-2[56] +[0-9]{2}:[0-9]{2}-[0-9]{2}:[0-9]{2}" <<< "$text" || true)
[[ $rows == 13 ]] || { echo "the printout holds $rows stretches, not 13:" >&2; echo "$text" >&2; exit 1; }
echo "printout: one page, the date and 13 stretches"

# The wheel's printout: one page, the plan's heading, then the wheel: its 24 hours and its centre
# (its other texts follow the arcs, turned, which a text extractor breaks up).
pages=$(pdfinfo "$wheel" | sed -n 's/^Pages: *//p')
[[ $pages == 1 ]] || { echo "the wheel's printout has $pages pages, not one" >&2; exit 1; }
# Read without spaces: the text extractor spaces some words of the Windows build's printout apart.
text=$(pdftotext "$wheel" - | tr -d ' ')
grep -q "2026-10-25,thedaybytruesolartimeatlongitude3.7W" <<< "$text" || { echo "the wheel's printout has no heading:" >&2; echo "$text" >&2; exit 1; }
for hour in $(seq 0 23) "a 25-hour day" "03:00 back to 02:00"; do
  grep -qx "${hour// /}" <<< "$text" || { echo "the wheel's printout does not hold '$hour'" >&2; exit 1; }
done
echo "the wheel's printout: one page, the heading, the 24 hours and what the clock does"
