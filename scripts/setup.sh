#!/usr/bin/env bash
# Installs every system package the project needs. Idempotent: apt-get runs
# only when something is missing.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libxerces-c-dev libsqlite3-dev sqlite3 libcrypt-dev
  libcsv-dev libspdlog-dev ccache
  libxml2-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
fi
