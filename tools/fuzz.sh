#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for a given time each, one worker per target,
# and prints one line of figures per target. Stops with a non-zero status when any target
# found a crash, a leak or a hang (the input is kept in build-fuzz/findings/<target>/).
#   tools/fuzz.sh SECONDS [TARGET...]     e.g. tools/fuzz.sh 600
#   FUZZ_PARALLEL=N tools/fuzz.sh ...     run N targets at once (default 1)
#   FUZZ_NO_BUILD=1 tools/fuzz.sh ...     use the fuzz build as it is
# Builds the fuzz preset first (cmake --preset fuzz). Seeds come from tools/fuzz/corpus/<name>
# (the target's name without "fuzz_"), words from tools/fuzz/<name>.dict when there is one;
# what a run learns grows build-fuzz/corpus/<name>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:?usage: tools/fuzz.sh SECONDS [TARGET...]}"
shift
parallel="${FUZZ_PARALLEL:-1}"

if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-3}" >/dev/null
fi

bin=build-fuzz/tools/fuzz
if [ $# -gt 0 ]; then
  targets=("$@")
else
  mapfile -t targets < <(find "$bin" -maxdepth 1 -type f -name 'fuzz_*' -executable -printf '%f\n' | sort)
fi
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $bin" >&2; exit 1; }

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
  local target="$1" name="${1#fuzz_}"
  local corpus="build-fuzz/corpus/$name" seeds="tools/fuzz/corpus/$name"
  local findings="build-fuzz/findings/$target" log="build-fuzz/logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  [ -d "$seeds" ] || seeds=""
  local dict=()
  [ -f "tools/fuzz/$name.dict" ] && dict=(-dict="tools/fuzz/$name.dict")
  local status=0
  "$bin/$target" "$corpus" $seeds "${dict[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  local runs cov corpus_n
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
  corpus_n=$(find "$corpus" -type f | wc -l)
  if [ "$status" -eq 0 ]; then
    printf '%-30s clean   %10s runs in %ss, coverage %s, corpus %s\n' "$target" "$runs" "$seconds" "$cov" "$corpus_n"
  else
    printf '%-30s FOUND   see %s and %s\n' "$target" "$log" "$findings"
    return 1
  fi
}

failed=0
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
