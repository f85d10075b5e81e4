#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test: the plain build,
# the AddressSanitizer + UndefinedBehaviorSanitizer build, the
# ThreadSanitizer build of the concurrency tests (only those programs and what
# they link are built for it) and the clang build; then runs every fuzz
# harness for a few seconds from its seeds (FUZZ_SECONDS, default 5).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)
# ccache (when installed) reuses objects across checkouts in other folders.
export CCACHE_BASEDIR="$root"

bash scripts/setup.sh

for preset in debug asan-ubsan tsan clang; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  if [ "$preset" = tsan ]; then
    cmake --build --preset "$preset" -j "$jobs" --target kvx_concurrency_tests
  else
    cmake --build --preset "$preset" -j "$jobs"
  fi
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzz"
FUZZ_BUILD_JOBS="$jobs" FUZZ_PARALLEL="$jobs" bash scripts/fuzz.sh "${FUZZ_SECONDS:-5}"
