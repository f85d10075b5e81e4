#!/usr/bin/env bash
# Pelmora's import and export at several sizes, to show how the cost grows:
# wall time and peak memory measured by /usr/bin/time, each run RUNS times
# (default 5) and given as median [min - max].
#   import: N rows spread over 1,000 accounts, every row's product checked
#           against 10,000 products; the simulated 100,000-row import also
#           with -disableProductValidation, and the ratio of the two taken
#           from runs made one right after the other;
#   export: every account's position limits, 50 per account.
# Builds the bench preset first.
# Usage: [RUNS=n] [PELMORA=path] bash bench/pelmora_bench.sh [import|export|all]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
what=${1:-all}
runs=${RUNS:-5}
cmake --preset bench >/dev/null
cmake --build --preset bench --target pelmora pelmora_bench_db -j 4 >/dev/null

pelmora=${PELMORA:-build/bench/pelmora/pelmora}
builder=build/bench/bench/pelmora_bench_db
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
password=$(head -c 18 /dev/urandom | base64 | tr '+/' '-_')
export KVX_USERNAME=admin KVX_PASSWORD="$password"

# Prints "<seconds> <peak KiB>" of one Pelmora run; its output goes to $1.
measure() {
  local out=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/time" "$pelmora" "$@" >"$out"
  cat "$work/time"
}

# Reads numbers, one a line; prints "median [min - max]" (with $1 decimals,
# values scaled by $2).
summary() {
  sort -g | awk -v d="$1" -v s="$2" '{ v[NR] = $1 * s }
    END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      f = "%." d "f"
      printf f " [" f " - " f "]", m, v[1], v[NR]
    }'
}

# Runs Pelmora $runs times with the given arguments; prints one table row.
# $1 label, $2 rows, $3 output file, then Pelmora's arguments.
row() {
  local label=$1 rows=$2 out=$3
  shift 3
  : >"$work/secs"
  : >"$work/kib"
  for ((r = 0; r < runs; r++)); do
    read -r secs kib < <(measure "$out" "$@")
    echo "$secs" >>"$work/secs"
    echo "$kib" >>"$work/kib"
  done
  printf '| %s | %d | %s | %s |\n' "$label" "$rows" "$(summary 2 1 <"$work/secs")" \
    "$(summary 1 0.0009765625 <"$work/kib")"
}

# Row i: account 1001 + i % 1000, product (i * 7919) % 10000.
import_file() {
  awk -v rows="$1" 'BEGIN {
    for (i = 0; i < rows; i++) {
      k = (i * 7919) % 10000
      printf "%d,ACC,F.P%04d.2026%02d,%d,%d,SIMPLE,QX_LIMIT_WILDCARD_AGGREGATION_CUMULATIVE\n",
             1001 + i % 1000, int(k / 10), k % 10 + 1, i % 500, i % 700
    }
  }'
}

echo "$runs runs each: median [min - max]"
echo "| run | rows | wall s | peak MiB |"
echo "|---|---|---|---|"
if [ "$what" = import ] || [ "$what" = all ]; then
  for rows in 10000 100000 1000000; do
    db="$work/import_$rows.db"
    printf '%s\n' "$password" | "$builder" "$db" 1000 10000 0
    import_file "$rows" >"$work/import_$rows.csv"
    export KVX_DB_CONNECTION="$db"
    row "import, simulate (checks only)" "$rows" "$work/sim_$rows.out" \
      -import -account -file "$work/import_$rows.csv" -simulate
    if [ "$rows" -eq 1000000 ]; then
      continue
    fi
    if [ "$rows" -eq 100000 ]; then
      row "import, simulate, -disableProductValidation" "$rows" "$work/nocheck_$rows.out" \
        -import -account -file "$work/import_$rows.csv" -simulate -disableProductValidation
      # The ratio of the two, each pair run one right after the other.
      : >"$work/ratio"
      for ((r = 0; r < runs; r++)); do
        read -r checked _ < <(measure "$work/sim_$rows.out" -import -account -file "$work/import_$rows.csv" -simulate)
        read -r unchecked _ < <(measure "$work/nocheck_$rows.out" -import -account -file "$work/import_$rows.csv" \
          -simulate -disableProductValidation)
        awk -v a="$checked" -v b="$unchecked" 'BEGIN { printf "%.4f\n", a / b }' >>"$work/ratio"
      done
      printf '| ratio, simulate / simulate -disableProductValidation (pairs) | %d | %s | |\n' "$rows" \
        "$(summary 2 1 <"$work/ratio")"
    fi
    row "import, stored (1,000 update calls)" "$rows" "$work/import_$rows.out" \
      -import -account -file "$work/import_$rows.csv"
    if [ "$(grep -c ',SUCCESS,$' "$work/import_$rows.out")" -ne "$rows" ]; then
      echo "import of $rows rows: not every row succeeded" >&2
      exit 1
    fi
  done
fi
if [ "$what" = export ] || [ "$what" = all ]; then
  for accounts in 200 2000 10000; do
    db="$work/export_$accounts.db"
    printf '%s\n' "$password" | "$builder" "$db" "$accounts" 10000 50
    export KVX_DB_CONNECTION="$db"
    row "export, $accounts accounts x 50" "$((accounts * 50))" "$work/export_$accounts.out" \
      -export -account -allAccounts -useCodes
  done
fi
