#pragma once
// The circuit R, L, C's own drawing over the phasor panel: v and i at one scale shared with the
// components' phasors, which are drawn tip to tail from the centre and close on v (series) or
// i (parallel).

#include <array>
#include <string_view>

#include "canvas/Canvas.h"
#include "model/EtatCircuit.h"
#include "model/EtatSignal.h"
#include "model/GrandeursCircuit.h"
#include "panels/Phasors.h"

// What the chain's drawing reads: the components' phasors (pixels, y upwards, each divided by the
// diagram's scale), how they are wired, whether i is drawn, and whether the projections are (at
// the original's scale only).
struct ChaineCircuit {
  std::array<VecteurComposant, 4> vecteurs{};
  Montage montage = Montage::Serie;
  bool courant = false;
  bool projections = true;
};

// The circuit's phasor diagram and its chain at the state's instant.
struct DessinCircuit {
  DiagrammePhaseurs diagramme;
  ChaineCircuit chaine;
};
DessinCircuit PreparerDiagramme(const EtatSignal& etat, const EtatCircuit& circuit, const GrandeursCircuit& g,
                                bool courantCoche);

// Over the phasors: the chain of the components, thin, each with an arrowhead; a phasor running
// back along the one before it (U_C along U_L, I_C along I_L) beside it, 4 pixels aside, away from
// the centre. Then the letters of v and i (at the tips `etat` holds) and the components' names,
// each at the first place, round its tip or along its segment, that covers no line and no other
// text, written without a box.
void TracerChaine(TCanvas& canvas, const ChaineCircuit& chaine, const EtatSignal& etat);
inline constexpr int EcartColineaires = 4;

// The colour and the label of a component's phasor.
TColor CouleurComposant(Composant c);
std::string_view NomPhaseur(Montage montage, Composant c);
