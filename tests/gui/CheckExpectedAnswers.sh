#!/usr/bin/env bash
# The answers the window tests compare with (tests/gui/expected) are zentavo-cli's own: each file
# is made again by zentavo-cli on this machine and must be the same, DTSTAMP aside.
#   CheckExpectedAnswers.sh ZENTAVO-CLI EXPECTED-FOLDER
set -euo pipefail
cli=$1 expected=$2
export TZ=Europe/Madrid
check() {  # file, arguments
  local file=$1
  shift
  if ! diff <("$cli" "$@" | grep -v '^DTSTAMP:') <(grep -v '^DTSTAMP:' "$expected/$file"); then
    echo "zentavo-cli $* no longer gives $file" >&2
    exit 1
  fi
}
check plan-2026-03-29-true.out --schedule=2026-03-29 --solar-time=true --longitude=3.7W
check plan-2026-10-25-true.out --schedule=2026-10-25 --solar-time=true --longitude=3.7W
check plan-2026-10-25-clock.ics --schedule=2026-10-25 --ics
check find-F1-2026-10-20-clock.out --find=F1 --from=2026-10-20 --days=10
check find-small-intestine-2026-03-25-true.out "--find=Small Intestine" --from=2026-03-25 --days=7 --solar-time=true --longitude=3.7W
check find-LU7-ling-gui-2026-10-20-clock.out --find=LU7 --method=ling-gui --from=2026-10-20 --days=10
# The day as a wheel, as the plan window draws it.
check wheel-2026-10-25-true.svg --schedule=2026-10-25 --wheel --solar-time=true --longitude=3.7W
check wheel-2026-03-29-clock-ling-gui.svg --schedule=2026-03-29 --wheel --method=ling-gui
# The classical methods of each stretch of a plan: the batch lines of the stretches' first minutes.
check methods-2026-10-25-true.out --batch --methods --na-jia=partner --solar-time=true --longitude=3.7W \
  <"$expected/methods-2026-10-25-true.in" 2>/dev/null
echo "the nine answers are zentavo-cli's"
