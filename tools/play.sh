#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, and starts the game.
#   tools/play.sh [game options...]     e.g. tools/play.sh --data-dir /tmp/forkfall
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh default
exec ./build/src/forkfall "$@"
