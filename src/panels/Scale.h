#pragma once
// The voltage scale strip (PaintBox3, 33 × 506) between the two other panels: a vertical axis on
// its last column, the zero row 250, and a mark every 22 pixels labelled in steps of 30, positive
// upwards. It does not depend on the signal state.

#include "canvas/Canvas.h"

void InitPaintBox3(TCanvas& canvas);
