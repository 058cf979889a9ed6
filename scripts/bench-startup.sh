#!/usr/bin/env bash
# Start-up and memory of the desktop window against its peer: starts the program, and the plain Qt
# form with the same widgets and texts that bench/ builds (dephasage_startup_peer), alternately
# and several times each, with DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1, and reports for both the
# median time from the moment just before the program is executed to its first frame (it prints
# first-frame-epoch-ns), split into the steps each prints on the way (startup-epoch-ns, asked for
# with DEPHASAGE_STARTUP_STEPS=1), their ratio, and the peak resident memory of each run as
# /usr/bin/time -v measures it. The targets are reported, not enforced; the exit status says
# whether every run worked.
#   scripts/bench-startup.sh [--offscreen] [--runs N] [program [peer]]
# The programs default to build/bench/src/desktop/dephasage and
# build/bench/bench/dephasage_startup_peer (make bench builds both). By default they run on a
# private virtual X server (Xvfb); --offscreen uses Qt's offscreen platform instead. One untimed
# run of each comes first, so that the libraries are in the file cache.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/virtual-display.sh
source scripts/lib/virtual-display.sh

platform=xcb
runs=10
program=build/bench/src/desktop/dephasage
peer=build/bench/bench/dephasage_startup_peer
programs=0
while [ $# -gt 0 ]; do
  case $1 in
    --offscreen) platform=offscreen ;;
    --runs)
      [ $# -ge 2 ] || { echo "bench-startup: --runs needs a number" >&2; exit 1; }
      runs=$2
      shift ;;
    -h | --help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench-startup: unknown option $1 (see --help)" >&2; exit 1 ;;
    *)
      case $programs in
        0) program=$1 ;;
        1) peer=$1 ;;
        *) echo "bench-startup: one program and one peer at most (see --help)" >&2; exit 1 ;;
      esac
      programs=$((programs + 1)) ;;
  esac
  shift
done

if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "bench-startup: --runs must be a whole number of at least 1, not '$runs'" >&2
  exit 1
fi
for p in "$program" "$peer"; do
  if [ ! -x "$p" ]; then
    echo "bench-startup: no program at $p (make bench builds it, or name one)" >&2
    exit 1
  fi
done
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
# starting the program (a millisecond or so) and everything the program does up to its frame. Each
# run appends one line to results.LABEL: the total, the peak memory, then STEP=OFFSET pairs.
run_once() {
  local label=$1 exe=$2 n=$3 status=0
  XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=$platform DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 DEPHASAGE_STARTUP_STEPS=1 \
    timeout 30 bash -c 'printf "%s\n" "${EPOCHREALTIME/./}000" >"$1"; exec /usr/bin/time -v -o "$2" "$3"' \
    _ "$work/start.$n" "$work/time.$n" "$exe" >"$work/out.$n" 2>"$work/err.$n" || status=$?
  if [ "$status" -ne 0 ]; then
    if [ "$status" -eq 124 ]; then
      echo "bench-startup: run $n of $exe showed no first frame within 30 s" >&2
    else
      echo "bench-startup: run $n of $exe failed with exit status $status" >&2
    fi
    cat "$work/err.$n" >&2
    exit 1
  fi
  local frame
  frame=$(sed -n 's/^first-frame-epoch-ns \([0-9][0-9]*\)$/\1/p' "$work/out.$n")
  if [ -z "$frame" ]; then
    echo "bench-startup: run $n of $exe printed no first-frame-epoch-ns line" >&2
    exit 1
  fi
  local start kilobytes steps
  start=$(cat "$work/start.$n")
  kilobytes=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): \([0-9][0-9]*\)$/\1/p' "$work/time.$n")
  steps=$(awk -v s="$start" '$1 == "startup-epoch-ns" { printf " %s=%d", $2, $3 - s }' "$work/out.$n")
  echo "$((frame - start)) $kilobytes$steps" >>"$work/results.$label"
}

run_once program "$program" 0
run_once peer "$peer" 0
: >"$work/results.program"
: >"$work/results.peer"
for n in $(seq "$runs"); do
  run_once program "$program" "$n"
  run_once peer "$peer" "$n"
done

python3 - "$work" "$platform" "$program" "$peer" <<'PY'
import statistics
import sys

work, platform, program, peer = sys.argv[1:]
where = "Xvfb (xcb)" if platform == "xcb" else "Qt offscreen platform"

def read(label):
    runs = []
    for line in open(f"{work}/results.{label}", encoding="utf-8"):
        fields = line.split()
        if not fields:
            continue
        steps = {}
        for pair in fields[2:]:
            name, offset = pair.split("=")
            steps.setdefault(name, []).append(int(offset) / 1e6)  # repeated steps: every occurrence
        runs.append((int(fields[0]) / 1e6, int(fields[1]) * 1024 / 1e6, steps))
    return runs

def verdict(ok):
    return "met" if ok else "MISSED"

# The start-up split at the steps both print, as medians over the runs: from exec to main (loading
# and linking the libraries), to the application object (platform plugin, display connection), to
# the program's own faces and the toolkit's translations loaded, to the window built, to show(),
# then to the first frame. The program also reports the time its own
# redraws took inside the repaints.
PHASES = [("exec to main", None, "main"), ("QApplication", "main", "application"),
          ("faces, translations", "application", "faces"), ("window built", "faces", "window"),
          ("show()", "window", "shown"), ("shown to first frame", "shown", None)]
# A step the peer does not take (it loads no faces of its own) lasts nothing.
BEFORE = {"faces": "application"}

def phases(runs):
    out = {}
    for label, start, end in PHASES:
        values = []
        def at(steps, step):
            while step not in steps and step in BEFORE:
                step = BEFORE[step]
            return steps[step][0]
        for total, _, steps in runs:
            a = at(steps, start) if start else 0.0
            b = at(steps, end) if end else total
            values.append(b - a)
        out[label] = statistics.median(values)
    redraws = [sum(e - b for b, e in zip(steps.get("repaint-begin", []), steps.get("repaint-end", [])))
               for _, _, steps in runs]
    return out, statistics.median(redraws)

ours, theirs = read("program"), read("peer")
ms = {k: statistics.median(r[0] for r in v) for k, v in (("program", ours), ("peer", theirs))}
mb = {k: statistics.median(r[1] for r in v) for k, v in (("program", ours), ("peer", theirs))}
print(f"on {where}, {len(ours)} runs of each after one untimed run, alternately:")
for label, name, runs in (("program", program, ours), ("peer", peer, theirs)):
    times = [r[0] for r in runs]
    print(f"  {label:<8} {name}: first frame median {ms[label]:.1f} ms (min {min(times):.1f}, max {max(times):.1f}), "
          f"peak memory median {mb[label]:.1f} MB")
split_ours, redraws = phases(ours)
split_peer, _ = phases(theirs)
print(f"  {'step (medians, ms)':<24} {'program':>8} {'peer':>8} {'difference':>11}")
for label, _, _ in PHASES:
    print(f"  {label:<24} {split_ours[label]:>8.1f} {split_peer[label]:>8.1f} {split_ours[label] - split_peer[label]:>+11.1f}")
print(f"  of which the program's own redraws in its repaints: {redraws:.1f} ms")
ratio = ms["program"] / ms["peer"]
print(f"  program / peer: {ratio:.2f}   target <= 1.1   {verdict(ratio <= 1.1)}")
print(f"  program's first frame: {ms['program']:.1f} ms   target <= 300 ms   {verdict(ms['program'] <= 300)}")
print(f"  program's peak memory: {mb['program']:.1f} MB   target <= 60 MB   {verdict(mb['program'] <= 60)}")
PY
