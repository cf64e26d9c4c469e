#!/usr/bin/env bash
# Builds the Debian package (ravolt_<version>_<arch>.deb) in build-package/
# and prints its path, the one line on standard output (the build's own
# output goes to standard error). Usage: scripts/package.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-package}
bash scripts/install-deps.sh >&2
# Debian's own compiler and linker flags (hardening included).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DRAVOLT_TESTS=OFF -DRAVOLT_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_C_FLAGS="$cflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" >&2
cmake --build "$dir" --parallel "${RAVOLT_JOBS:-$(nproc)}" >&2
rm -f "$dir"/ravolt_*.deb
(cd "$dir" && cpack -G DEB >&2)
ls "$PWD/$dir"/ravolt_*.deb
