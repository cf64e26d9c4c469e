#!/usr/bin/env bash
# Installs the Debian 12 packages the launcher and its tests need; does nothing
# when they are all present, so it is cheap to run before every build.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ clang libclang-rt-14-dev pkg-config ccache clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libjpeg62-turbo-dev libsodium-dev zlib1g-dev libxcb1-dev libbenchmark-dev
    # what the launcher drives, and the fonts its windows are laid out for
    scummvm beneath-a-steel-sky flight-of-the-amazon-queen scummvm-tools lame vorbis-tools flac
    # more free games, for adding games the catalogue does not list
    lure-of-the-temptress drascula
    cron xterm xdg-user-dirs fonts-dejavu-core fonts-wine
    # real peers of the tests: web server, signatures, sound files, desktop
    # launcher, X display for the start-up measurement and for ScummVM's
    # window (its size, its process, a close request)
    python3 minisign curl openssl sox libglib2.0-bin xvfb xauth x11-utils
    # the Debian package and its checks
    dpkg-dev file gzip desktop-file-utils appstream lintian passwd util-linux
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
