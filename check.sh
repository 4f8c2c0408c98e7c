#!/usr/bin/env bash
# Builds everything twice (release, and address+undefined sanitizers) and runs
# the whole test suite in both builds. Exits non-zero on any failure.
# Builds and tests run at most JOBS at a time (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
for config in release sanitize; do
  if [ "$config" = sanitize ]; then extra=(-DOSTREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo); else extra=(-DCMAKE_BUILD_TYPE=Release); fi
  cmake -S . -B "build/$config" "${extra[@]}" >/dev/null
  if ! grep -q '^OSTREL_TESTS:INTERNAL=ON$' "build/$config/CMakeCache.txt"; then
    echo "check.sh: GoogleTest was not found, so the test suite cannot be built." >&2
    echo "check.sh: install it (Debian: apt-get install libgtest-dev) and run ./check.sh again." >&2
    exit 1
  fi
  cmake --build "build/$config" -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "build/$config" --output-on-failure -j "$jobs"
done
