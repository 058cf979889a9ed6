#!/usr/bin/env bash
# Start-up and memory of the desktop window: starts the program several times with
# DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 and reports the median time from the moment just before the
# program is executed to its first frame of the panels (it prints first-frame-epoch-ns), and the
# peak resident memory of each run as /usr/bin/time -v measures it. The targets are reported,
# not enforced; the exit status says whether every run worked.
#   scripts/bench-startup.sh [--offscreen] [--runs N] [program]
# The program defaults to build/bench/src/desktop/dephasage (make bench builds it). By default it
# runs on a private virtual X server (Xvfb); --offscreen uses Qt's offscreen platform instead.
# One untimed run comes first, so that the libraries are in the file cache.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/virtual-display.sh
source scripts/lib/virtual-display.sh

platform=xcb
runs=10
program=build/bench/src/desktop/dephasage
while [ $# -gt 0 ]; do
  case $1 in
    --offscreen) platform=offscreen ;;
    --runs)
      [ $# -ge 2 ] || { echo "bench-startup: --runs needs a number" >&2; exit 1; }
      runs=$2
      shift ;;
    -h | --help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench-startup: unknown option $1 (see --help)" >&2; exit 1 ;;
    *) program=$1 ;;
  esac
  shift
done

if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "bench-startup: --runs must be a whole number of at least 1, not '$runs'" >&2
  exit 1
fi
if [ ! -x "$program" ]; then
  echo "bench-startup: no program at $program (make bench builds it, or name one)" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "bench-startup: /usr/bin/time is missing (package time; scripts/install-deps.sh installs it)" >&2
  exit 1
fi

work=$(mktemp -d)
chmod 700 "$work"
xvfb_pid=
finish() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

if [ "$platform" = xcb ]; then
  start_virtual_display "$work" bench-startup
fi

# One run: the clock is read in the shell just before exec, so the time includes /usr/bin/time
# starting the program (a millisecond or so) and everything the program does up to its frame.
run_once() {
  local n=$1 status=0
  XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=$platform DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 \
    timeout 30 bash -c 'printf "%s\n" "${EPOCHREALTIME/./}000" >"$1"; exec /usr/bin/time -v -o "$2" "$3"' \
    _ "$work/start.$n" "$work/time.$n" "$program" >"$work/out.$n" 2>"$work/err.$n" || status=$?
  if [ "$status" -ne 0 ]; then
    if [ "$status" -eq 124 ]; then
      echo "bench-startup: run $n showed no first frame within 30 s" >&2
    else
      echo "bench-startup: run $n failed with exit status $status" >&2
    fi
    cat "$work/err.$n" >&2
    exit 1
  fi
  local frame
  frame=$(sed -n 's/^first-frame-epoch-ns \([0-9][0-9]*\)$/\1/p' "$work/out.$n")
  if [ -z "$frame" ]; then
    echo "bench-startup: run $n printed no first-frame-epoch-ns line" >&2
    exit 1
  fi
  local start kilobytes
  start=$(cat "$work/start.$n")
  kilobytes=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9][0-9]*\)$/\1/p' "$work/time.$n")
  echo "$((frame - start)) $kilobytes" >>"$work/results"
}

run_once 0
: >"$work/results"
for n in $(seq "$runs"); do run_once "$n"; done

python3 - "$work/results" "$platform" "$program" <<'PY'
import statistics
import sys

path, platform, program = sys.argv[1:]
rows = [tuple(int(v) for v in line.split()) for line in open(path, encoding="utf-8") if line.strip()]
ms = [ns / 1e6 for ns, _ in rows]
mb = [kib * 1024 / 1e6 for _, kib in rows]
where = "Xvfb (xcb)" if platform == "xcb" else "Qt offscreen platform"
def verdict(ok):
    return "met" if ok else "MISSED"
print(f"{program} on {where}, {len(rows)} runs after one untimed run:")
print(f"  start-up to the first frame: median {statistics.median(ms):.1f} ms "
      f"(min {min(ms):.1f}, max {max(ms):.1f})   target <= 300 ms   {verdict(statistics.median(ms) <= 300)}")
print(f"  peak resident memory:        median {statistics.median(mb):.1f} MB "
      f"(max {max(mb):.1f})   target <= 60 MB   {verdict(statistics.median(mb) <= 60)}")
PY
