/*
 * Draws lines, rectangles and ellipses on the raster with the pen and brush, whose colours are
 * resolved through the palette at each call, then notes the area touched.
 */
#include "canvas/Canvas.h"

#include <algorithm>

#include "canvas/Line.h"
#include "canvas/Shapes.h"

namespace {

Pixel Resolu(const Palette& palette, TColor c) { return PixelDe(palette.Resoudre(c)); }

}  // namespace

void TCanvas::LineTo(int x, int y) {
  // A line of no length paints nothing, whatever the pen (a wide pen would otherwise leave a dot).
  if (TPoint{x, y} != position_) {
    PeindreTrait(*raster_, Resolu(*palette_, Pen.Color), position_.x, position_.y, x, y, Pen.Width);
    // The extent of a line is computed only when changes are being tracked.
    if (Modifiees.Suivies()) noter(EmpriseTrait(*raster_, position_.x, position_.y, x, y, Pen.Width));
  }
  position_ = {x, y};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // The corners may come in any order: (30, 20, 10, 5) is painted as (10, 5, 30, 20).
  PeindreRectangle(*raster_, Resolu(*palette_, Pen.Color), Resolu(*palette_, Brush.Color), Pen.Width, std::min(x1, x2),
                   std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  noter(Decouper(*raster_, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  PeindreEllipse(*raster_, Resolu(*palette_, Pen.Color), Resolu(*palette_, Brush.Color), Pen.Width, std::min(x1, x2),
                 std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  noter(Decouper(*raster_, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)));
}
