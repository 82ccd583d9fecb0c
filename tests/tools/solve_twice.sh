#!/bin/sh
# Solves one level twice with the same seed: both runs must write the same replay, and that
# replay must win when played from the start with no flags but a fresh save folder.
set -e
game="$1"; level="$2"; work="$3"
rm -rf "$work"; mkdir -p "$work"
for run in 1 2; do
  "$game" solve "$level" --seed 7 --sample 48 --jobs 3 --out "$work/run-$run.jsonl"
done
cmp "$work/run-1.jsonl" "$work/run-2.jsonl"
"$game" --headless --replay "$work/run-1.jsonl" --until-outcome --data-dir "$work/data" 2>/dev/null | grep '^result: victory'
