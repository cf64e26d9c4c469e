#!/usr/bin/env bash
# Builds the Debian package and checks it: lintian (no error), the desktop
# entry and the AppStream file, then the program unpacked from it, started
# by an account that cannot write where it lies. That start must keep its
# files in the account's own folder (catalogue seeded there, nothing written
# beside the program) and download through the network module from the
# package's library folder.
# Usage: scripts/package-check.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(bash scripts/package.sh "$@")
echo "== package: $deb"

work=$(mktemp -d)
chmod 755 "$work"
account=
server=
program_pid=
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
    [ -z "$account" ] || userdel "$account" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "package check FAILED: $*" >&2
    exit 1
}

echo "== lintian"
status=0
tags=$(lintian --tag-display-limit 0 --fail-on error "$deb" 2>&1) || status=$?
tags=$(grep -v 'running with root privileges' <<<"$tags" || true)
echo "${tags:-no errors, no warnings}"
[ "$status" -eq 0 ] || fail "lintian reports an error"

root=$work/root
dpkg-deb -x "$deb" "$root"
echo "== desktop entry and AppStream"
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
program=$root/usr/bin/ScummVMRavolt
module_folder=$(dirname "$(find "$root/usr/lib" -name 'ravolt_network.so')")
[ -n "$module_folder" ] && [ "$module_folder" != "$(dirname "$program")" ] || fail "no private module folder"

# Someone who cannot write the unpacked root: a throwaway account when run
# as root (root writes anywhere), otherwise this user with the root made
# read-only.
home=$work/home
mkdir -p "$home/.config/Ravolt" "$home/run"
chmod 700 "$home/run"
if [ "$(id -u)" -eq 0 ]; then
    account=rvtpkg$$
    useradd -M -U -s /usr/sbin/nologin "$account"
    as_user=(setpriv --reuid="$account" --regid="$account" --init-groups)
else
    chmod -R a-w "$root"
    as_user=()
fi

# The local test server answers the daily build's path with 404: the
# request in its log shows the module worked, and the run then ends.
# The server runs while its standard input is open: fd 3 holds it.
mkdir -p "$work/site"
mkfifo "$work/server.in"
python3 tests/common/httpserver.py "$work/site" "$work/requests.log" <"$work/server.in" >"$work/server.out" &
server=$!
exec 3>"$work/server.in"
timeout 30 bash -c "until grep -q '^PORT ' '$work/server.out'; do sleep 0.1; done" || fail "the test server did not start"
port=$(sed -n 's/^PORT //p' "$work/server.out")
printf '[General]\ndailybuildserver=http://127.0.0.1:%s\n' "$port" >"$home/.config/Ravolt/ScummVM.conf"
[ -z "$account" ] || chown -R "$account:$account" "$home"

run_env=(env -i "HOME=$home" "XDG_RUNTIME_DIR=$home/run" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen)
touch "$work/before"
echo "== unattended run of the unpacked program as ${account:-$(id -un)}"
# The server has no build to give: the run must fail visibly, with status 1
# and the server's answer as its reason.
status=0
"${as_user[@]}" "${run_env[@]}" LD_DEBUG=libs LD_DEBUG_OUTPUT="$home/ld" \
    timeout 120 "$program" -U 2>"$work/unattended.err" || status=$?
cat "$work/unattended.err"
[ "$status" -eq 1 ] || fail "the unattended run ended with $status, not 1"
grep -q 'Returned http error code 404' "$work/unattended.err" || fail "the unattended run gave no reason"
grep -q '"/downloads/scummvmwin32.exe"' "$work/requests.log" || fail "no download request reached the server"
# The dynamic loader names every library whose initialisation it runs.
loaded=$(grep -ho 'calling init: .*ravolt_network.*' "$home"/ld.* | sort -u | sed 's/^calling init: //')
echo "network module loaded: $loaded"
[ "$loaded" = "$module_folder/ravolt_network.so" ] || fail "the module did not come from $module_folder"

own=$home/.local/share/Ravolt
echo "== interactive start of the unpacked program"
rm -rf "$own"
"${as_user[@]}" "${run_env[@]}" "$program" &
program_pid=$!
timeout 60 bash -c "until [ -s '$own/ScummVMRavolt.ini' ] || ! kill -0 $program_pid 2>/dev/null; do sleep 0.1; done" ||
    fail "no catalogue in $own within a minute"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended at its start"
builtin=$(git ls-files '*catalogue/resources/ScummVMRavolt.ini')
cmp "$own/ScummVMRavolt.ini" "$builtin" || fail "the seeded catalogue is not the built-in one"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
echo "per-user folder: $(ls -A "$own" | tr '\n' ' ')"
written=$(find "$root" -newer "$work/before")
[ -z "$written" ] || fail "written beside the program: $written"
echo "package check passed"
