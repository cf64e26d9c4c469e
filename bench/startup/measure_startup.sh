#!/usr/bin/env bash
# Start to mapped main window: the launcher against a bare Qt window of the
# same size with one label, started in alternation under their own Xvfb.
# Prints each program's median (ms), the launcher's peak resident memory and
# the median ratio launcher / bare window.
# Usage: bench/startup/measure_startup.sh [--build DIR] [--rounds N] [--games N] [--catalogue FILE] [--display :N]
#   --games N         a made-up catalogue of N entries instead of the built-in one
#   --catalogue FILE  that catalogue instead of the built-in one
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build rounds=15 games=0 catalogue_file= display=:77
while [ $# -gt 0 ]; do
    case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --games) games=$2; shift 2 ;;
    --catalogue) catalogue_file=$2; shift 2 ;;
    --display) display=$2; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
done
watcher=$build/bench/map_watcher
bare=$build/bench/bare_window
for program in "$watcher" "$bare" "$build/ScummVMRavolt"; do
    [ -x "$program" ] || { echo "missing $program (build first)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The launcher in a folder of its own (its catalogue lives beside it), with
# its own home: nothing of the real user is read or written.
mkdir -p "$work/app" "$work/home/.config/Ravolt" "$work/home/.local/share" "$work/runtime"
chmod 700 "$work/runtime"
cp "$build/ScummVMRavolt" "$work/app/"
# The splash turned off, as a start measured to its main window must be.
printf '[General]\nDefault=0\nsplashscreen=1\n\n[Filters]\nDefault=0\n' >"$work/home/.config/Ravolt/ScummVM.conf"
if [ -n "$catalogue_file" ]; then
    cp "$catalogue_file" "$work/app/ScummVMRavolt.ini"
elif [ "$games" -gt 0 ]; then
    python3 - "$games" >"$work/app/ScummVMRavolt.ini" <<'PY'
import sys
n = int(sys.argv[1])
kinds = ["SCUMM", "Humongous", "Revolution", "Other"]
out = [";A made-up catalogue", ""]
for i in range(n):
    out += [f"[game{i:06d}]", f"longname=Made Up Adventure Number {(i * 7919) % n} Part {i % 13}",
            f"gametype={kinds[i % 4]}", f"IsDemo={i % 3 == 0 and 1 or 0}", f"compatibility={i % 22}", "", ""]
sys.stdout.write("\r\n".join(out) + "\r\n")
PY
fi

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
done

run() {
    env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/runtime" \
        DISPLAY="$display" QT_QPA_PLATFORM=xcb "$watcher" 685 246 "$@"
}

# One start of each first: caches warm, the catalogue seeded.
run "$work/app/ScummVMRavolt" >/dev/null
run "$bare" >/dev/null

: >"$work/launcher" >"$work/bare"
for _ in $(seq "$rounds"); do
    run "$work/app/ScummVMRavolt" >>"$work/launcher"
    run "$bare" >>"$work/bare"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
launcher_us=$(cut -d' ' -f1 "$work/launcher" | median)
bare_us=$(cut -d' ' -f1 "$work/bare" | median)
launcher_kb=$(cut -d' ' -f2 "$work/launcher" | median)
# Ratio of the medians of paired runs, and the median of the per-pair ratios.
pair_ratio=$(paste -d' ' "$work/launcher" "$work/bare" | awk '{ print $1 / $3 }' | median)
catalogue=$([ "$games" -gt 0 ] && echo "$games made-up entries" || echo "built-in (130 entries)")
[ -n "$catalogue_file" ] && catalogue="$catalogue_file ($(grep -c '^\[' "$catalogue_file") sections)"
echo "catalogue: $catalogue, rounds: $rounds"
awk -v l="$launcher_us" -v b="$bare_us" -v k="$launcher_kb" -v p="$pair_ratio" 'BEGIN {
    printf "launcher: median %.1f ms to mapped main window, peak resident %.1f MB\n", l / 1000, k / 1024
    printf "bare window: median %.1f ms\n", b / 1000
    printf "ratio launcher / bare: %.2f (median of per-pair ratios %.2f)\n", l / b, p
}'
