#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: the plain build,
# the AddressSanitizer + UndefinedBehaviorSanitizer build, and the
# ThreadSanitizer build of the concurrency tests (only those programs and what
# they link are built for it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)
# ccache (when installed) reuses objects across checkouts in other folders.
export CCACHE_BASEDIR="$root"

bash scripts/setup.sh

for preset in debug asan-ubsan tsan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  if [ "$preset" = tsan ]; then
    cmake --build --preset "$preset" -j "$jobs" --target kvx_concurrency_tests
  else
    cmake --build --preset "$preset" -j "$jobs"
  fi
  ctest --preset "$preset" -j "$jobs"
done
