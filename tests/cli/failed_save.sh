#!/bin/sh
# A headless run whose progress cannot be saved (the data folder is a file) says so on its
# result line and exits non-zero.
#   failed_save.sh FORKFALL WORKDIR
set -u
game="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work"
echo "not a folder" >"$work/data"
"$game" --headless --data-dir "$work/data" --level 2 --frames 30 2>&1
echo "exit=$?"
