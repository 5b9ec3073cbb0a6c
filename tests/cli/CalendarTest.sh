#!/usr/bin/env bash
# zentavo-cli's calendars read by real programs: Debian's python3-icalendar parses every file
# back to the stretches the table shows, and khal imports it into a calendar of its own, lists the
# same events, and adds none on a second import.
#   CalendarTest.sh ZENTAVO-CLI SCRATCH-FOLDER
set -uo pipefail
cli=$1
scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch/calendar"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The stretches as the table gives them (date, clock times) and as the calendar gives them (UTC),
# with the clock at UTC+01:00: each event must be the table's row an hour earlier.
searches=(
  "--find=F1 --from=2026-12-15 --days=30"
  "--find=Gall-Bladder --from=2026-12-31 --days=3 --solar-time=true --longitude=13.4"
  "--schedule=2026-12-15 --solar-time=mean --longitude=-3.7"
  "--schedule=2003-10-05"
  "--find=LU7 --method=ling-gui --from=2026-12-15 --days=5"
  "--find=GB44 --method=na-jia --from=2026-12-15 --days=20 --solar-time=true --longitude=13.4"
  "--find=GB40 --method=na-zi --from=2026-12-15 --days=3"
)
for search in "${searches[@]}"; do
  # shellcheck disable=SC2086
  "$cli" $search --utc-offset=+01:00 --ics >"$scratch/found.ics" || fail "$search --ics: exit status $?"
  # shellcheck disable=SC2086
  "$cli" $search --utc-offset=+01:00 >"$scratch/found.txt"
  /usr/bin/python3 - "$scratch/found.ics" "$scratch/found.txt" <<'PY' || fail "$search: python3-icalendar disagrees"
import datetime, re, sys
import icalendar
raw = open(sys.argv[1], 'rb').read()
assert raw.endswith(b'\r\n') and b'\n' not in raw.replace(b'\r\n', b''), 'every line ends in CRLF'
assert all(len(line) <= 75 for line in raw.split(b'\r\n')), 'lines fold at 75 octets'
calendar = icalendar.Calendar.from_ical(raw)
assert str(calendar['VERSION']) == '2.0' and calendar['PRODID']
events = [c for c in calendar.walk() if c.name == 'VEVENT']
rows = [line for line in open(sys.argv[2]) if re.match(r'\d{4}-\d\d-\d\d  \d\d:\d\d-', line)]
searched = next((m.group(1) for m in map(re.compile(r'^date .* (\S+) as$').match, open(sys.argv[2])) if m), None)
assert len(events) == len(rows) > 0, (len(events), len(rows))
clock = datetime.timezone(datetime.timedelta(hours=1))
for event, row in zip(events, rows):
    start, end = event.decoded('DTSTART'), event.decoded('DTEND')
    assert start.tzinfo is not None and start.utcoffset() == datetime.timedelta(0), 'DTSTART in UTC'
    assert str(event['DTSTART'].to_ical(), 'ascii').endswith('Z') and str(event['DTEND'].to_ical(), 'ascii').endswith('Z')
    date, times = row.split()[:2]
    first, last = times.split('-')
    shown = datetime.datetime.fromisoformat(date + 'T' + first).replace(tzinfo=clock)
    assert start == shown, (start, row)
    last_shown = (end - datetime.timedelta(minutes=1)).astimezone(clock).strftime('%H:%M')
    assert last_shown == last[:5], (end, row)
    code = str(event['SUMMARY']).split(' open: ')[0].split()[0]
    # The row shows the point, or for a classical method what the point searched for is there.
    assert code in row.split()[2:] or searched == code, (event['SUMMARY'], row)
    if ' method' in str(event['SUMMARY']) or 'Ba Fa' in str(event['SUMMARY']):
        # A classical method's event says what the line of that method says, which names the point.
        assert re.match(r'(na jia|na zi|ling gui|fei teng): ', str(event['DESCRIPTION'])), event['DESCRIPTION']
        assert re.search(r'\b' + code + r'\b', str(event['DESCRIPTION'])), event['DESCRIPTION']
    else:
        assert 'Man: ' in str(event['DESCRIPTION']) and 'Woman: ' in str(event['DESCRIPTION'])
assert len({str(e['UID']) for e in events}) == len(events), 'one UID per event'
PY
done

# khal: import twice, list once.
cat >"$scratch/khal.conf" <<CONF
[calendars]
[[zentavo]]
path = $scratch/calendar
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = Europe/Berlin
default_timezone = Europe/Berlin
CONF
"$cli" --find=F1 --from=2026-12-15 --days=30 --utc-offset=+01:00 --ics >"$scratch/f1.ics"
khal() { HOME=$scratch XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch command khal -c "$scratch/khal.conf" "$@"; }
khal import --batch -a zentavo "$scratch/f1.ics" || fail "khal import: exit status $?"
first=$(ls "$scratch/calendar" | wc -l)
khal import --batch -a zentavo "$scratch/f1.ics" || fail "khal's second import: exit status $?"
second=$(ls "$scratch/calendar" | wc -l)
listed=$(khal list --format '{start} {end} {title}' 2026-12-15 31d | grep ' open: ')
expected=$("$cli" --find=F1 --from=2026-12-15 --days=30 --utc-offset=+01:00 |
  awk '/^[0-9][0-9][0-9][0-9]-/ { split($2, t, "-"); print $1 " " t[1] }')
rows=$(wc -l <<<"$expected")
[[ $first == "$rows" ]] || fail "khal holds $first events after one import, the search found $rows"
[[ $second == "$first" ]] || fail "a second import changed $first events into $second"
[[ $(wc -l <<<"$listed") == "$rows" ]] || fail "khal lists $(wc -l <<<"$listed") events: $listed"
while read -r date start _; do
  grep -q "^$date $start .* F1 open: Small Intestine$" <<<"$listed" || fail "khal does not list F1 from $date $start"
done <<<"$expected"

if ((failures > 0)); then
  echo "$failures failures" >&2
  exit 1
fi
echo "calendars: parsed by python3-icalendar ($((${#searches[@]})) files) and imported by khal ($rows events, twice): all checks passed"
