#!/usr/bin/env bash
# Builds and runs the benchmarks; extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
build/bench/ravolt_bench "$@"
# The windows, on the offscreen platform.
build/bench/ravolt_bench_gui "$@"
