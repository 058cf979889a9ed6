#!/usr/bin/env bash
# Retakes docs/window.png: the desktop window on a virtual X server (no window manager, so the
# window is its client area alone), cropped to the window.
#   scripts/screenshot.sh [program [output.png]]
# The program defaults to build/dev/src/desktop/dephasage (make build), the output to docs/window.png.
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

start_virtual_display "$runtime" screenshot

XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=$(wait_for_window screenshot) || exit 1
sleep 1  # the show, the first paint and the first tick (200 ms) have all drawn by then

eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$output")"
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "png:$output"
echo "screenshot: $output (${WIDTH}x${HEIGHT} at ${X},${Y})"
