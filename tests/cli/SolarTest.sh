#!/usr/bin/env bash
# zentavo-cli following the sun, as a shell user meets it: a solar moment's answer is the usual
# answer of that solar moment; the local zone is the C library's (TZ), a clock time skipped in
# spring is refused and one shown twice in autumn is taken once and said so; --batch adds the
# solar moment; the next point is announced near the end of a stretch; a refused search prints
# nothing; a full disk is reported.
#   SolarTest.sh ZENTAVO-CLI
set -uo pipefail
cli=$1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# 1. The lines after "solar time D T" are exactly the clock answer for D and T's hour and minute.
while read -r date time sex longitude offset kind; do
  out=$("$cli" --solar-time="$kind" --longitude="$longitude" --utc-offset="$offset" "$date" "$time" "$sex") ||
    { fail "$date $time $longitude $offset: exit status $?"; continue; }
  first=${out%%$'\n'*}
  [[ $first =~ ^solar\ time\ ([0-9]{4}-[0-9]{2}-[0-9]{2})\ ([0-9]{2}:[0-9]{2}):[0-9]{2}\ \( ]] ||
    { fail "$date $time: first line '$first'"; continue; }
  expected=$("$cli" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" "$sex")
  rest=${out#*$'\n'}
  [[ ${rest:0:${#expected}} == "$expected" ]] || fail "$date $time $longitude: the lines after the first are not those of ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
done <<'MOMENTS'
2014-03-14 10:00 man 123.1W -07:00 true
2003-10-05 14:30 woman 13.4 +02:00 true
2003-10-05 00:10 man -10 Z mean
2020-02-29 23:55 w 179.5E +12:00 true
2040-07-01 12:00 m 3°42'W +02:00 true
MOMENTS

# 2. The local zone, daylight saving included: July in Madrid is UTC+02:00.
a=$(TZ=Europe/Madrid "$cli" --solar-time=true --longitude=-3.7 2026-07-15 14:30 w)
b=$("$cli" --solar-time=true --longitude=-3.7 --utc-offset=+02:00 2026-07-15 14:30 w)
[[ $a == "$b" ]] || fail "TZ=Europe/Madrid in July is not UTC+02:00"
err=$(TZ=Europe/Madrid "$cli" --solar-time=true --longitude=-3.7 2026-03-29 02:30 w 2>&1 >/dev/null)
[[ $? == 1 && $err == "zentavo-cli: clock time 2026-03-29 02:30 does not exist in the local time zone: clocks jump from 02:00 to 03:00 (UTC+01:00 to UTC+02:00)" ]] ||
  fail "a skipped clock time: '$err'"
out=$(TZ=Europe/Madrid "$cli" --solar-time=true --longitude=-3.7 2026-10-25 02:30 w)
[[ $out == *$'\nnote: clock time 2026-10-25 02:30 happens twice in the local time zone (UTC+02:00, then UTC+01:00); the first is used' ]] ||
  fail "a clock time shown twice: '$out'"
[[ $out == "solar time 2026-10-25 00:31:"* ]] || fail "a clock time shown twice takes the first: '${out%%$'\n'*}'"

# 3. --batch: the clock's fields, the solar moment's pillars and point, then the solar moment.
solar=$(printf '2014-03-14 10:00 man\n2026-03-29 02:30 w\n' |
  TZ=America/Los_Angeles "$cli" --batch --solar-time=true --longitude=123.1W)
status=$?
[[ $status == 0 ]] || fail "--batch in solar time: exit status $status"
IFS=$'\t' read -r -a fields <<<"$solar"
[[ ${#fields[@]} == 15 && ${fields[0]} == 2014-03-14 && ${fields[1]} == 10:00 ]] || fail "--batch fields: '$solar'"
clock=$("$cli" --batch <<<"${fields[13]} ${fields[14]:0:5} man")
IFS=$'\t' read -r -a expected <<<"$clock"
[[ ${fields[*]:3:10} == "${expected[*]:3:10}" ]] || fail "--batch pillars '${fields[*]:3:10}' are not those of ${fields[13]} ${fields[14]}"

# 4. The next point, less than five minutes before the next stretch; not six minutes before.
near=$("$cli" --solar-time=mean --longitude=0 --utc-offset=Z 2003-10-05 12:57 man)
[[ $near == *$'\nnext: F1 (Small Intestine) opens at 13:00 on the clock, in 3 minutes: right hand, back of the fingers' ]] ||
  fail "no next point three minutes before it: '$near'"
far=$("$cli" --solar-time=mean --longitude=0 --utc-offset=Z 2003-10-05 12:54 man)
[[ $far != *next:* ]] || fail "a next point six minutes before it"

# 5. A refused search or plan writes nothing to standard output; a full disk is reported.
for args in "--find=F1 --from=2061-12-30 --days=5 --ics --utc-offset=Z" "--find=f --from=2061-12-31 --days=1 --ics --solar-time=true --longitude=179 --utc-offset=-12"; do
  # shellcheck disable=SC2086
  out=$("$cli" $args 2>/dev/null)
  status=$?
  [[ $status == 1 && -z $out ]] || fail "$args: status $status, printed '${out:0:80}'"
done
for args in "--find=F1 --from=2026-12-15 --ics --utc-offset=Z" "--schedule=2026-12-15 --solar-time=true --longitude=13.4" \
            "--solar-time=true --longitude=13.4 2026-12-15 10:00 m"; do
  # shellcheck disable=SC2086
  err=$("$cli" $args 2>&1 >/dev/full)
  status=$?
  [[ $status == 3 && $err == "zentavo-cli: cannot write the results: No space left on device" ]] || fail "$args > /dev/full: $status '$err'"
done

# 6. The plan in clock times: thirteen stretches of the solar day, the first at its 00:00.
plan=$("$cli" --schedule=2026-12-15 --solar-time=true --longitude=13.4 --utc-offset=+01:00)
rows=$(grep -cE '^[0-9]{4}-[0-9]{2}-[0-9]{2}  ' <<<"$plan")
[[ $rows == 13 ]] || fail "the solar plan has $rows stretches"
[[ $(sed -n 7p <<<"$plan") == "2026-12-15  00:02-01:01"* ]] || fail "the solar plan's first stretch: '$(sed -n 7p <<<"$plan")'"

if ((failures > 0)); then
  echo "$failures failures" >&2
  exit 1
fi
echo "solar time on the command line: all checks passed"
