#!/usr/bin/env bash
# Reads what the plan window wrote (TimeAndPlan.ThePlanGoesToACalendarFileAndOnPaper) with other
# programs: the calendar with python3-icalendar, its events equal to zentavo-cli's for the same
# day and zone; the printout with poppler's tools, one page holding the date and the 13 stretches.
#   CheckPlanFiles.sh FOLDER EXPECTED-FOLDER
set -euo pipefail
folder=$1 expected=$2
calendar=$folder/plan-2026-10-25-clock.ics printout=$folder/plan-2026-10-25-clock.pdf
[[ -s $calendar && -s $printout ]] || { echo "missing $calendar or $printout: run the window tests first" >&2; exit 1; }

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
