#!/bin/sh
# Plays a solution replay as a touch screen sends it: SDL numbers real touches from 1 and the
# platform drops the mouse events SDL makes from them, so every event comes from finger 1.
# Prints the run's result line.
set -e
game="$1"; replay="$2"; level="$3"; work="$4"
rm -rf "$work"
mkdir -p "$work"
sed 's/"finger": *0/"finger": 1/' "$replay" > "$work/touch.jsonl"
grep -q '"finger": 1' "$work/touch.jsonl"
"$game" --headless --ads never --level "$level" --data-dir "$work/data" --replay "$work/touch.jsonl" \
  --until-outcome --seconds 60 2>/dev/null | grep '^result:'
