#pragma once
// What a mode draws of its own over the phasor panel, after v and i: one alternative per mode that
// draws something (the original draws nothing). A mode that draws something of its own adds its
// drawing's inputs here, with the line of TracerDessinPropre that draws them.

#include <variant>

#include "canvas/Canvas.h"
#include "model/EtatSignal.h"
#include "panels/CircuitChain.h"
#include "panels/PhaseursTriphase.h"

using DessinPropre = std::variant<std::monostate, ChaineCircuit, DiagrammeTriphase>;

// Draws it at the phasors' tips `etat` holds; `fondPose`: the panel's legends step of the same
// redraw drew the drawing's background (the three-phase diagram's).
void TracerDessinPropre(TCanvas& canvas, const DessinPropre& dessin, const EtatSignal& etat, bool fondPose);
