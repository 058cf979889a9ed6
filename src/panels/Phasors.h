#pragma once
// The phasor panel (PaintBox2, 500 × 501): the Fresnel diagram at the cursor's instant.
// Centre (250, 250); a phasor of length L at angle θ ends at (250 + L cos θ, 250 − L sin θ), with
// θ = ((PositionT × 628) × Pulsation) / 15072000 + Phase / 100 (628 / 15072000 = 1 / 24000 s per
// pixel of the time axis).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "canvas/Canvas.h"
#include "model/EtatSignal.h"
#include "model/Extended.h"

inline constexpr int CentrePhaseurs = 250;

// Erases the panel and draws the axes, the two legend marks with their texts and the caption.
// The factors follow the legends where the circuit scales the diagram (" ÷ 2").
void InitPaintBox2(TCanvas& canvas, std::string_view facteurV = {}, std::string_view facteurI = {});

// Circles, axes again, the v phasor and (while the current is shown) the i phasor, each with its
// arrow, letter and projection line. Writes XPointeV, YPointeV, and XPointeI, YPointeI only
// while the current is shown.
void CercleEtVecteur(TCanvas& canvas, EtatSignal& etat, bool courant);

// The circles as they are drawn, in whole pixels: the corners of v's square, and of i's while i
// is drawn. The same circles over the same legends are the same background, whatever the mode;
// the first half of CercleEtVecteur is TracerCercleV, then TracerCercleIEtAxes.
struct CerclesPhaseurs {
  std::array<std::int32_t, 4> v{};
  bool courant = false;
  std::array<std::int32_t, 4> i{};
  bool operator==(const CerclesPhaseurs&) const = default;
};
void TracerCercleV(TCanvas& canvas, const CerclesPhaseurs& cercles);
void TracerCercleIEtAxes(TCanvas& canvas, const CerclesPhaseurs& cercles);

// What the panel shows of v and i in a mode: the phasors' lengths (pixels, negative like
// Amplitude), whether i is drawn, whether the projections are, the circles, and the legends'
// factors (1 writes none). The original's is DiagrammeDuSignal; a mode that scales the diagram
// gives its own (the circuit's: CircuitChain.h), and draws what it adds in a step of its own.
struct DiagrammePhaseurs {
  Etendu longueurV = 0, longueurI = 0;
  bool courant = false;
  bool projections = true;
  CerclesPhaseurs cercles;
  double facteurV = 1, facteurI = 1;
  bool lettres = true;  // "V" and "I" at their tips; a mode's own drawing may place them itself
  // A mode's own drawing covers the whole panel: the legends, circles and vectors beneath it are
  // not drawn (only the tips are computed, which the state keeps).
  bool recouvert = false;
};
DiagrammePhaseurs DiagrammeDuSignal(const EtatSignal& etat, bool courant);
// The phasors of v and (while i is drawn) of i at the cursor's instant, after the circles.
void TracerPhaseurs(TCanvas& canvas, EtatSignal& etat, const DiagrammePhaseurs& diagramme);

// For a mode's own drawing over the phasors: the angle a phasor of this phase is drawn at, in
// radians (θ above), and the corners of i's circle for a current of a third of `amplitude` pixels.
Etendu AnglePhaseur(const EtatSignal& etat, double phase);
std::array<std::int32_t, 4> CoinsCercleI(Etendu amplitude);
