#pragma once
// The phasor panel (PaintBox2, 500 × 501): the Fresnel diagram at the cursor's instant.
// Centre (250, 250); a phasor of length L at angle θ ends at (250 + L cos θ, 250 − L sin θ), with
// θ = ((PositionT × 628) × Pulsation) / 15072000 + Phase / 100 (628 / 15072000 = 1 / 24000 s per
// pixel of the time axis).

#include "canvas/Canvas.h"
#include "model/EtatSignal.h"

// Erases the panel and draws the axes, the two legend marks with their texts and the caption.
void InitPaintBox2(TCanvas& canvas);

// Circles, axes again, the v phasor and (while the current is shown) the i phasor, each with its
// arrow, letter and projection line. Writes XPointeV, YPointeV, and XPointeI, YPointeI only
// while the current is shown.
void CercleEtVecteur(TCanvas& canvas, EtatSignal& etat, bool courant);

// The two halves of CercleEtVecteur, in its order: the circles with the axes over them, which
// read only the amplitude and the current's box; then the phasors at the cursor's instant.
void TracerCerclesEtAxes(TCanvas& canvas, const EtatSignal& etat, bool courant);
void TracerPhaseurs(TCanvas& canvas, EtatSignal& etat, bool courant);
