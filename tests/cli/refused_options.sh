#!/bin/sh
# Run limits that make no sense are refused at start: a clear message and a non-zero exit,
# well before the limit of a run that would never stop.
#   refused_options.sh FORKFALL WORKDIR
set -u
game="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
failed=0
check() {
  expected="$1"
  shift
  out=$(timeout 60 "$game" --headless --data-dir "$work/data" "$@" 2>&1)
  code=$?
  if [ "$code" -eq 0 ] || [ "$code" -eq 124 ]; then
    echo "NOT REFUSED ($code): $*"
    failed=1
  elif ! printf '%s' "$out" | grep -q -- "$expected"; then
    echo "NO CLEAR MESSAGE for $* (wanted '$expected'):"
    printf '%s\n' "$out" | tail -3
    failed=1
  else
    echo "refused ($code): $*"
  fi
}
check "must be a whole number 0 or more" --frames -1
check "must be a number of seconds 0 or more" --seconds -3
check "must be a number of seconds 0 or more" --seconds nan
check "must be a number of seconds 0 or more" --seconds inf
check "must be a whole number 0 or more" --scene -5
check "cannot open scene 9999: the build list has scenes 0.." --scene 9999 --frames 1
check "cannot write the replay $work/no/such/folder/run.jsonl" --record "$work/no/such/folder/run.jsonl" --frames 1
check "cannot write the log file $work/no/such/folder/run.log" --log "$work/no/such/folder/run.log" --frames 1
exit "$failed"
