// The zones a canvas notes must cover every pixel its primitives paint: a layer put back by zones
// copies only those, and a pixel painted outside them would stay on the panel.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "Toile.h"

namespace {

bool dansUneZone(const ZonesModifiees& zones, TPoint p) {
  for (const Zone& z : zones.Zones())
    if (p.x >= z.x0 && p.x < z.x1 && p.y >= z.y0 && p.y < z.y1) return true;
  return false;
}

struct Cas {
  std::string nom;
  std::function<void(TCanvas&)> dessiner;
};

// Lines of every pen width the dots are built for and beyond, steep and shallow, inside the raster
// and across its edges; the filled shapes with wide pens; texts whole and cut by an edge.
TEST(Zones, CoverEveryPaintedPixel) {
  auto trait = [](int largeur, int x0, int y0, int x1, int y1) {
    return [=](TCanvas& c) {
      c.Pen.Width = largeur;
      c.MoveTo(x0, y0);
      c.LineTo(x1, y1);
    };
  };
  const Cas cas[] = {
      {"thin shallow line", trait(1, 3, 4, 50, 9)},
      {"thin steep line backwards", trait(1, 40, 38, 35, 2)},
      {"width 3 diagonal", trait(3, 5, 5, 30, 30)},
      {"width 3 across the top edge", trait(3, 10, -1, 20, 1)},
      {"width 8, the widest built dot", trait(8, 10, 20, 50, 24)},
      {"width 9, one line per offset", trait(9, 20, 10, 22, 35)},
      {"width 9 across the right edge", trait(9, 55, 10, 70, 30)},
      {"far outside, crossing", trait(3, INT_MIN / 2, 20, INT_MAX / 2, 21)},
      {"rectangle, width 5 pen",
       [](TCanvas& c) {
         c.Pen.Width = 5;
         c.Rectangle(8, 6, 40, 30);
       }},
      {"ellipse, corners reversed",
       [](TCanvas& c) {
         c.Pen.Width = 3;
         c.Ellipse(50, 35, 12, 3);
       }},
      {"ellipse over the edges", [](TCanvas& c) { c.Ellipse(-20, -10, 30, 25); }},
      {"text", [](TCanvas& c) { c.TextOut(4, 10, "Représentation(s) à \"t\""); }},
      {"text cut by the bottom edge", [](TCanvas& c) { c.TextOut(-3, 33, "p(t)"); }},
  };
  for (const Cas& c : cas) {
    Toile t(60, 40);
    t.canvas.Brush.Color = clBtnFace;
    t.canvas.Pen.Color = clBlue;
    t.canvas.Modifiees.Marquer(1);  // as if a layer had just been put on the raster
    c.dessiner(t.canvas);
    ASSERT_FALSE(t.PixelsPeints().empty()) << c.nom << " paints something";
    if (!t.canvas.Modifiees.Suivies()) continue;  // a zone over the whole raster forgets the mark
    for (const TPoint& p : t.PixelsPeints())
      EXPECT_TRUE(dansUneZone(t.canvas.Modifiees, p)) << c.nom << ": (" << p.x << ", " << p.y << ") outside the zones";
  }
}

// Nothing is noted without a mark, and an erase of the whole raster leaves nothing to put back by
// zones: the next layer is copied whole.
TEST(Zones, ANoteNeedsAMarkAndAWholeEraseForgetsIt) {
  Toile t(20, 10);
  t.canvas.MoveTo(0, 0);
  t.canvas.LineTo(10, 5);
  EXPECT_TRUE(t.canvas.Modifiees.Zones().empty());
  t.canvas.Modifiees.Marquer(7);
  t.canvas.LineTo(15, 5);
  EXPECT_EQ(t.canvas.Modifiees.Zones().size(), 1u);
  t.canvas.Rectangle(0, 0, 20, 10);
  EXPECT_FALSE(t.canvas.Modifiees.Suivies());
  EXPECT_EQ(t.canvas.Modifiees.Jeton(), 0u);
}

}  // namespace
