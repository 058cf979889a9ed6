#!/usr/bin/env bash
# Builds the Debian package build/package/dephasage_<version>_<arch>.deb: a release build for /usr
# with Debian's hardening flags (those dpkg-buildflags gives a Debian package), then CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

# The flags are passed on every run, not through the environment, which CMake reads only once.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DDEPHASAGE_TESTS=OFF -DDEPHASAGE_DESKTOP=ON \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build" -j "${JOBS:-$(nproc)}"

# Only this build's package may be left there: the install check takes the one it finds.
rm -f "$build"/dephasage_*.deb
(cd "$build" && cpack -G DEB)
