#!/usr/bin/env bash
# The log against spdlog: RUNS (default 5) runs of qxLog_bench, medians with
# min and max, and the ratios qxLog / spdlog taken inside each run.
# Usage: [RUNS=n] bash bench/qxLog_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target qxLog_bench -j 4 >/dev/null
q=Caller/qxLog/percentiles
s=Caller/spdlog/percentiles
exec python3 bench/bench_runs.py --runs "${RUNS:-5}" \
  --ratio "caller p50 1 thread,$q/threads:1,$s/threads:1,p50_ns" \
  --ratio "caller p99 1 thread,$q/threads:1,$s/threads:1,p99_ns" \
  --ratio "caller p50 4 threads,$q/threads:4,$s/threads:4,p50_ns" \
  --ratio "caller p99 4 threads,$q/threads:4,$s/threads:4,p99_ns" \
  --ratio "throughput,Throughput/qxLog/100000/real_time,Throughput/spdlog/100000/real_time,items_per_second" \
  --ratio "filtered statement,Filtered/qxLog,Filtered/spdlog,cpu_time" \
  -- build/bench/bench/qxLog_bench "$@"
