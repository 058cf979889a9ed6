#pragma once
// What the phasor panels draw on a vector of their own (the circuit's chain, the three phases):
// its arrowhead, and the box of its name centred on a point.

#include "canvas/Canvas.h"
#include "panels/LabelPlacement.h"

// Two strokes 6 pixels long, 25° either side of the segment (x0, y0)–(x1, y1), back from its end,
// with a pen 1 pixel wide; none on a segment shorter than 8 pixels.
void TracerPointe(TCanvas& canvas, double x0, double y0, double x1, double y1);

// The box of a name `largeur` pixels wide, one line high, centred on (cx, cy).
BoiteTexte BoiteCentreeEn(double cx, double cy, int largeur);
