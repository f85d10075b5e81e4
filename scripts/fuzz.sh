#!/usr/bin/env bash
# Builds the libFuzzer harnesses (the fuzz preset: clang with ASan, UBSan and
# libFuzzer's coverage, in build/fuzz) and runs every harness, or the ones
# named, for SECONDS each (default 60), from its seed corpus in
# fuzz/corpus/<harness>/. Inputs that find new coverage are kept in
# build/fuzz/corpus/<harness>/ (the committed seeds are only read), so a later
# run goes on from there; a crash or broken invariant leaves its input in
# build/fuzz/findings/ and fails the run. FUZZ_PARALLEL harnesses run at once
# (default 1).
#
#   bash scripts/fuzz.sh                 # every harness, 60 s each
#   bash scripts/fuzz.sh 5               # the CI run
#   FUZZ_PARALLEL=3 bash scripts/fuzz.sh 1800 fuzz_csv fuzz_decimal
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

seconds=${1:-60}
shift || true
parallel=${FUZZ_PARALLEL:-1}
build=build/fuzz

export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target kvx_fuzzers -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do harnesses+=("$(basename "$dir")"); done
  # Every harness built has its seeds, and every seed folder its harness.
  for exe in "$build"/fuzz/fuzz_*; do
    name=$(basename "$exe")
    [ -d "fuzz/corpus/$name" ] || { echo "fuzz: $name has no seed corpus in fuzz/corpus/" >&2; exit 1; }
  done
fi

mkdir -p "$build/findings" "$build/logs"
run_one() {
  local name=$1
  local exe="$build/fuzz/$name"
  [ -x "$exe" ] || { echo "fuzz: no harness $name" >&2; return 1; }
  mkdir -p "$build/corpus/$name"
  local log="$build/logs/$name.log"
  if "$exe" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    # The last status line holds the totals.
    local last runs
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
    runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
    printf '%-26s ok    runs %-10s cov %-6s ft %s\n' "$name" "${runs:-?}" \
      "$(sed -E 's/.*cov: ([0-9]+).*/\1/' <<<"$last")" "$(sed -E 's/.*ft: ([0-9]+).*/\1/' <<<"$last")"
  else
    printf '%-26s FAILED (see %s)\n' "$name" "$log"
    grep -E 'invariant broken|ERROR: |runtime error|SUMMARY' "$log" | head -5 || true
    return 1
  fi
}

failed=0
running=0
for name in "${harnesses[@]}"; do
  run_one "$name" &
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
exit $failed
