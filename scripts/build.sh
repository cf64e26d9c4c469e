#!/usr/bin/env bash
# Configures and builds the launcher, its tests and benchmarks, with
# warnings as errors; configures again whenever it is given -D options, so a
# new option is never ignored.
# Usage: scripts/build.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
if [ ! -f "$dir/build.ninja" ] || [ $# -gt 0 ] \
    || ! grep -q '^CMAKE_COMPILE_WARNING_AS_ERROR:BOOL=ON$' "$dir/CMakeCache.txt"; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
fi
# RAVOLT_TARGETS names one target to build instead of all.
cmake --build "$dir" --parallel "${RAVOLT_JOBS:-$(nproc)}" ${RAVOLT_TARGETS:+--target "$RAVOLT_TARGETS"}
