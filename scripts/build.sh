#!/usr/bin/env bash
# Configures (once) and builds the launcher, its tests and benchmarks.
# Usage: scripts/build.sh [build-dir] [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
# RAVOLT_TARGETS names one target to build instead of all.
cmake --build "$dir" --parallel "${RAVOLT_JOBS:-$(nproc)}" ${RAVOLT_TARGETS:+--target "$RAVOLT_TARGETS"}
