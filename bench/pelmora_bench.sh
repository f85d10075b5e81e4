#!/usr/bin/env bash
# Pelmora's import and export at two sizes, to show how the cost grows: wall
# time and peak memory of one run each, measured by /usr/bin/time.
#   import: N rows spread over 1,000 accounts, every row's product checked
#           against 10,000 products;
#   export: every account's position limits, 50 per account.
# Builds the bench preset first. Usage: bash bench/pelmora_bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench --target pelmora pelmora_bench_db -j "$(nproc)" >/dev/null

pelmora=build/bench/pelmora/pelmora
builder=build/bench/bench/pelmora_bench_db
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
password=$(head -c 18 /dev/urandom | base64 | tr '+/' '-_')
export KVX_USERNAME=admin KVX_PASSWORD="$password"

# Prints "<seconds> <peak KiB>" of one Pelmora run; its output goes to $2.
measure() {
  local out=$1
  shift
  /usr/bin/time -f '%e %M' -o "$work/time" "$pelmora" "$@" >"$out"
  cat "$work/time"
}

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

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

echo "| run | rows | wall s | peak MiB |"
echo "|---|---|---|---|"
for rows in 10000 100000; do
  db="$work/import_$rows.db"
  printf '%s\n' "$password" | "$builder" "$db" 1000 10000 0
  import_file "$rows" >"$work/import_$rows.csv"
  export KVX_DB_CONNECTION="$db"
  read -r secs kib < <(measure "$work/sim_$rows.out" -import -account -file "$work/import_$rows.csv" -simulate)
  printf '| import, simulate (checks only) | %d | %s | %s |\n' "$rows" "$secs" "$(mib "$kib")"
  read -r secs kib < <(measure "$work/import_$rows.out" -import -account -file "$work/import_$rows.csv")
  printf '| import, stored | %d | %s | %s |\n' "$rows" "$secs" "$(mib "$kib")"
  if [ "$(grep -c ',SUCCESS,$' "$work/import_$rows.out")" -ne "$rows" ]; then
    echo "import of $rows rows: not every row succeeded" >&2
    exit 1
  fi
done
for accounts in 200 2000 10000; do
  db="$work/export_$accounts.db"
  printf '%s\n' "$password" | "$builder" "$db" "$accounts" 10000 50
  export KVX_DB_CONNECTION="$db"
  read -r secs kib < <(measure "$work/export_$accounts.out" -export -account -allAccounts -useCodes)
  printf '| export, %d accounts x 50 | %d | %s | %s |\n' "$accounts" "$(wc -l <"$work/export_$accounts.out")" \
    "$secs" "$(mib "$kib")"
done
