#!/usr/bin/env bash
# Runs every built test executable by hand, as a developer would, with HOME
# at an empty watched folder and no XDG, platform or display variables, and
# reports any executable that fails or leaves anything in that home.
# Usage: scripts/check-test-home.sh [build-dir]
set -u
cd "$(dirname "$0")/.."
tests=${1:-build}/tests
watch=$(mktemp -d)
trap 'rm -rf "$watch"' EXIT
failed=0
changed=0
count=0
for t in $(cd "$tests" && ls | grep -E '^[a-z_]+_Test[A-Za-z]+$' | sort); do
    count=$((count + 1))
    before=$(find "$watch" -printf '%p %s %T@\n' | sort | md5sum)
    (cd "$tests" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR \
        -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY HOME="$watch" timeout 300 ./"$t" >/dev/null 2>&1)
    rc=$?
    after=$(find "$watch" -printf '%p %s %T@\n' | sort | md5sum)
    if [ "$rc" -ne 0 ]; then
        failed=$((failed + 1))
        echo "failed (status $rc): $t"
    fi
    if [ "$before" != "$after" ]; then
        changed=$((changed + 1))
        echo "wrote into HOME: $t"
        find "$watch" -mindepth 1 | head -n 5
    fi
done
echo "$count executables run by hand: $failed failed, $changed wrote into HOME"
[ "$failed" -eq 0 ] && [ "$changed" -eq 0 ]
