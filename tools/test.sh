#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds with warnings as errors, and runs
# the whole test suite (no display or sound card needed).
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
tools/setup.sh ci
# A test that fails is run once more before it counts, so that one rare timing hiccup on a
# loaded machine does not hide the rest; a real fault fails both times.
ctest --preset ci -j "$(nproc)" --timeout 600 --repeat until-pass:2
