#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "Toile.h"

namespace {

using Dessin = std::function<void(TCanvas&, int x, int y)>;

// Drawing clipped to the raster gives exactly the pixels that drawing on a larger raster and
// cutting out the same window would: checked with the shape swept past every edge.
void BalayerAuxBords(const char* nom, const Dessin& dessin) {
  constexpr int L = 12, H = 10, M = 24;
  for (int oy = -16; oy <= H + 2; oy += 2)
    for (int ox = -16; ox <= L + 2; ox += 2) {
      Toile petite(L, H), grande(L + 2 * M, H + 2 * M);
      dessin(petite.canvas, ox, oy);
      dessin(grande.canvas, ox + M, oy + M);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x)
          ASSERT_EQ(petite.At(x, y), grande.At(x + M, y + M))
              << nom << " at " << ox << ", " << oy << ": pixel " << x << ", " << y;
    }
}

TEST(Clipping, ShapesSweptPastEveryEdge) {
  BalayerAuxBords("thin line", [](TCanvas& c, int x, int y) {
    c.MoveTo(x, y);
    c.LineTo(x + 13, y + 5);
  });
  BalayerAuxBords("steep wide line", [](TCanvas& c, int x, int y) {
    c.Pen.Width = 3;
    c.MoveTo(x + 9, y);
    c.LineTo(x + 2, y + 14);
  });
  BalayerAuxBords("rectangle", [](TCanvas& c, int x, int y) {
    c.Pen.Color = clRed;
    c.Rectangle(x, y, x + 9, y + 7);
  });
  BalayerAuxBords("ellipse", [](TCanvas& c, int x, int y) {
    c.Pen.Color = clRed;
    c.Ellipse(x, y, x + 11, y + 8);
  });
  BalayerAuxBords("text", [](TCanvas& c, int x, int y) {
    c.Font.Color = clRed;
    c.TextOut(x, y, "Vé°");
  });
}

// Lines whose ends are a million pixels away paint, inside the raster, what a line of the same
// slope through the same pixels with nearby ends paints. Along a line of slope b/a from a pixel
// p, the pixels repeat every (a, b), so moving an end by a multiple of (a, b) keeps them.
TEST(Clipping, FarEndsPaintTheSamePixelsAsNearOnes) {
  struct Pente {
    int a, b;
  };
  for (const Pente s : {Pente{1, 0}, Pente{0, 1}, Pente{2, 1}, Pente{1, 3}, Pente{7, -3}, Pente{-5, 2}, Pente{1, 1}}) {
    for (int largeur : {1, 3}) {
      SCOPED_TRACE(testing::Message() << "slope " << s.b << "/" << s.a << ", width " << largeur);
      auto tracer = [&](int k) {
        Toile t(40, 30);
        t.canvas.Pen.Width = largeur;
        t.canvas.MoveTo(20 - k * s.a, 15 - k * s.b);
        t.canvas.LineTo(20 + k * s.a, 15 + k * s.b);
        return t;
      };
      const int loin = 1000000 / std::max(std::abs(s.a), std::abs(s.b));
      EXPECT_EQ(tracer(loin).raster, tracer(60).raster);
      EXPECT_FALSE(tracer(loin).PixelsPeints().empty());
    }
  }
}

TEST(Clipping, AxisFromTheLeftEdgeToAMillionPixels) {
  Toile loin(530, 501), pres(530, 501);
  loin.canvas.MoveTo(0, 250);
  loin.canvas.LineTo(1000000, 250);
  pres.canvas.MoveTo(0, 250);
  pres.canvas.LineTo(530, 250);
  EXPECT_EQ(loin.raster, pres.raster);
  EXPECT_EQ(loin.PixelsPeints().size(), 530u);
}

// Ends at the limits of int: no overflow (the sanitizer build checks), the diagonal still lands
// on x = y, and each shape covers exactly its part of the raster.
TEST(Clipping, CoordinatesAtTheLimitsOfInt) {
  Toile t(20, 20);
  t.canvas.MoveTo(INT_MIN, INT_MIN);
  t.canvas.LineTo(INT_MAX, INT_MAX);
  for (int x = 0; x < 20; ++x) EXPECT_TRUE(t.Peint(x, x)) << x;
  EXPECT_EQ(t.PixelsPeints().size(), 20u);

  Toile r(20, 20);
  r.canvas.Pen.Width = 3;
  r.canvas.MoveTo(INT_MAX, INT_MIN + 20);  // the diagonal x + y = 19
  r.canvas.LineTo(INT_MIN + 20, INT_MAX);
  for (int x = 1; x < 19; ++x) EXPECT_TRUE(r.Peint(x, 18 - x) && r.Peint(x, 19 - x) && r.Peint(x, 20 - x)) << x;

  Toile e(20, 20);
  e.canvas.Brush.Color = clBlue;
  e.canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  e.canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(e.At(x, y), Px(clBlue)) << x << ", " << y;

  Toile texte(20, 20);
  texte.canvas.TextOut(INT_MAX - 3, 0, "-330");
  texte.canvas.TextOut(5, -1000000, "-330");
  texte.canvas.TextOut(INT_MIN, INT_MIN, "-330");
  EXPECT_TRUE(texte.PixelsPeints().empty());
  EXPECT_EQ(texte.canvas.PenPos(), (TPoint{INT_MIN + 22, INT_MIN}));
}

}  // namespace
