#!/usr/bin/env bash
# Regenerates the panel pictures of the documentation with the snapshot tool.
#   scripts/docs-pictures.sh [BUILD_DIR]     (default build/dev; build it first)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/dev}"
tool="$build/src/snapshot/dephasage-snapshot"
if [ ! -x "$tool" ]; then
  echo "docs-pictures: $tool not found; build first (cmake --preset dev && cmake --build --preset dev)" >&2
  exit 1
fi

docs="$root/docs"
mkdir -p "$docs"
# The start values.
"$tool" --png "$docs/panels-start.png"
# v and i in quadrature, both curves shown, cursor at 120; the time last, so its overlay stays.
"$tool" --power on --phase-i -157 --time 120 --png "$docs/panels-quadrature.png"
# The largest amplitude: the v curve reaches the panel's top and bottom rows.
"$tool" --amplitude 250 --png "$docs/panels-full-amplitude.png"
# The option "Puissances": the mean of p(t) in dashes, and P, Q, S and cos φ, v leading i by 60°.
"$tool" --power on --phase-i -105 --mean-power on --png "$docs/panels-mean-power.png"
# The option "Mesure du déphasage": the markers on the crossings of v and i, Δt and φ, i lagging by 60°.
"$tool" --phase-i -105 --measure on --png "$docs/panels-measure.png"
# The circuit R, L, C in series near resonance, cursor at 40: the components' phasors add up to v.
# (Without its schematic, the three panels alone.)
"$tool" --circuit serie --current on --pulsation 300 --schematic off --time 40 --png "$docs/panels-circuit-serie.png"
# The same with a real coil of 47 Ω: U_r in phase with i, between U_R and U_L.
"$tool" --circuit serie --current on --pulsation 300 --coil-resistance 47 --schematic off --time 40 \
  --png "$docs/panels-circuit-bobine.png"
# The compensation of a 1 kW load at cos φ₁ = 0,6 (230 V, 314 rad/s) by the capacitor for 0,93:
# the load's current I_1 and the capacitor's I_C tip to tail, closing on the line's I.
"$tool" --circuit compensation --resistance 19 --inductance 80.9m --capacitance target --current on --schematic off \
  --time 40 --png "$docs/panels-circuit-compensation.png"
# The values typed in: American mains, i lagging by 60°.
"$tool" --mains 120-60 --current on --phase-i-degrees -60 --png "$docs/panels-mains-120-60.png"
# The option "Oscilloscope": graticule, calibres, peak values, i lagging by 30° (0.52 rad).
"$tool" --current on --power on --phase-i -52 --oscilloscope on --time 100 --png "$docs/panels-oscilloscope.png"
# The option "XY (Lissajous)": the ellipse method at the same setting, the cursor's point at 100.
"$tool" --phase-i -52 --xy on --time 100 --png "$docs/panels-xy.png"
# The circuit's schematic at the right of the panels: in series at the start values, and R and C
# in parallel with a comma for the decimal separator.
"$tool" --circuit serie --current on --time 40 --decimal-separator , --png "$docs/schematic-serie.png"
"$tool" --circuit parallele --components rc --current on --time 40 --decimal-separator , \
  --png "$docs/schematic-parallele.png"
# The resonance curve at the start values in series, the point at 314 rad/s, a comma separator.
"$tool" --circuit serie --current on --resonance-curve on --time 40 --decimal-separator , \
  --png "$docs/resonance-serie.png"
# The mode "Triphasé": an unbalanced star with its neutral (100, 200 and 50 Ω), the currents, their
# chain closing in I_N, the total power; the same load in delta with the line voltages.
"$tool" --three-phase etoile-neutre --balanced off --resistance-2 200 --resistance-3 50 --current on --power on \
  --mean-power on --time 40 --decimal-separator , --png "$docs/triphase-etoile.png"
"$tool" --three-phase triangle --balanced off --resistance-2 200 --resistance-3 50 --line-voltages on --current on \
  --time 40 --decimal-separator , --png "$docs/triphase-triangle.png"
# A worksheet's first page and its answer key, as poppler renders the PDF (where poppler-utils is
# installed): six exercises on the phase shift, seed 42.
if command -v pdftoppm >/dev/null; then
  fiche="$(mktemp --suffix=.pdf)"
  "$tool" --exercise phase --count 6 --seed 42 --worksheet "$fiche"
  pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$fiche" "$docs/worksheet-page-1"
  pdftoppm -r 60 -png -f 5 -l 5 -singlefile "$fiche" "$docs/worksheet-key"
  rm -f "$fiche"
fi
echo "docs-pictures: wrote docs/panels-start.png, docs/panels-quadrature.png, docs/panels-full-amplitude.png," \
  "docs/panels-mean-power.png, docs/panels-measure.png, docs/panels-circuit-serie.png, docs/panels-circuit-bobine.png," \
  "docs/panels-circuit-compensation.png, docs/panels-mains-120-60.png, docs/panels-oscilloscope.png, docs/panels-xy.png," \
  "docs/schematic-serie.png, docs/schematic-parallele.png, docs/resonance-serie.png, docs/triphase-etoile.png," \
  "docs/triphase-triangle.png, docs/worksheet-page-1.png, docs/worksheet-key.png"
