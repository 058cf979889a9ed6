#!/usr/bin/env bash
# The worksheet picture of the README, whole process, against the same figure drawn by matplotlib
# (bench/worksheet-matplotlib.py): the medians of hyperfine's runs, their ratio, and the tool's
# peak resident memory as /usr/bin/time -v measures it. The targets are reported, not enforced;
# the exit status says whether every run worked. Each run writes a new file, as a first run does:
# replacing an existing one adds the wait for the disk (the old contents are at stake), which
# measures the disk rather than the program.
#   scripts/bench-worksheet.sh [snapshot program]   (default build/bench/src/snapshot/dephasage-snapshot)
# BENCH_WORKSHEET_RUNS (default 30) is the number of timed runs of the tool; the peer gets a third.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/bench/src/snapshot/dephasage-snapshot}
runs=${BENCH_WORKSHEET_RUNS:-30}
ratio_target=40
memory_target_kb=$((12 * 1024))

if [ ! -x "$program" ]; then
  echo "bench-worksheet: no snapshot program at $program (make bench builds it)" >&2
  exit 1
fi
if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
  echo "bench-worksheet: BENCH_WORKSHEET_RUNS must be a whole number of at least 1, not '$runs'" >&2
  exit 1
fi
for tool in hyperfine /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench-worksheet: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ours=("$program" --power on --phase-i -157 --time 120 --png "$work/ours.png")
peer=(bench/worksheet-matplotlib.py "$work/peer.png")

# Both once untimed, so that their libraries are in the file cache and both work.
"${ours[@]}"
"${peer[@]}"

hyperfine --style basic --shell=none --warmup 3 --runs "$runs" --prepare "rm -f $work/ours.png" \
  --export-json "$work/ours.json" "${ours[*]}"
hyperfine --style basic --shell=none --warmup 1 --runs $(((runs + 2) / 3)) --prepare "rm -f $work/peer.png" \
  --export-json "$work/peer.json" "${peer[*]}"

peaks=()
for _ in 1 2 3 4 5; do
  rm -f "$work/ours.png"
  /usr/bin/time -v -o "$work/time.txt" "${ours[@]}"
  peaks+=("$(sed -n 's/^\tMaximum resident set size (kbytes): //p' "$work/time.txt")")
done

python3 - "$work/ours.json" "$work/peer.json" "$ratio_target" "$memory_target_kb" "${peaks[@]}" <<'PY'
import json, sys
ours, peer = (json.load(open(p))["results"][0] for p in sys.argv[1:3])
ratio_target, memory_target = float(sys.argv[3]), int(sys.argv[4])
peak = max(int(k) for k in sys.argv[5:])
ratio = peer["median"] / ours["median"]
print()
print(f"  dephasage-snapshot --png, median      {ours['median'] * 1000:8.1f} ms ({len(ours['times'])} runs)")
print(f"  matplotlib peer, median               {peer['median'] * 1000:8.1f} ms ({len(peer['times'])} runs)")
print(f"  peer / ours                           {ratio:8.1f}    (target ≥ {ratio_target:g})   "
      f"{'met' if ratio >= ratio_target else 'MISSED'}")
print(f"  peak resident memory of ours          {peak / 1024:8.1f} MB (target ≤ {memory_target / 1024:g})   "
      f"{'met' if peak <= memory_target else 'MISSED'}")
PY
