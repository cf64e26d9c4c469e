#!/usr/bin/env bash
# The whole unattended update (ScummVMRavolt -U, from its start to the
# installer's start) against curl fetching the same file from the same
# server, and against curl followed by minisign -V; each a separate
# process, in alternation. Prints each one's median, the launcher's peak
# resident memory and the ratios curl / launcher (1.0: as fast as curl).
# Usage: bench/update/measure_update.sh [--build DIR] [--rounds N] [--mb N]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build rounds=9 mb=200
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --mb) mb=$2; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
done
[ -x "$build/ScummVMRavolt" ] || { echo "missing $build/ScummVMRavolt (build first)" >&2; exit 2; }

work=$(mktemp -d)
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The launcher in a folder of its own with its network module and the
# publisher's key; a home of its own: nothing of the real user is touched.
mkdir -p "$work/app" "$work/www/downloads" "$work/home/.config/Ravolt" "$work/runtime" "$work/keys"
chmod 700 "$work/runtime"
cp "$build/ScummVMRavolt" "$build"/ravolt_network.* "$work/app/"
minisign -G -W -p "$work/keys/publisher.pub" -s "$work/keys/publisher.key" >/dev/null
cp "$work/keys/publisher.pub" "$work/app/trusted-keys.pub"

# The installer: a script that notes when it started, padded to the size.
installer=$work/www/downloads/scummvmwin32.exe
printf '#!/bin/sh\ndate +%%s%%N >"%s/started"\nexit 0\n' "$work" >"$installer"
head -c "$((mb * 1024 * 1024))" /dev/urandom >>"$installer"
minisign -S -W -s "$work/keys/publisher.key" -m "$installer" >/dev/null

# The server ends when its input closes: this script holds the other end.
mkfifo "$work/input"
python3 tests/common/httpserver.py "$work/www" "$work/requests.log" >"$work/port" <"$work/input" &
server_pid=$!
exec 3>"$work/input"
for _ in $(seq 100); do
    grep -q PORT "$work/port" 2>/dev/null && break
    sleep 0.05
done
port=$(awk '/PORT/ { print $2 }' "$work/port")
url=http://127.0.0.1:$port/downloads/scummvmwin32.exe
printf '[General]\nDefault=0\ndailybuildserver=http://127.0.0.1:%s\n\n[Filters]\nDefault=0\n' "$port" \
    >"$work/home/.config/Ravolt/ScummVM.conf"

now() { date +%s%N; }
# Start to installer started, in microseconds; peak resident KB beside it.
launcher() {
    rm -f "$work/started"
    local start
    start=$(now)
    env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=offscreen /usr/bin/time -f %M -o "$work/rss" "$work/app/ScummVMRavolt" -U
    for _ in $(seq 200); do
        [ -s "$work/started" ] && break
        sleep 0.01
    done
    echo "$(( ($(cat "$work/started") - start) / 1000 )) $(cat "$work/rss")"
}
# Each replaces its copy of the round before, as the launcher replaces its
# last download.
curl_only() {
    local start
    start=$(now)
    curl -s -o "$work/curl.bin" "$url"
    echo $(( ($(now) - start) / 1000 ))
}
curl_verify() {
    local start
    start=$(now)
    curl -s -o "$work/curl.bin" "$url"
    curl -s -o "$work/curl.bin.minisig" "$url.minisig"
    minisign -V -q -p "$work/keys/publisher.pub" -m "$work/curl.bin"
    echo $(( ($(now) - start) / 1000 ))
}

# One of each first: caches warm.
launcher >/dev/null
curl_only >/dev/null
curl_verify >/dev/null
: >"$work/l" >"$work/c" >"$work/v"
for _ in $(seq "$rounds"); do
    launcher >>"$work/l"
    curl_only >>"$work/c"
    curl_verify >>"$work/v"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
l=$(cut -d' ' -f1 "$work/l" | median)
rss=$(cut -d' ' -f2 "$work/l" | median)
c=$(median <"$work/c")
v=$(median <"$work/v")
pair=$(paste -d' ' "$work/l" "$work/c" | awk '{ print $3 / $1 }' | median)
echo "file: $mb MB, rounds: $rounds"
awk -v l="$l" -v c="$c" -v v="$v" -v k="$rss" -v p="$pair" 'BEGIN {
    printf "launcher -U, start to installer started: median %.0f ms, peak resident %.1f MB\n", l / 1000, k / 1024
    printf "curl: median %.0f ms\n", c / 1000
    printf "curl then minisign -V: median %.0f ms\n", v / 1000
    printf "ratio curl / launcher: %.2f (median of per-round ratios %.2f)\n", c / l, p
    printf "ratio curl+minisign / launcher: %.2f\n", v / l
}'
