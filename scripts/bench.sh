#!/usr/bin/env bash
# Runs the redraw benchmarks with repetitions and prints, from the medians of that one run, the
# ratios the speed targets are stated in: redraw / floor, slider step / floor, tick / floor and
# QPainter peer / redraw, with the allocations per iteration. The targets are reported, never
# enforced: the exit status only says whether the benchmarks ran.
#   scripts/bench.sh [benchmark program]      (default build/bench/bench/dephasage_bench; make bench)
# BENCH_REPETITIONS (default 9) and BENCH_MIN_TIME (seconds per repetition, default 0.2) tune it;
# BENCH_JSON=file keeps the raw results.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bench/bench/dephasage_bench}
repetitions=${BENCH_REPETITIONS:-9}
min_time=${BENCH_MIN_TIME:-0.2}

if [ ! -x "$program" ]; then
  echo "bench: no benchmark program at $program (make bench builds it)" >&2
  exit 1
fi
if ! [[ $repetitions =~ ^[1-9][0-9]*$ ]]; then
  echo "bench: BENCH_REPETITIONS must be a whole number of at least 1, not '$repetitions'" >&2
  exit 1
fi
if ! [[ $min_time =~ ^[0-9]*\.?[0-9]+$ ]]; then
  echo "bench: BENCH_MIN_TIME must be a number of seconds such as 0.2, not '$min_time'" >&2
  exit 1
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
results=${BENCH_JSON:-$runtime/results.json}
trap 'rm -rf "$runtime"' EXIT

# The peer's QImage and QPainter need a QGuiApplication, never a screen. The repetitions of all
# cases are run in random order, so that a change of the machine's load during the run weighs on
# the floor as much as on what is compared with it.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime "$program" \
  --benchmark_repetitions="$repetitions" --benchmark_min_time="$min_time" \
  --benchmark_display_aggregates_only=true --benchmark_enable_random_interleaving=true \
  --benchmark_out="$results" --benchmark_out_format=json
echo
python3 scripts/bench-summary.py "$results"
