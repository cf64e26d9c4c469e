#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given
# number of seconds (default 30). Usage: scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
bash scripts/install-deps.sh
CC=clang CXX=clang++ RAVOLT_TARGETS=fuzz bash scripts/build.sh build-fuzz -DRAVOLT_FUZZ=ON -DRAVOLT_TESTS=OFF -DRAVOLT_BENCHMARKS=OFF
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    mapfile -t targets < <(find build-fuzz/fuzz -maxdepth 1 -type f -executable -name 'fuzz_*' -printf '%f\n' | sort)
fi
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
for t in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$t
    mkdir -p "$corpus"
    seeds=fuzz/seeds/${t#fuzz_}
    echo "== $t for ${seconds}s"
    build-fuzz/fuzz/$t -max_total_time="$seconds" -print_final_stats=0 -max_len=65536 \
        "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) 2>&1 | tail -n 3
    test "${PIPESTATUS[0]}" -eq 0
done
