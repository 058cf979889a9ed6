/*
 * Geometry shared by the phasor drawings: an arrowhead at a segment's end and a text box built
 * round a centre.
 */
#include "panels/Fleches.h"

#include <cmath>
#include <cstdint>

#include "model/Rounding.h"

void TracerPointe(TCanvas& canvas, double x0, double y0, double x1, double y1) {
  const double l = std::hypot(x1 - x0, y1 - y0);
  // Leaves very short segments without a head, and keeps a zero length out of the division below.
  if (l < 8) return;
  const double ux = (x1 - x0) / l, uy = (y1 - y0) / l;
  const double c = std::cos(0.44), sn = std::sin(0.44);
  const std::int32_t fx = ArrondiPixel(x1), fy = ArrondiPixel(y1);
  canvas.Pen.Width = 1;
  for (const double signe : {1.0, -1.0}) {
    // The reversed direction, turned 0.44 rad to either side: for a segment pointing right, the
    // strokes start about 5.4 pixels behind the tip and 2.6 above or below it.
    const double bx = -(ux * c - signe * uy * sn), by = -(uy * c + signe * ux * sn);
    canvas.MoveTo(ArrondiPixel(x1 + 6 * bx), ArrondiPixel(y1 + 6 * by));
    canvas.LineTo(fx, fy);
  }
}

BoiteTexte BoiteCentreeEn(double cx, double cy, int largeur) {
  // Only the top left corner is rounded; the opposite one is derived from it, so the box keeps its
  // exact size.
  const int x = ArrondiPixel(cx - largeur / 2.0), y = ArrondiPixel(cy - TCanvas::TextHeight / 2.0);
  return {x, y, x + largeur, y + TCanvas::TextHeight};
}
