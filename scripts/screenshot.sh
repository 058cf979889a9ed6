#!/usr/bin/env bash
# Retakes docs/window.png: the desktop window on a virtual X server (no window manager, so the
# window is its client area alone), cropped to the window.
#   scripts/screenshot.sh [program [output.png]]
# The program defaults to build/dev/src/desktop/dephasage (make build), the output to docs/window.png.
# The machine's fonts are limited to DejaVu, all a fresh Debian has, so the picture shows what
# users see there and does not depend on the fonts of the machine it was taken on. With
# QT_SCALE_FACTOR set (1.5 for a 150 % desktop) the screen is made large enough for the window.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/virtual-display.sh
source scripts/lib/virtual-display.sh
program=${1:-build/dev/src/desktop/dephasage}
output=${2:-docs/window.png}

if [ ! -x "$program" ]; then
  echo "screenshot: no program at $program (run make build first)" >&2
  exit 1
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
xvfb_pid= program_pid=
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap finish EXIT

screen=1600x900
if [ -n "${QT_SCALE_FACTOR:-}" ]; then
  screen=$(awk -v f="$QT_SCALE_FACTOR" 'BEGIN { printf "%dx%d", 1600 * f, 900 * f }')
fi
start_virtual_display "$runtime" screenshot "$screen"

cat >"$runtime/fonts.conf" <<EOF
<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$runtime/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF

FONTCONFIG_FILE=$runtime/fonts.conf XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(wait_for_window screenshot) || exit 1
sleep 1  # the show, the first paint and the first tick (200 ms) have all drawn by then

eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$output")"
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "png:$output"
echo "screenshot: $output (${WIDTH}x${HEIGHT} at ${X},${Y})"
