#!/usr/bin/env bash
# zentavo-cli under the faults a shell user meets: output to a full disk or to a closed standard
# output, a folder or a closed standard input to read, and a script that writes a line to
# --batch and waits for its answer before it writes the next.
#   FaultsTest.sh ZENTAVO-CLI
set -uo pipefail
cli=$1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
line='2003-10-05 14:30 man'
answer=$'2003-10-05\t14:30\tman\tHf\tGi\tAj\tLf1\tR\td\tF1\t114\t119\t1'

# expect NAME STATUS MESSAGE-PATTERN STATUS-GOT ERR-TEXT
expect() {
  [[ $4 == "$2" ]] || fail "$1: exit status $4, expected $2"
  [[ $5 =~ $3 ]] || fail "$1: standard error '$5' does not match '$3'"
}

# Every mode reports a write that fails, with a status of its own.
for args in "--batch" "2003-10-05 14:30 man" "--schedule 2003-10-05" "--help" "--version"; do
  # shellcheck disable=SC2086
  err=$(printf '%s\n' "$line" | "$cli" $args 2>&1 >/dev/full)
  expect "$args > /dev/full" 3 "^zentavo-cli: cannot write the results: No space left on device$" $? "$err"
  # shellcheck disable=SC2086
  err=$(printf '%s\n' "$line" | "$cli" $args 2>&1 >&-)
  expect "$args with standard output closed" 3 "^zentavo-cli: cannot write the results: Bad file descriptor$" $? "$err"
done

# A read that fails is no end of input.
err=$("$cli" --batch </ 2>&1 >/dev/null)
expect "--batch < /" 3 "^zentavo-cli: cannot read the input: Is a directory$" $? "$err"
err=$("$cli" --batch <&- 2>&1 >/dev/null)
expect "--batch with standard input closed" 3 "^zentavo-cli: cannot read the input: Bad file descriptor$" $? "$err"

# Through a pipe, each line is answered before the next is written.
coproc batch { "$cli" --batch 2>&1; }
# Bash forgets the coprocess's variables once it has ended: keep its process id now.
batch_pid=$batch_PID
for round in 1 2; do
  printf '%s\n' "$line" >&"${batch[1]}"
  if IFS= read -r -t 10 got <&"${batch[0]}"; then
    [[ $got == "$answer" ]] || fail "pipe, line $round: answered '$got'"
  else
    fail "pipe, line $round: no answer within 10 s"
  fi
done
exec {batch[1]}>&-
wait "$batch_pid"
status=$?
[[ $status == 0 ]] || fail "pipe: exit status $status after the input ended"

((failures == 0)) && echo "all fault cases as expected"
exit $((failures > 0))
