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
#include "model/GrandeursCircuit.h"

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
// gives its own.
struct DiagrammePhaseurs {
  Etendu longueurV = 0, longueurI = 0;
  bool courant = false;
  bool projections = true;
  CerclesPhaseurs cercles;
  double facteurV = 1, facteurI = 1;
  bool lettres = true;  // "V" and "I" at their tips; the circuit's chain places them itself
};
DiagrammePhaseurs DiagrammeDuSignal(const EtatSignal& etat, bool courant);
// The phasors of v and (while i is drawn) of i at the cursor's instant, after the circles.
void TracerPhaseurs(TCanvas& canvas, EtatSignal& etat, const DiagrammePhaseurs& diagramme);

// The diagram with the circuit on: v and i at one scale shared with the components' phasors,
// which are drawn tip to tail from the centre and close on v (series) or i (parallel).
struct DiagrammeCircuit {
  Etendu longueurV = 0, longueurI = 0;       // pixels, negative like Amplitude
  bool courant = false;                      // i is drawn: its box is checked and its current finite
  double echelle = 1;                        // every length is divided by it; projections only at 1
  std::array<VecteurComposant, 4> chaine{};  // pixels, y upwards
  double facteurV = 1, facteurI = 1;         // the legends' factors (1: none written)
  Montage montage = Montage::Serie;
};
DiagrammeCircuit PreparerDiagramme(const EtatSignal& etat, const EtatCircuit& circuit, const GrandeursCircuit& g,
                                   bool courantCoche);
// Its v and i at its one scale, for the circles and TracerPhaseurs.
DiagrammePhaseurs DiagrammeDuCircuit(const DiagrammeCircuit& diagramme);
// The circuit's own drawing step, over the phasors: the chain of the components, thin, each with
// an arrowhead; a phasor running back along the one before it (U_C along U_L, I_C along I_L)
// beside it, 4 pixels aside, away from the centre. Then the letters of v and i (at the tips
// `etat` holds) and the components' names, each at the first place, round its tip or along its
// segment, that covers no line and no other text, written without a box.
void TracerChaine(TCanvas& canvas, const DiagrammeCircuit& diagramme, const EtatSignal& etat);
inline constexpr int EcartColineaires = 4;

// The colour and the label of a component's phasor.
TColor CouleurComposant(Composant c);
std::string_view NomPhaseur(Montage montage, Composant c);
