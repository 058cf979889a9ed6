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
#include "model/NumberText.h"

// Erases the panel and draws the axes, the two legend marks with their texts and the caption.
// The factors follow the legends where the circuit scales the diagram (" ÷ 2").
void InitPaintBox2(TCanvas& canvas, std::string_view facteurV = {}, std::string_view facteurI = {});

// Circles, axes again, the v phasor and (while the current is shown) the i phasor, each with its
// arrow, letter and projection line. Writes XPointeV, YPointeV, and XPointeI, YPointeI only
// while the current is shown.
void CercleEtVecteur(TCanvas& canvas, EtatSignal& etat, bool courant);

// The two halves of CercleEtVecteur, in its order: the circles with the axes over them, which
// read only the amplitude and the current's box; then the phasors at the cursor's instant.
void TracerCerclesEtAxes(TCanvas& canvas, const EtatSignal& etat, bool courant);
void TracerPhaseurs(TCanvas& canvas, EtatSignal& etat, bool courant);

// The circles as they are drawn, in whole pixels: the corners of v's square, and of i's while i
// is drawn. The same circles over the same legends are the same background, with the circuit on
// or off; the first half of CercleEtVecteur is TracerCercleV, then TracerCercleIEtAxes.
struct CerclesPhaseurs {
  std::array<std::int32_t, 4> v{};
  bool courant = false;
  std::array<std::int32_t, 4> i{};
  bool operator==(const CerclesPhaseurs&) const = default;
};
CerclesPhaseurs CerclesDe(const EtatSignal& etat, bool courant);
void TracerCercleV(TCanvas& canvas, const CerclesPhaseurs& cercles);
void TracerCercleIEtAxes(TCanvas& canvas, const CerclesPhaseurs& cercles);

// The diagram with the circuit on: v and i at one scale shared with the components' phasors,
// which are drawn tip to tail from the centre and close on v (series) or i (parallel).
struct DiagrammeCircuit {
  Etendu longueurV = 0, longueurI = 0;       // pixels, negative like Amplitude
  bool courant = false;                      // i is drawn: its box is checked and its current finite
  double echelle = 1;                        // every length is divided by it; projections only at 1
  std::array<VecteurComposant, 3> chaine{};  // pixels, y upwards
  double facteurV = 1, facteurI = 1;         // the legends' factors (1: none written)
  Montage montage = Montage::Serie;
};
DiagrammeCircuit PreparerDiagramme(const EtatSignal& etat, const EtatCircuit& circuit, const GrandeursCircuit& g,
                                   bool courantCoche);
void CercleEtVecteurCircuit(TCanvas& canvas, EtatSignal& etat, const DiagrammeCircuit& diagramme);
// InitPaintBox2 with the diagram's factors after the legends.
void InitPaintBox2Circuit(TCanvas& canvas, const DiagrammeCircuit& diagramme,
                          std::string_view separateur = SeparateurParDefaut);
// The diagram's circles, at its one scale.
CerclesPhaseurs CerclesDuDiagramme(const DiagrammeCircuit& diagramme);
// Its two halves, as for CercleEtVecteur: the circles and the axes, which read the diagram's
// lengths and whether i is drawn; then the phasors of v and i and the chain at the cursor's instant.
void TracerCerclesEtAxesCircuit(TCanvas& canvas, const DiagrammeCircuit& diagramme);
void TracerPhaseursCircuit(TCanvas& canvas, EtatSignal& etat, const DiagrammeCircuit& diagramme);

// The colour and the label of a component's phasor.
TColor CouleurComposant(Composant c);
std::string_view NomPhaseur(Montage montage, Composant c);
