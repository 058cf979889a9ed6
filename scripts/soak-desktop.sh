#!/usr/bin/env bash
# The desktop program animating for a long while on a virtual X server, its resident memory
# sampled at a fixed interval. Fails when the animation does not run, when the program dies, or
# when its resident memory grew by more than the limit between the first and the last sample.
#   scripts/soak-desktop.sh [program]
# Environment: SOAK_SECONDS (600), SOAK_EVERY (10 seconds between samples), SOAK_LIMIT_KB (1024).
# The program defaults to build/dev/src/desktop/dephasage (make build).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/virtual-display.sh
source scripts/lib/virtual-display.sh
program=${1:-build/dev/src/desktop/dephasage}
seconds=${SOAK_SECONDS:-600}
every=${SOAK_EVERY:-10}
limit_kb=${SOAK_LIMIT_KB:-1024}

if [ ! -x "$program" ]; then
  echo "soak-desktop: no program at $program (run make build first)" >&2
  exit 1
fi

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid= program_pid=
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

start_virtual_display "$work" soak-desktop

XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window soak-desktop) || exit 1
sleep 1  # past the show, the first paint and the first tick

# No window manager: the window is its client area. "Animation = f(t)" is in GroupBox1 (1112, 392)
# at (16, 88), 17 pixels high; its indicator sits at the left end.
# The animation runs when two pictures of the window a second apart differ (five ticks); both
# are taken with the mouse at rest, so no hover highlight comes between them.
picture() { xwd -silent -id "$window" | md5sum; }
moving() {
  local a
  a=$(picture)
  sleep 1
  [ "$(picture)" != "$a" ]
}
xdotool mousemove --window "$window" $((1112 + 16 + 7)) $((392 + 88 + 8)) click 1
sleep 0.5
if ! moving; then
  echo "soak-desktop: the click on \"Animation = f(t)\" did not start the animation" >&2
  exit 1
fi

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$program_pid/status"; }
echo "soak-desktop: $program animating for $seconds s, resident memory every $every s"
first= last= peak=0
start=$(date +%s)
while :; do
  sleep "$every"
  if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "soak-desktop: the program ended during the run" >&2
    cat "$work/program.log" >&2
    exit 1
  fi
  last=$(rss_kb)
  first=${first:-$last}
  [ "$last" -gt "$peak" ] && peak=$last
  elapsed=$(($(date +%s) - start))
  echo "  t=${elapsed}s VmRSS=${last} kB"
  [ "$elapsed" -ge "$seconds" ] && break
done

if ! moving; then
  echo "soak-desktop: the animation stopped during the run" >&2
  exit 1
fi

growth=$((last - first))
echo "soak-desktop: first sample ${first} kB, last ${last} kB, peak ${peak} kB, growth ${growth} kB (limit ${limit_kb} kB)"
if [ "$growth" -gt "$limit_kb" ]; then
  echo "soak-desktop: resident memory grew by more than ${limit_kb} kB" >&2
  exit 1
fi
