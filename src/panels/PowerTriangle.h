#pragma once
// The compensation's power triangle, to scale, in a drawing area of the circuit's panel. P runs
// right from the origin O along the axis; Q₁ rises from P's end to the load's point, S₁ joins O
// to it; Q_C (≤ 0) comes down from there, drawn 4 pixels right of Q₁, which it runs back along,
// to the whole's point, S joins O to it. One scale for W, var and VA, of the 1–2–5 sequence,
// written at the bottom ("10 px : 200 W, var, VA"); every line and text inside the area.

#include <string>
#include <string_view>

#include "canvas/Canvas.h"
#include "model/Compensation.h"

struct TrianglePuissances {
  double echelle = 1;      // W (var, VA) per pixel
  int ox = 0, oy = 0;      // the origin
  int px = 0;              // P's end, on row oy
  int q1y = 0, qy = 0;     // the rows of the load's point and of the whole's (column px)
  bool vide = true;        // nothing to draw: no power at all
};
// Where the triangle stands in an area of largeur × hauteur pixels.
TrianglePuissances PlacerTriangle(const BilanCompensation& b, int largeur, int hauteur);

void TracerTrianglePuissances(TCanvas& canvas, const BilanCompensation& b, std::string_view separateur);

// The scale's line: "10 px : 200 W, var, VA".
std::string TexteEchelleTriangle(double echelle, std::string_view separateur);
inline constexpr int PasEchelleTriangle = 10;
