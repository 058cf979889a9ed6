#pragma once
// The three-phase mode's phasor panel (500 × 501, centre (250, 250), y upwards in the vectors):
// V1, V2, V3 from the centre; with the line voltages shown, U12 = V1 − V2, U23, U31 drawn as the
// Fresnel construction, each from the tip of the second to the tip of the first; the line
// currents I1, I2, I3 from the centre; and I_N = I1 + I2 + I3 as their tip-to-tail sum: I2 again
// from I1's tip, I3 from there, then I_N from the centre to the chain's end, which closes on the
// centre for a balanced load. Everything turns with the time cursor at the angle the single-phase
// diagram uses (Phasors.h, θ = ωt + phase, no 0.01 rad delay).
//
// Scales: the voltages at 1 pixel a volt and the currents at 1 pixel a milliampere, each divided
// by the factor of the 1–2–5 sequence that keeps every tip (the chain's too) inside the panel,
// one column and one row short of its edge; the legends write the factors.

#include <array>
#include <cstddef>

#include "canvas/Canvas.h"
#include "model/EtatSignal.h"
#include "model/Triphase.h"

// The colour of phase k (0, 1, 2): blue, red and fuchsia, told apart in high contrast too (the
// palette darkens the red and the fuchsia, the blue stays), and black for the neutral. Not teal:
// darkened, it would stand too near the green of p(t).
TColor CouleurPhaseTriphase(int k);

// One segment of the drawing in panel pixels (y downwards), with its pen and its name.
struct TraitTriphase {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  TColor couleur = clBlack;
  int epaisseur = 1;
  int nom = 0;  // an index into NomsTriphase, 0 for none
  bool operator==(const TraitTriphase&) const = default;
};

// "", "V1", "V2", "V3", "U12", "U23", "U31", "I1", "I2", "I3", "I_N".
std::string_view NomTraitTriphase(int nom);
inline constexpr int NomIN = 10;

// Everything the panel draws, computed from the state at the cursor's instant: the drawing reads
// nothing else, so this is the key of its layer.
struct DiagrammeTriphase {
  std::array<TraitTriphase, 13> traits{};
  std::size_t n = 0;
  double facteurV = 1, facteurI = 1;
  bool operator==(const DiagrammeTriphase&) const = default;
};

DiagrammeTriphase PreparerDiagrammeTriphase(const EtatSignal& etat, const GrandeursTriphase& g, bool composees,
                                            bool courant);

// The panel's background: its factors are all it reads of the diagram, so that it is kept aside
// while the vectors turn over it.
struct FondTriphase {
  double facteurV = 1, facteurI = 1;
  bool operator==(const FondTriphase&) const = default;
};
inline FondTriphase FondDe(const DiagrammeTriphase& d) { return {d.facteurV, d.facteurI}; }

// Erases the panel, draws the axes, the legends with their factors and the caption.
void TracerFondTriphase(TCanvas& canvas, const FondTriphase& f);
// Over that background, the segments with their arrowheads and their names, each where it
// covers no line and no text.
void TracerTraitsTriphase(TCanvas& canvas, const DiagrammeTriphase& d);
// Both.
void TracerDiagrammeTriphase(TCanvas& canvas, const DiagrammeTriphase& d);
