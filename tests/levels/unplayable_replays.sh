#!/bin/sh
# Replays the game cannot play stop the run at once with a non-zero exit and a message that
# says why (and, for a broken line, which line): nothing is played, nothing hangs.
game="$1"; work="$2"
rm -rf "$work"; mkdir -p "$work/folder.jsonl"
good='{"frame": 400, "finger": 0, "kind": "down", "x": 0.2, "y": 0.38}'
printf '{"replay":1,"seed":1,"level":1}\n%s\n{"frame": 41e305, "kind": "up", "x": 0.2, "y": 0.4}\n' "$good" > "$work/frame.jsonl"
printf '%s\n{"frame": 401, "finger": 3.3e43, "kind": "up", "x": 0.2, "y": 0.4}\n' "$good" > "$work/finger.jsonl"
printf '%s\n{"frame": 401, "kind": "up", "x": 1e39, "y": 0.4}\n' "$good" > "$work/far.jsonl"
printf '{"replay":2,"seed":1}\n%s\n' "$good" > "$work/newer.jsonl"
mkfifo "$work/fifo.jsonl"
truncate -s 17M "$work/huge.jsonl"
failed=0
check() {  # replay, expected words of the message
  out=$(timeout 20 "$game" --headless --data-dir "$work/data" --replay "$1" --frames 10 2>&1)
  code=$?
  if [ $code -eq 0 ] || [ $code -eq 124 ] || ! printf '%s' "$out" | grep -q "$2"; then
    echo "FAIL $1 (exit $code): expected a refusal saying '$2', got:"; printf '%s\n' "$out" | tail -3
    failed=1
  else
    echo "ok   $1: $(printf '%s' "$out" | grep "$2" | head -1)"
  fi
}
check "$work/missing.jsonl" "No such file"
check "$work/folder.jsonl" "is a folder"
check "$work/fifo.jsonl" "not a regular file"
check /dev/zero "not a regular file"
check "$work/huge.jsonl" "larger than"
check "$work/frame.jsonl" "line 3: frame"
check "$work/finger.jsonl" "line 2: finger"
check "$work/far.jsonl" "line 2: x"
check "$work/newer.jsonl" "newer than this game reads"
exit $failed
