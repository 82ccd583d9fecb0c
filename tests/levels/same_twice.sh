#!/bin/sh
# Runs the game twice on the same replay from fresh saves and checks that both runs end in
# the same result line, bit for bit (the state hash covers every rigid body).
set -e
game="$1"; replay="$2"; work="$3"; level="${4:-1}"
mkdir -p "$work"
for run in 1 2; do
  rm -rf "$work/$run"
  "$game" --headless --level "$level" --data-dir "$work/$run" --replay "$replay" --until-outcome --seconds 60 \
    2>/dev/null | grep '^result:' > "$work/result-$run"
done
cat "$work/result-1"
grep -q '^result: victory level=2 ' "$work/result-1"
cmp "$work/result-1" "$work/result-2"
