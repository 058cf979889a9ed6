#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Toile.h"

namespace {

struct Fin {
  int dx, dy;
};

// Ends in all eight octants, on both axes and on the diagonals.
const Fin kFins[] = {{9, 0},   {0, 9},   {-9, 0},  {0, -9},  {9, 4}, {4, 9},  {-4, 9},  {-9, 4},
                     {-9, -4}, {-4, -9}, {4, -9},  {9, -4},  {6, 6}, {-6, 6}, {-6, -6}, {6, -6},
                     {9, 1},   {1, 9},   {-9, -1}, {-1, -9}, {7, 2}, {-2, 7}};

// A thin line paints its start pixel and not its end pixel, one pixel per step along its longer
// axis, each within half a pixel of the true line on the other axis.
TEST(ThinLine, StartPaintedEndNotOnePixelPerStepInEveryOctant) {
  for (const Fin f : kFins) {
    SCOPED_TRACE(testing::Message() << "end offset " << f.dx << ", " << f.dy);
    Toile t(21, 21);
    t.canvas.MoveTo(10, 10);
    t.canvas.LineTo(10 + f.dx, 10 + f.dy);
    EXPECT_TRUE(t.Peint(10, 10));
    EXPECT_FALSE(t.Peint(10 + f.dx, 10 + f.dy));
    EXPECT_EQ(t.canvas.PenPos(), (TPoint{10 + f.dx, 10 + f.dy}));

    const int n = std::max(std::abs(f.dx), std::abs(f.dy));
    const auto peints = t.PixelsPeints();
    ASSERT_EQ(static_cast<int>(peints.size()), n);
    const bool xMajeur = std::abs(f.dx) >= std::abs(f.dy);
    for (const TPoint p : peints) {
      const double i = xMajeur ? (p.x - 10) * 1.0 / f.dx : (p.y - 10) * 1.0 / f.dy;  // step along the line
      ASSERT_GE(i, 0);
      ASSERT_LT(i, 1);
      const double ecart = xMajeur ? p.y - (10 + i * f.dy) : p.x - (10 + i * f.dx);
      EXPECT_LE(std::abs(ecart), 0.5) << "pixel " << p.x << ", " << p.y;
    }
  }
}

TEST(ThinLine, PolylineJoinsArePaintedByTheNextSegment) {
  Toile t(12, 12);
  t.canvas.MoveTo(1, 1);
  t.canvas.LineTo(6, 1);
  t.canvas.LineTo(6, 7);
  EXPECT_TRUE(t.Peint(6, 1));   // end of the first, start of the second
  EXPECT_FALSE(t.Peint(6, 7));  // end of the polyline
  EXPECT_EQ(t.PixelsPeints().size(), 11u);
}

TEST(AnyLine, NoLengthPaintsNothing) {
  for (int largeur : {1, 3}) {
    Toile t(9, 9);
    t.canvas.Pen.Width = largeur;
    t.canvas.MoveTo(4, 4);
    t.canvas.LineTo(4, 4);
    EXPECT_TRUE(t.PixelsPeints().empty()) << "width " << largeur;
  }
}

TEST(WideLine, HorizontalBandCoversThreeRowsWithRoundedEnds) {
  Toile t(20, 20);
  t.canvas.Pen.Width = 3;
  t.canvas.MoveTo(5, 10);
  t.canvas.LineTo(15, 10);
  for (int x = 5; x <= 15; ++x) {  // the end point is painted: a round cap covers it
    EXPECT_FALSE(t.Peint(x, 8)) << x;
    EXPECT_TRUE(t.Peint(x, 9) && t.Peint(x, 10) && t.Peint(x, 11)) << x;
    EXPECT_FALSE(t.Peint(x, 12)) << x;
  }
  // Round caps: one pixel beyond each end on the centre row only.
  for (int x : {4, 16}) {
    EXPECT_TRUE(t.Peint(x, 10)) << x;
    EXPECT_FALSE(t.Peint(x, 9) || t.Peint(x, 11)) << x;
  }
  EXPECT_FALSE(t.Peint(3, 10) || t.Peint(17, 10));
  EXPECT_EQ(t.PixelsPeints().size(), 3u * 11u + 2u);
}

TEST(WideLine, VerticalBandCoversThreeColumns) {
  Toile t(20, 20);
  t.canvas.Pen.Width = 3;
  t.canvas.MoveTo(10, 15);
  t.canvas.LineTo(10, 5);
  for (int y = 5; y <= 15; ++y) {
    EXPECT_FALSE(t.Peint(8, y) || t.Peint(12, y)) << y;
    EXPECT_TRUE(t.Peint(9, y) && t.Peint(10, y) && t.Peint(11, y)) << y;
  }
  EXPECT_TRUE(t.Peint(10, 4) && t.Peint(10, 16));
  EXPECT_FALSE(t.Peint(9, 4) || t.Peint(11, 16));
}

// Every pixel the thin line paints lies on the band's centre, and the band is as thick
// across the line on every row of a steep line.
TEST(WideLine, SteepBandIsThreeColumnsAcrossEachRowAndHoldsTheThinLine) {
  Toile mince(30, 40), large(30, 40);
  mince.canvas.MoveTo(10, 5);
  mince.canvas.LineTo(17, 33);
  large.canvas.Pen.Width = 3;
  large.canvas.MoveTo(10, 5);
  large.canvas.LineTo(17, 33);
  for (const TPoint p : mince.PixelsPeints()) {
    EXPECT_TRUE(large.Peint(p.x - 1, p.y) && large.Peint(p.x, p.y) && large.Peint(p.x + 1, p.y));
    EXPECT_FALSE(large.Peint(p.x - 2, p.y) || large.Peint(p.x + 2, p.y)) << p.x << ", " << p.y;
  }
}

// The curves are drawn with a wide pen in one-column steps; the legend marks are 3 pixels long.
TEST(WideLine, LegendMarkAtTheLeftEdge) {
  Toile t(10, 10);
  t.canvas.Pen.Width = 3;
  t.canvas.Pen.Color = clBlue;
  t.canvas.MoveTo(0, 5);
  t.canvas.LineTo(3, 5);
  for (int x = 0; x <= 3; ++x)
    for (int y = 4; y <= 6; ++y) EXPECT_EQ(t.At(x, y), Px(clBlue)) << x << ", " << y;
  EXPECT_TRUE(t.Peint(4, 5));
  EXPECT_EQ(t.PixelsPeints().size(), 13u);
}

TEST(Pen, SystemColourIsResolvedWhenUsedNotWhenSet) {
  Toile t(10, 10);
  t.canvas.Pen.Color = clBtnFace;
  t.palette.BtnFace = RGB(10, 20, 30);  // the desktop's theme changed after the pen was set
  t.canvas.MoveTo(0, 0);
  t.canvas.LineTo(5, 0);
  EXPECT_EQ(t.At(0, 0), PixelDe(RGB(10, 20, 30)));
}

}  // namespace
