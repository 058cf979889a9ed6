#pragma once
// The voltage scale strip (PaintBox3, 33 × 506) between the two other panels: a vertical axis on
// its last column, the zero row 250, and a mark every 22 pixels labelled in steps of 30, positive
// upwards. It does not depend on the signal state. `facteur` multiplies the labels: the mode
// "Triphasé" draws its line voltages that many times smaller ("÷ 2"), so the strip reads them,
// written with `separateur` (a factor of the 1–2–5 sequence from 0.01 to 2: "660", "-3,3").

#include <string_view>

#include "canvas/Canvas.h"

void InitPaintBox3(TCanvas& canvas, double facteur = 1, std::string_view separateur = ".");
