#!/usr/bin/env python3
"""Reads the JSON of one run of dephasage_bench (with repetitions) and prints the medians, the
ratios the speed targets are stated in, and the allocations per iteration. The floor is the
faster of the two fills the compiler makes best (a plain loop and std::fill, built alone at
-O3 -march=native); every ratio is taken to it.

    scripts/bench-summary.py results.json
"""
import json
import platform
import subprocess
import sys

FLOORS = ("BM_Plancher", "BM_PlancherStdFill")
PNG = "BM_EncodagePng"
TICK = "BM_TopAnimation"
STEP = "BM_PasScrollBar2"
AMPLITUDE = "BM_PasScrollBar1"
PULSATION = "BM_PasScrollBar8"
CURVES = {0: "v", 1: "v, i", 2: "v, i, p"}
CIRCUIT = "Circuit"  # the same case with the circuit R, L, C on

# (label, benchmark, target ratio, "max" or "min", what the ratio compares)
ROWS = [
    ("fill of the three rasters, plain loop", "BM_Plancher"),
    ("fill of the three rasters, std::fill", "BM_PlancherStdFill"),
    ("fill of the three rasters, Raster::fill", "BM_RemplissageRaster"),
    *[(f"CalculPoints, new inputs, {w} rad/s", f"BM_CalculPoints/pulsation:{w}") for w in (314, 214, 414)],
    ("CalculPoints, phase of v changed", "BM_CalculPointsPhaseV"),
    ("CalculPoints, inputs unchanged", "BM_CalculPointsInchange"),
    *[(f"full redraw, {CURVES[c]}", f"BM_RedessinComplet/courbes:{c}") for c in CURVES],
    *[(f"full redraw, {CURVES[c]}, new tables", f"BM_RedessinCompletTablesNeuves/courbes:{c}") for c in CURVES],
    ("ScrollBar2 moved by one (handler)", STEP),
    ("ScrollBar1 moved by one (handler)", AMPLITUDE),
    ("ScrollBar8 moved by one (handler)", PULSATION),
    ("animation tick (OnTimer)", TICK),
    ("circuit on: ScrollBar2 moved by one", STEP + CIRCUIT),
    ("circuit on: ScrollBar1 moved by one", AMPLITUDE + CIRCUIT),
    ("circuit on: ScrollBar8 moved by one", PULSATION + CIRCUIT),
    ("circuit on: animation tick", TICK + CIRCUIT),
    ("circuit on: ScrollBar8, its panel followed", PULSATION + CIRCUIT + "Panneau"),
    ("\"Courbe de résonance\" on: the same", PULSATION + "Resonance"),
    ("\"Schéma\" on: the same", PULSATION + CIRCUIT + "Schema"),
    ("\"Oscilloscope\" on: ScrollBar2 moved by one", STEP + "Oscilloscope"),
    ("\"Oscilloscope\" on: animation tick", TICK + "Oscilloscope"),
    ("\"XY\" on: ScrollBar2 moved by one", STEP + "XY"),
    ("\"XY\" on: animation tick", TICK + "XY"),
    ("\"Triphasé\" on: ScrollBar2 moved by one", STEP + "Triphase"),
    ("\"Triphasé\" on: animation tick", TICK + "Triphase"),
    ("system repaint (wipe, OnPaint)", "BM_RepeintSysteme"),
    *[(f"QPainter peer, {CURVES[c]}", f"BM_PairQPainter/courbes:{c}") for c in CURVES],
    ("PNG of the worksheet picture", PNG),
]
PNG_TARGET_MS = 5


def fail(message):
    print(f"bench-summary: {message}", file=sys.stderr)
    sys.exit(1)


def load_medians(path):
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, json.JSONDecodeError) as e:
        fail(f"cannot read the results in {path}: {e}")
    medians = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b
    # A run without repetitions has no aggregates: its single result is its median.
    if not medians:
        medians = {b["name"]: b for b in data.get("benchmarks", []) if b.get("run_type") == "iteration"}
    if not medians:
        fail(f"no benchmark results in {path}")
    return data.get("context", {}), medians


def nanoseconds(b):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
    return b["real_time"] * scale


def machine():
    try:
        out = subprocess.run(["lscpu"], capture_output=True, text=True, check=True).stdout
        fields = dict(line.split(":", 1) for line in out.splitlines() if ":" in line)
        model = fields.get("Model name", platform.processor()).strip()
        return f"{model}, {fields.get('CPU(s)', '?').strip()} cores"
    except (OSError, subprocess.CalledProcessError):
        return platform.processor() or "unknown processor"


def verdict(value, target, sense):
    ok = value <= target if sense == "max" else value >= target
    return "met" if ok else "MISSED"


def main():
    if len(sys.argv) != 2:
        fail("usage: bench-summary.py results.json")
    context, medians = load_medians(sys.argv[1])
    missing = [name for _, name in ROWS if name not in medians]
    if missing:
        fail("these cases are missing from the results: " + ", ".join(missing))
    ns = {name: nanoseconds(medians[name]) for _, name in ROWS}
    floor_name = min(FLOORS, key=lambda name: ns[name])
    floor = ns[floor_name]
    repetitions = medians[floor_name].get("repetitions", 1)

    print(f"Machine: {machine()}; load average at start {context.get('load_avg', ['?'])[0]}")
    print(f"Medians of {repetitions} repetitions, one run; the floor is {floor_name} ({floor / 1000:.1f} µs):")
    print(f"  {'case':<44} {'time/iter':>12} {'x floor':>8} {'allocs/iter':>12}")
    for label, name in ROWS:
        allocs = medians[name].get("allocs/iter")
        allocs_text = "" if allocs is None else f"{allocs:.4g}"
        print(f"  {label:<44} {ns[name] / 1000:>9.1f} µs {ns[name] / floor:>8.2f} {allocs_text:>12}")

    print("\nTargets:")
    checks = []
    for suffix, prefix in (("", ""), (CIRCUIT, "circuit on: ")):
        checks += [
            (f"{prefix}animation tick / floor", ns[TICK + suffix] / floor, 1.5, "max"),
            (f"{prefix}ScrollBar2 step / floor", ns[STEP + suffix] / floor, 2.5, "max"),
            (f"{prefix}ScrollBar1 step / floor", ns[AMPLITUDE + suffix] / floor, 3, "max"),
            (f"{prefix}ScrollBar8 step / floor", ns[PULSATION + suffix] / floor, 3, "max"),
        ]
    for suffix, prefix in (("Oscilloscope", "\"Oscilloscope\" on: "), ("XY", "\"XY\" on: "),
                           ("Triphase", "\"Triphasé\" on: ")):
        checks += [
            (f"{prefix}animation tick / floor", ns[TICK + suffix] / floor, 1.5, "max"),
            (f"{prefix}ScrollBar2 step / floor", ns[STEP + suffix] / floor, 2.5, "max"),
        ]
    checks.append(("resonance curve on: ScrollBar8 step / floor", ns[PULSATION + "Resonance"] / floor, 3, "max"))
    for c in CURVES:
        checks.append((f"QPainter peer / full redraw ({CURVES[c]})",
                       ns[f"BM_PairQPainter/courbes:{c}"] / ns[f"BM_RedessinComplet/courbes:{c}"], 3, "min"))
    checks.append(("PNG of the worksheet picture, ms", ns[PNG] / 1e6, PNG_TARGET_MS, "max"))
    for label, value, target, sense in checks:
        sign = "≤" if sense == "max" else "≥"
        print(f"  {label:<44} {value:>6.2f}   (target {sign} {target})   {verdict(value, target, sense)}")
    no_alloc = [name for _, name in ROWS
                if name.startswith(("BM_RedessinComplet", "BM_CalculPoints", "BM_TopAnimation", "BM_RepeintSysteme"))]
    worst = max(medians[name].get("allocs/iter", 0) for name in no_alloc)
    print(f"  {'allocations in redraws and CalculPoints':<44} {worst:>6.4g}   (target 0)   "
          f"{verdict(worst, 0, 'max')}")

    print("\nFor a user:")
    print(f"  a dragged phase slider can follow {1e9 / ns[STEP]:,.0f} positions a second;")
    print(f"  an animation tick takes {ns[TICK] / 2e6:.3f} % of its 200 ms period;")
    size = medians[PNG].get("bytes")
    size_text = "" if size is None else f" for a file of {size / 1000:.1f} kB"
    print(f"  the worksheet picture is encoded in {ns[PNG] / 1e6:.2f} ms{size_text}.")


if __name__ == "__main__":
    main()
