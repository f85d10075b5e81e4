#!/usr/bin/env bash
# Installs the build tree into a temporary prefix, builds the consumer program
# against it with find_package(Korvane) and runs it, and runs the installed
# pelmora and kvxadmin (they must find their libraries under the prefix).
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
test ! -e "$work/prefix/include/korvane/core/foundation/posix"
cmake -S "$source" -B "$work/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer" >/dev/null
out=$("$work/consumer/consumer")
expected="102.25 QX_ERR_INVALID_PARAMETER <UserTextHistoryList><UT><![CDATA[hello]]></UT></UserTextHistoryList>"
if [ "$out" != "$expected" ]; then
  echo "consumer printed '$out', expected '$expected'"
  exit 1
fi
"$work/prefix/bin/kvxadmin" create "$work/kvx.db" >/dev/null
"$work/prefix/bin/kvxadmin" load-demo "$work/kvx.db" >/dev/null
# No password is set, so the log-in fails: pelmora ran, with its libraries.
set +e
KVX_DB_CONNECTION="$work/kvx.db" KVX_USERNAME=admin KVX_PASSWORD=none \
  "$work/prefix/bin/pelmora" -export -account -allAccounts >/dev/null 2>&1
rc=$?
set -e
if [ "$rc" -ne 255 ]; then
  echo "installed pelmora exited with $rc, expected the failed log-in's 255"
  exit 1
fi
echo "installed tree serves a consumer program"
