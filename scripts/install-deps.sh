#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those missing.
# Runs as root, or through sudo when it is there. Safe to run again: it does nothing when all is in place.
set -euo pipefail

packages=(
  # build and tests
  g++ cmake ninja-build pkg-config make
  libgtest-dev libgmock-dev libbenchmark-dev
  libisal-dev zlib1g-dev libpng-dev nlohmann-json3-dev libcli11-dev
  # decimal text read as the nearest double, whatever the locale, in the core and in the page
  libfast-float-dev
  # a second check of the PNG files the tests write
  pngcheck
  # the desktop window, its check for an X display, the toolkit's translations of its own texts
  qt6-base-dev libxkbcommon-dev libxcb1-dev qt6-translations-l10n
  # the catalogue of texts: read at build time, checked with msgfmt
  python3-polib gettext
  # checks under a real X server, memory checks and sanitizers with clang
  xvfb xauth x11-apps xdotool imagemagick valgrind clang libclang-rt-14-dev
  # the desktop's accessibility tree and events, read as a screen reader does (AT-SPI)
  dbus at-spi2-core python3-pyatspi libglib2.0-bin
  # start-up time and peak memory of the window (scripts/bench-startup.sh), and the worksheet
  # picture against its matplotlib peer (scripts/bench-worksheet.sh)
  time hyperfine python3-matplotlib
  # the browser build and its tests
  emscripten nodejs npm chromium python3
  # the package for learning platforms (zip), and its manifest checked against its schemas
  zip libxml2-utils
  # the worksheets' PDF (cairo's PDF surface over FreeType), and poppler's tools that read it back
  libcairo2-dev libfreetype-dev poppler-utils
  # a spreadsheet opens the snapshot tool's CSV into numbers (LibreOffice headless)
  libreoffice-calc-nogui
  # install checks
  desktop-file-utils appstream lintian dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
  # A Node.js from outside Debian (NodeSource's) bundles npm and conflicts with Debian's package.
  if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing and I am neither root nor able to use sudo:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
