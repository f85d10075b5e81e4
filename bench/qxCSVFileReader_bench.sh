#!/usr/bin/env bash
# The CSV reader against std::getline + split and libcsv: RUNS (default 5)
# rounds, each reader in a process of its own, medians with min and max, and
# the ratios taken inside each round.
# Usage: [RUNS=n] bash bench/qxCSVFileReader_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target qxCSVFileReader_bench -j 4 >/dev/null
exec python3 bench/bench_runs.py --runs "${RUNS:-5}" --separate \
  --ratio "speed vs getline + split,BM_qxCSVFileReader,BM_GetlineSplit,bytes_per_second" \
  --ratio "speed vs libcsv,BM_qxCSVFileReader,BM_libcsv,bytes_per_second" \
  -- build/bench/bench/qxCSVFileReader_bench "$@"
