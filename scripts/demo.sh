#!/usr/bin/env bash
# Pelmora end to end: installs what is needed, builds the release preset,
# creates a demo database with kvxadmin in a temporary directory, gives the
# demo administrator a password made for this run only, and exports the
# limits of every account with Pelmora. The directory is removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target pelmora kvxadmin -j "$(nproc)"

kvxadmin=build/release/clientlib/kvxadmin
pelmora=build/release/pelmora/pelmora

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
database="$work/kvx.db"
# 24 random characters; never written to a file or shown.
password=$(head -c 18 /dev/urandom | base64 | tr '+/' '-_')

"$kvxadmin" create "$database"
"$kvxadmin" load-demo "$database"
printf '%s\n' "$password" | "$kvxadmin" set-password "$database" admin

export KVX_DB_CONNECTION="$database" KVX_USERNAME=admin KVX_PASSWORD="$password"
for kind in account accountPAndL accountClip; do
  echo "== pelmora -export -$kind -allAccounts -useCodes"
  "$pelmora" -export "-$kind" -allAccounts -useCodes
done
