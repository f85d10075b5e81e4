#!/usr/bin/env bash
# Pelmora end to end: installs what is needed, builds the release preset,
# creates a demo database with kvxadmin in a temporary directory, gives the
# demo administrator a password made for this run only, and exports the
# limits of every account with Pelmora. The directory is removed at the end.
# Package and build output goes to build/demo.log; the screen shows one line
# per stage, the export and what to try next.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

mkdir -p build
log="$root/build/demo.log"
: >"$log"

stage() {
  local what=$1
  shift
  printf '%-44s' "$what"
  if "$@" >>"$log" 2>&1; then
    echo "done"
  else
    echo "FAILED"
    echo "The last lines of $log:"
    tail -n 20 "$log"
    exit 1
  fi
}

echo "Pelmora demo (package and build output: $log)"
stage "Installing system packages" bash scripts/setup.sh
stage "Configuring the release build" cmake --preset release
stage "Building pelmora and kvxadmin" cmake --build --preset release --target pelmora kvxadmin -j "$(nproc)"

kvxadmin=build/release/clientlib/kvxadmin
pelmora=build/release/pelmora/pelmora

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
database="$work/kvx.db"
# 24 random characters; never written to a file or shown.
password=$(head -c 18 /dev/urandom | base64 | tr '+/' '-_')

stage "Creating the demo database" "$kvxadmin" create "$database"
stage "Loading the demo data set" "$kvxadmin" load-demo "$database"
stage "Setting a password for admin" sh -c 'printf "%s\n" "$1" | "$2" set-password "$3" admin' \
  sh "$password" "$kvxadmin" "$database"

export KVX_DB_CONNECTION="$database" KVX_USERNAME=admin KVX_PASSWORD="$password"
summary=()
for kind in account accountPAndL accountClip; do
  out="$work/$kind.csv"
  echo
  echo "== pelmora -export -$kind -allAccounts -useCodes"
  "$pelmora" -export "-$kind" -allAccounts -useCodes | tee "$out"
  rows=$(grep -c . "$out" || true)
  owners=$(cut -d, -f1 "$out" | sort -u | grep -c . || true)
  summary+=("  -$kind: $rows limit rows, set on $owners accounts (rows repeat inherited limits per account)")
done

echo
echo "Exported the limits of every account of the demo database:"
printf '%s\n' "${summary[@]}"
cat <<'EOT'

Next, with a database of your own (see README.md, "The same by hand"):
  build/release/pelmora/pelmora -export -user -allUsers -useCodes
  build/release/pelmora/pelmora -import -account -file limits.csv -simulate
  build/release/pelmora/pelmora -help
EOT
