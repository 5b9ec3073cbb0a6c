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
[[ ${a#*$'\n'} == "${b#*$'\n'}" ]] || fail "TZ=Europe/Madrid in July is not UTC+02:00"
[[ ${a%%$'\n'*} == *"clock 2026-07-15 14:30 at UTC+02:00, Europe/Madrid (from TZ))" ]] || fail "the zone is not named: '${a%%$'\n'*}'"
err=$(TZ=Europe/Madrid "$cli" --solar-time=true --longitude=-3.7 2026-03-29 02:30 w 2>&1 >/dev/null)
[[ $? == 1 && $err == "zentavo-cli: clock time 2026-03-29 02:30 does not exist in Europe/Madrid: clocks jump from 02:00 to 03:00 (UTC+01:00 to UTC+02:00)" ]] ||
  fail "a skipped clock time: '$err'"
out=$(TZ=Europe/Madrid "$cli" --solar-time=true --longitude=-3.7 2026-10-25 02:30 w)
[[ $out == *$'\nnote: clock time 2026-10-25 02:30 happens twice in Europe/Madrid (UTC+02:00, then UTC+01:00); the first is used' ]] ||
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
for args in "--find=F1 --from=2061-12-30 --days=5 --ics --utc-offset=Z" "--find=f --from=2061-12-31 --days=1 --ics --solar-time=true --longitude=2 --utc-offset=Z"; do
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

# 7. Both sides of the date line: the sun's date is the place's, within twelve hours of the clock.
# Kiritimati keeps UTC+14:00 at 157.4 W; its sun is half an hour behind the clock, on the same day.
out=$(TZ=Pacific/Kiritimati "$cli" --solar-time=true --longitude=157.4W 2026-06-02 12:00 man)
[[ $out == "solar time 2026-06-02 11:32:"* ]] || fail "Kiritimati: '${out%%$'\n'*}'"
for zone in Pacific/Kiritimati:-157.4 Pacific/Apia:-171.77 Pacific/Chatham:-176.55 Pacific/Tongatapu:-175.2 \
            Pacific/Fakaofo:-171.23 Pacific/Kanton:-171.72 Pacific/Pago_Pago:-170.7 Pacific/Fiji:178.42 Pacific/Tarawa:173.0; do
  for clock in "00:30" "12:00" "23:30"; do
    first=$(TZ=${zone%%:*} "$cli" --solar-time=true --longitude="${zone#*:}" 2026-06-02 "$clock" m | head -n 1)
    [[ $first =~ ^solar\ time\ ([0-9-]+)\ ([0-9]{2}):([0-9]{2}) ]] || { fail "${zone%%:*} $clock: '$first'"; continue; }
    solar=$(( (10#$(date -u -d "${BASH_REMATCH[1]}" +%s) - 10#$(date -u -d 2026-06-02 +%s)) / 60 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]} ))
    clockMinutes=$(( 10#${clock:0:2} * 60 + 10#${clock:3:2} ))
    (( solar - clockMinutes <= 12 * 60 + 17 && clockMinutes - solar <= 12 * 60 + 17 )) || fail "${zone%%:*} $clock: sun $solar min, clock $clockMinutes"
  done
done
east=$("$cli" --solar-time=true --longitude=180 --utc-offset=Z 2026-06-02 12:00 m | head -n 1)
west=$("$cli" --solar-time=true --longitude=-180 --utc-offset=Z 2026-06-02 12:00 m | head -n 1)
[[ ${east%%(*} == "${west%%(*}" ]] || fail "180 E '$east' and 180 W '$west' differ"

# 8. A search gives each stretch whole, marked where it reaches beyond the days asked, with one UID
# whatever the range; the heading names the zone and its offsets.
one=$(TZ=Europe/Madrid "$cli" --find=j --from=2026-06-02 --days=1 --solar-time=true --longitude=-8.5)
[[ $one == "Triple Heater open, 1 day from 2026-06-02, by true solar time at longitude 8.5 W; times on the clock of Europe/Madrid (from TZ): UTC+02:00"$'\n'* ]] ||
  fail "the search's heading: '${one%%$'\n'*}'"
[[ $one == *$'\n2026-06-01  23:32-01:31+1  Dj'*'(opened before the days asked)'$'\n'* ]] || fail "J3 not whole: '$one'"
[[ $one == *'J6 '*'(closes after the days asked)' ]] || fail "J6 not whole: '$one'"
uids() { grep '^UID:' | tr -d '\r' | sort; }
a=$(TZ=Europe/Madrid "$cli" --find=j --from=2026-06-02 --days=1 --solar-time=true --longitude=-8.5 --ics | uids)
b=$(TZ=Europe/Madrid "$cli" --find=j --from=2026-06-01 --days=2 --solar-time=true --longitude=-8.5 --ics | uids)
[[ -n $a && $(comm -23 <(echo "$a") <(echo "$b")) == "" ]] || fail "UIDs of a one-day search not among the two-day one's: '$a' / '$b'"

# 9. The repeated autumn hour says which showing it means.
plan=$(TZ=Europe/Madrid "$cli" --schedule=2026-10-25 --solar-time=true --longitude=-8.5)
[[ $plan == *'02:19 (UTC+02:00)-02:18 (UTC+01:00)  Bk'* && $plan == *'02:19 (UTC+01:00)-04:18'*'Al'* ]] || fail "the repeated hour: '$plan'"
[[ ${plan%%$'\n'*} == *"Europe/Madrid (from TZ): UTC+02:00, UTC+01:00 from 2026-10-25 02:00" ]] || fail "the plan's offsets: '${plan%%$'\n'*}'"

# The plan by the clock follows the zone, as the page's and the windows' do: its heading names the
# clock, no stretch starts in the hour it skips, and the hour it repeats carries its offset.
spring=$(TZ=Europe/Madrid "$cli" --schedule=2026-03-29)
[[ ${spring%%$'\n'*} == "2026-03-29, the day by clock time; times on the clock of Europe/Madrid (from TZ): UTC+01:00, UTC+02:00 from 2026-03-29 03:00" ]] ||
  fail "the clock's plan heading: '${spring%%$'\n'*}'"
[[ $spring == *'2026-03-29  01:00-01:59   Al'* && $spring == *'2026-03-29  03:00-04:59   Ga'* && $spring != *'  02:'* ]] ||
  fail "the clock's plan across the skipped hour: '$spring'"
[[ $(grep -c '^2026-03-29  ' <<<"$spring") == 13 ]] || fail "the clock's plan of the short day: '$spring'"
autumn=$(TZ=Europe/Madrid "$cli" --schedule=2026-10-25)
[[ $autumn == *'2026-10-25  01:00-02:59 (UTC+01:00)  Al'* ]] || fail "the clock's plan across the repeated hour: '$autumn'"

scratch=$(mktemp)
# 10. A TZ that names no zone is refused, not read as UTC; a day the clock skipped is refused.
for args in "--find=F1" "--schedule=2026-06-02" "--solar-time=true --longitude=3.7W 2026-06-02 12:00 m"; do
  # shellcheck disable=SC2086
  err=$(TZ=Europe/Madird "$cli" $args 2>&1 >/dev/null)
  [[ $? == 1 && $err == "zentavo-cli: TZ 'Europe/Madird' names no time zone this system has"* ]] || fail "TZ=Europe/Madird $args: '$err'"
done
[[ $(TZ=CET-1CEST,M3.5.0,M10.5.0/3 "$cli" --find=F1 --from=2026-06-02 --days=1 | head -n 1) == *"CET-1CEST,M3.5.0,M10.5.0/3 (from TZ): UTC+02:00" ]] ||
  fail "a POSIX TZ rule is refused"
TZ=Europe/Madird "$cli" 2003-10-05 14:30 man >/dev/null || fail "the clock's moment needs no zone, yet was refused"
for args in "--schedule=2011-12-30" "--schedule=2011-12-30 --ics" "--find=F1 --from=2011-12-30 --days=1"; do
  # shellcheck disable=SC2086
  out=$(TZ=Pacific/Apia "$cli" $args 2>"$scratch")
  status=$?
  err=$(<"$scratch")
  [[ $status == 1 && -z $out && $err == "zentavo-cli: 2011-12-30 never happened in Pacific/Apia: clocks jump from 2011-12-30 00:00 to 2011-12-31 00:00 (UTC-10:00 to UTC+14:00)" ]] ||
    fail "Apia $args: $status '$err' '${out:0:60}'"
done
# A zone that counts leap seconds is refused by name wherever a zone is read, never read a minute off.
for args in "--find=F1 --from=2026-12-15" "--schedule=2026-12-15" "--solar-time=true --longitude=3.7W 2026-12-15 12:00 m"; do
  for zone in right/UTC right/Europe/Madrid; do
    # shellcheck disable=SC2086
    err=$(TZ=$zone "$cli" $args 2>&1 >/dev/null)
    [[ $? == 1 && $err == "zentavo-cli: the time zone '$zone' counts leap seconds: "*"(such as ${zone#right/}) or give --utc-offset" ]] ||
      fail "TZ=$zone $args: '$err'"
  done
done
TZ=right/UTC "$cli" 2003-10-05 14:30 man >/dev/null || fail "the clock's moment needs no zone, yet right/UTC was refused"
rm -f "$scratch"

# 11. From 23:00 the classical methods read the next day the place lived: at Apia after 2011-12-29
# came 2011-12-31 (Geng-Shen), in a moment and a search alike; at Kiritimati the next calendar day
# (Ji-Wei). A batch line gives the moment's points.
for zone in Pacific/Apia Pacific/Kiritimati; do
  want='Ji-Wei'
  [[ $zone == Pacific/Apia ]] && want='Geng-Shen'
  moment=$(TZ=$zone "$cli" --methods 2011-12-29 23:30 man)
  [[ $(grep '^na zi: ' <<<"$moment") == *"day $want"* ]] || fail "$zone, a moment: '$moment'"
  found=$(TZ=$zone "$cli" --find=GB38 --method=na-zi --from=2011-12-29 --days=1 | grep '^2011-12-29  23:00')
  [[ $found == *"$want"* ]] || fail "$zone, a search: '$found'"
  codes=$(grep -E '^(na jia|na zi|ling gui|fei teng): ' <<<"$moment" | sed -E 's/^[a-z ]+: ([^;]*);.*/\1/; s/ /+/g; s/^closed$/-/' | paste -sd '\t')
  batch=$(echo "2011-12-29 23:30 man" | TZ=$zone "$cli" --batch --methods | cut -f 14-17)
  [[ $batch == "$codes" ]] || fail "$zone, a batch line: '$batch', the moment's '$codes'"
done
[[ $(grep '^ling gui: ' <<<"$(TZ=Pacific/Apia "$cli" --methods 2011-12-29 23:30 man)") != \
   $(grep '^ling gui: ' <<<"$(TZ=Pacific/Kiritimati "$cli" --methods 2011-12-29 23:30 man)") ]] || fail "Apia and Kiritimati read one day"

# 12. Said where it matters. In Chatham's repeated hour (02:45 to 03:45 shown twice on 2026-04-05,
# zdump: UTC+13:45 to UTC+12:45 at 14:00 UTC on 04-04) the next stretch's clock time names its pass;
# a batch line by the clock at a time Madrid skips is answered as entered, and said on standard error.
near=$(TZ=Pacific/Chatham "$cli" --next 2026-04-05 02:57 man)
[[ $near == *$'\nnext: A11 (Lung) opens at 03:00 (UTC+13:45) on the clock, in 3 minutes: left hand, palm side' ]] ||
  fail "Chatham's repeated hour: '${near##*$'\n'}'"
batch=$(printf '2026-03-29 02:30 man\n2026-03-29 03:30 man\n' | TZ=Europe/Madrid "$cli" --batch 2>"${TMPDIR:-/tmp}/zentavo-batch-err.$$")
status=$?
err=$(cat "${TMPDIR:-/tmp}/zentavo-batch-err.$$")
rm -f "${TMPDIR:-/tmp}/zentavo-batch-err.$$"
[[ $status == 0 && $(wc -l <<<"$batch") == 2 && ${batch%%$'\n'*} == "$("$cli" --batch <<<'2026-03-29 02:30 man')" ]] ||
  fail "a skipped clock time in a batch: status $status, '$batch'"
[[ $err == "line 1: note: clock time 2026-03-29 02:30 does not exist in Europe/Madrid: clocks jump from 02:00 to 03:00 (UTC+01:00 to UTC+02:00); the point is that of 02:30 as entered" ]] ||
  fail "a skipped clock time in a batch is said as '$err'"

# A search past the tables' last day says how many days fit, by the clock and by a method.
for args in "--find=f" "--find=SP4 --method=fei-teng"; do
  # shellcheck disable=SC2086
  err=$("$cli" $args --from=2061-12-26 --days=7 --utc-offset=Z 2>&1 >/dev/null)
  [[ $err == "zentavo-cli: the search runs past the tables' last day, 2061-12-31: from 2061-12-26, 6 days fit" ]] || fail "$args past 2061: '$err'"
done

# A plan whose clock jumps at the date's midnight says the hour that is not there.
heading=$(TZ=America/Santiago "$cli" --schedule=2026-09-06 | head -n 1)
[[ $heading == *": UTC-03:00; clocks jump from 00:00 to 01:00 (UTC-04:00 to UTC-03:00)" ]] || fail "Santiago's 2026-09-06: '$heading'"

# 13. A solar day's plan holds that solar day only: at Lord Howe by the mean sun at 20 W (185 degrees
# from the zone's meridian) the sun's date flips back when the clock goes from UTC+11:00 to UTC+10:30;
# each row's first minute, answered as a moment, is the sun's 2026-04-05, and the rows number 21.
rows=0
while read -r line; do
  # "2026-04-05  01:20-01:59 (UTC+11:00)  Af ...": the date, the first clock minute and, where the
  # clock shows it twice, its offset.
  [[ $line =~ ^([0-9-]{10})\ +([0-9]{2}:[0-9]{2})(\ \(UTC([^\)]*)\))? ]] || { fail "Lord Howe's row '$line'"; continue; }
  offset=()
  [[ -n ${BASH_REMATCH[4]} ]] && offset=(--utc-offset="${BASH_REMATCH[4]}")
  sun=$(TZ=Australia/Lord_Howe "$cli" --solar-time=mean --longitude=20W "${offset[@]}" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" man | head -n 1)
  [[ $sun == "solar time 2026-04-05 "* ]] || fail "Lord Howe's plan of the sun's 2026-04-05 holds '$line', the sun's: '$sun'"
  rows=$((rows + 1))
done < <(TZ=Australia/Lord_Howe "$cli" --schedule=2026-04-05 --solar-time=mean --longitude=20W | tail -n +7)
((rows == 21)) || fail "Lord Howe's plan of the sun's 2026-04-05 has $rows rows, not 21"

if ((failures > 0)); then
  echo "$failures failures" >&2
  exit 1
fi
echo "solar time on the command line: all checks passed"
