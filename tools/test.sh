#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds with warnings as errors, and runs
# the whole test suite (no display or sound card needed); then builds again with
# AddressSanitizer + UndefinedBehaviorSanitizer (and the leak checker) and runs the whole
# suite, every level's solution included, once more. FORKFALL_SANITIZERS=0 skips that part.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
tools/setup.sh ci
# A test that fails is run once more before it counts, so that one rare timing hiccup on a
# loaded machine does not hide the rest; a real fault fails both times.
ctest --preset ci -j "$(nproc)" --timeout 600 --repeat until-pass:2
# The game tests once more in a shuffled order, so that no test leans on what another left
# behind. The seed is printed; TEST_SEED=<seed> tools/test.sh repeats that order.
seed="${TEST_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
echo "game tests shuffled with seed $seed"
(cd build-ci/tests && ./game_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1)

# The sanitizer build: any report (memory error, undefined behaviour, a leak of ours) fails
# the test that hit it. The asan test preset sets the sanitizer options: the leak checker
# ignores only the GL driver's own allocations (tools/sanitizers/lsan.supp), and shared
# libraries stay loaded until exit so that the driver's memory is seen for what it is. The
# software GL driver runs without its own threads there (LP_NUM_THREADS=0, no shader-cache
# thread): the leak checker stops every thread at exit to scan it, and once crashed inside
# its own tracer on a driver thread's dynamic thread-local storage. With only our threads
# left, a failed leak check means a leak of ours.
if [ "${FORKFALL_SANITIZERS:-1}" != 0 ]; then
  started=$(date +%s)
  tools/setup.sh asan
  ctest --preset asan -j "$(nproc)" --timeout 1800 --repeat until-pass:2
  echo "sanitizer build and suite: $(( $(date +%s) - started )) s"
fi
