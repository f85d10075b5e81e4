#!/usr/bin/env bash
# Regenerates the enumeration tables from the design documents and fails when
# the committed tables differ. With --write, replaces the committed tables.
# The documents are looked up below KVX_DESIGN_DIR (default: ../shared).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
design=${KVX_DESIGN_DIR:-$root/../shared}
mapfile -t docs < <(grep -l -r --include='*.md' -E '^# Part [12]\.1[0-9]{2}:' "$design" | sort)
if [ ${#docs[@]} -eq 0 ]; then
  echo "check_tables: no design documents below $design; skipped"
  exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$root/scripts/extract_enum_tables.py" "$out" "${docs[@]}"
if [ "${1:-}" = "--write" ]; then
  cp "$out"/*.def "$root/core/tables/"
  echo "check_tables: tables written"
  exit 0
fi
status=0
for f in "$out"/*.def; do
  if ! diff -u "$root/core/tables/$(basename "$f")" "$f"; then status=1; fi
done
if [ $status -ne 0 ]; then
  echo "check_tables: the committed enumeration tables differ from their regeneration"
else
  echo "check_tables: enumeration tables up to date"
fi
exit $status
