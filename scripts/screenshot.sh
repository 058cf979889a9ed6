#!/usr/bin/env bash
# Retakes docs/window.png: the desktop window on a virtual X server (no window manager, so the
# window is its client area alone), cropped to the window.
#   scripts/screenshot.sh [program [output.png]]
# The program defaults to build/dev/src/desktop/dephasage (make build), the output to docs/window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/dev/src/desktop/dephasage}
output=${2:-docs/window.png}
display=${SCREENSHOT_DISPLAY:-:99}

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

Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "Logiciel d" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "screenshot: the window did not show up" >&2
  exit 1
fi
sleep 1  # the show, the first paint and the first tick (200 ms) have all drawn by then

eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$output")"
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "png:$output"
echo "screenshot: $output (${WIDTH}x${HEIGHT} at ${X},${Y})"
