#include "canvas/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/Line.h"
#include "canvas/Shapes.h"
#include "canvas/TraceDessin.h"

namespace {

Pixel Resolu(const Palette& palette, TColor c) { return PixelDe(palette.Resoudre(c)); }

// The pixels a line paints: a wide pen's dots reach half its width beyond both ends; a thin line
// leaves its end pixel, so along its longer axis it stops one short of it.
TraceDessin empriseTrait(int x0, int y0, int x1, int y1, int largeur, TColor couleur) {
  std::int64_t fx = x1, fy = y1;
  std::int64_t marge = 0;
  if (largeur > 1) {
    marge = largeur / 2;
  } else {
    const std::int64_t dx = std::int64_t{x1} - x0, dy = std::int64_t{y1} - y0;
    if (std::abs(dx) >= std::abs(dy)) fx -= dx > 0 ? 1 : -1;
    if (std::abs(dy) >= std::abs(dx)) fy -= dy > 0 ? 1 : -1;
  }
  return {TraceDessin::Sorte::Trait, std::min<std::int64_t>(x0, fx) - marge, std::min<std::int64_t>(y0, fy) - marge,
          std::max<std::int64_t>(x0, fx) + marge + 1, std::max<std::int64_t>(y0, fy) + marge + 1, couleur, {}, false,
          largeur};
}

}  // namespace

void TCanvas::LineTo(int x, int y) {
  // A line of no length paints nothing, whatever the pen (a wide pen would otherwise leave a dot).
  if (TPoint{x, y} != position_) {
    PeindreTrait(*raster_, Resolu(*palette_, Pen.Color), position_.x, position_.y, x, y, Pen.Width);
    if (Modifiees.Suivies()) noter(EmpriseTrait(*raster_, position_.x, position_.y, x, y, Pen.Width));
    if (Journal) Journal->traces.push_back(empriseTrait(position_.x, position_.y, x, y, Pen.Width, Pen.Color));
  }
  position_ = {x, y};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  PeindreRectangle(*raster_, Resolu(*palette_, Pen.Color), Resolu(*palette_, Brush.Color), Pen.Width, std::min(x1, x2),
                   std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  noter(Decouper(*raster_, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)));
  if (Journal && x1 != x2 && y1 != y2)
    Journal->traces.push_back({TraceDessin::Sorte::Rectangle, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                               std::max(y1, y2), Pen.Color});
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  PeindreEllipse(*raster_, Resolu(*palette_, Pen.Color), Resolu(*palette_, Brush.Color), Pen.Width, std::min(x1, x2),
                 std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  noter(Decouper(*raster_, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)));
  if (Journal && x1 != x2 && y1 != y2)
    Journal->traces.push_back({TraceDessin::Sorte::Ellipse, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                               std::max(y1, y2), Pen.Color});
}
