#include <gtest/gtest.h>

#include <array>

#include "Toile.h"

namespace {

using Coins = std::array<int, 4>;

// The four ways of giving the same two corners.
std::array<Coins, 4> Ordres(int x1, int y1, int x2, int y2) {
  return {{{x1, y1, x2, y2}, {x2, y2, x1, y1}, {x2, y1, x1, y2}, {x1, y2, x2, y1}}};
}

struct Forme {
  const char* nom;
  void (TCanvas::*dessiner)(int, int, int, int);
};
const Forme kFormes[] = {{"Rectangle", &TCanvas::Rectangle}, {"Ellipse", &TCanvas::Ellipse}};

Toile Dessiner(const Forme& f, const Coins& c, int largeurPlume = 1) {
  Toile t(16, 14);
  t.canvas.Pen.Color = clRed;
  t.canvas.Pen.Width = largeurPlume;
  t.canvas.Brush.Color = clBlue;
  t.canvas.MoveTo(7, 8);
  (t.canvas.*f.dessiner)(c[0], c[1], c[2], c[3]);
  return t;
}

// Both shapes cover x1 ≤ x < x2, y1 ≤ y < y2 exactly (the ellipse touches each side of that
// area), whatever the order of the corners, and leave the current position alone.
TEST(Shapes, CoverTheHalfOpenAreaWithCornersInAnyOrder) {
  for (const Forme& f : kFormes) {
    SCOPED_TRACE(f.nom);
    const Toile reference = Dessiner(f, {2, 3, 13, 11});
    int xMin = 99, xMax = -1, yMin = 99, yMax = -1;
    for (const TPoint p : reference.PixelsPeints()) {
      xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
      yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    EXPECT_EQ(xMin, 2);
    EXPECT_EQ(xMax, 12);
    EXPECT_EQ(yMin, 3);
    EXPECT_EQ(yMax, 10);
    for (const Coins& c : Ordres(2, 3, 13, 11)) {
      const Toile t = Dessiner(f, c);
      EXPECT_EQ(t.raster, reference.raster) << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3];
      EXPECT_EQ(t.canvas.PenPos(), (TPoint{7, 8}));
    }
  }
}

TEST(Shapes, EmptyAreaPaintsNothing) {
  for (const Forme& f : kFormes)
    for (const Coins& c : {Coins{4, 3, 4, 9}, Coins{2, 5, 9, 5}, Coins{6, 6, 6, 6}})
      EXPECT_TRUE(Dessiner(f, c).PixelsPeints().empty()) << f.nom << " " << c[0] << ", " << c[1];
}

TEST(Rectangle, OutlineInPenFillInBrush) {
  const Toile t = Dessiner(kFormes[0], {2, 3, 8, 7});
  for (int y = 3; y < 7; ++y)
    for (int x = 2; x < 8; ++x) {
      const bool bord = x == 2 || x == 7 || y == 3 || y == 6;
      EXPECT_EQ(t.At(x, y), Px(bord ? clRed : clBlue)) << x << ", " << y;
    }
}

TEST(Rectangle, WidePenOutlinesInsideTheArea) {
  const Toile t = Dessiner(kFormes[0], {1, 1, 12, 10}, 3);
  EXPECT_EQ(t.At(3, 5), Px(clRed));
  EXPECT_EQ(t.At(4, 4), Px(clBlue));
  EXPECT_EQ(t.At(8, 7), Px(clRed));  // third row from the bottom edge (row 9)
  EXPECT_EQ(t.At(8, 6), Px(clBlue));
  EXPECT_FALSE(t.Peint(0, 5) || t.Peint(12, 5) || t.Peint(5, 10));
}

// The panels erase themselves with a rectangle over their whole size in the face colour.
TEST(Rectangle, EraseInFaceColourFollowsThePalette) {
  Toile t(30, 20);
  t.palette.BtnFace = RGB(200, 100, 50);
  t.canvas.PreparerPourPaintBox();
  t.canvas.Pen.Color = clBtnFace;
  t.canvas.Rectangle(0, 0, 30, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(t.At(x, y), PixelDe(RGB(200, 100, 50))) << x << ", " << y;
}

// Rows of an ellipse are single runs, mirrored about the area's middle lines; the outline is
// closed: no brush pixel has a neighbour outside the ellipse.
TEST(Ellipse, RowsAreSymmetricRunsAndTheOutlineIsClosed) {
  for (const Coins& c : {Coins{2, 3, 13, 11}, Coins{1, 1, 15, 13}, Coins{5, 2, 9, 12}, Coins{3, 3, 6, 6}}) {
    SCOPED_TRACE(testing::Message() << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3]);
    const Toile t = Dessiner(kFormes[1], c);
    for (int y = c[1]; y < c[3]; ++y) {
      int debut = -1, fin = -1, runs = 0;
      for (int x = 0; x < 16; ++x) {
        if (t.Peint(x, y) && (x == 0 || !t.Peint(x - 1, y))) ++runs, debut = x;
        if (t.Peint(x, y)) fin = x;
      }
      EXPECT_EQ(runs, 1) << "row " << y;
      EXPECT_EQ(debut - c[0], c[2] - 1 - fin) << "row " << y;
      EXPECT_EQ(t.At(debut, y), Px(clRed));
      EXPECT_EQ(t.At(fin, y), Px(clRed));
      for (int x = debut; x <= fin; ++x) EXPECT_EQ(t.Peint(x, y), t.Peint(x, c[1] + c[3] - 1 - y));
    }
    for (const TPoint p : t.PixelsPeints()) {
      if (t.At(p.x, p.y) != Px(clBlue)) continue;
      for (const TPoint v : {TPoint{p.x - 1, p.y}, TPoint{p.x + 1, p.y}, TPoint{p.x, p.y - 1}, TPoint{p.x, p.y + 1}})
        EXPECT_TRUE(t.Peint(v.x, v.y)) << p.x << ", " << p.y;
    }
  }
}

// The v circle at full display: radius 230 about (250, 250), corners given bottom-left first.
TEST(Ellipse, CircleOfThePhasorPanelSpansItsSquare) {
  Toile t(500, 501);
  t.canvas.Pen.Color = clSilver;
  t.canvas.Brush.Color = clBtnFace;
  t.canvas.Ellipse(480, 20, 20, 480);
  EXPECT_EQ(t.At(20, 249), Px(clSilver));
  EXPECT_EQ(t.At(479, 249), Px(clSilver));
  EXPECT_EQ(t.At(249, 20), Px(clSilver));
  EXPECT_EQ(t.At(249, 479), Px(clSilver));
  EXPECT_FALSE(t.Peint(19, 249) || t.Peint(480, 249) || t.Peint(249, 19) || t.Peint(249, 480));
  EXPECT_EQ(t.At(250, 250), PixelDe(t.palette.BtnFace));
  EXPECT_FALSE(t.Peint(25, 25));  // the square's corner lies outside the circle
}

TEST(Ellipse, WidePenGivesAThickerOutline) {
  const Toile fin = Dessiner(kFormes[1], {1, 1, 15, 13});
  const Toile epais = Dessiner(kFormes[1], {1, 1, 15, 13}, 3);
  EXPECT_EQ(fin.At(3, 7), Px(clBlue));
  EXPECT_EQ(epais.At(3, 7), Px(clRed));
  EXPECT_EQ(epais.At(5, 7), Px(clBlue));
  for (const TPoint p : fin.PixelsPeints()) EXPECT_TRUE(epais.Peint(p.x, p.y));  // same area
  EXPECT_EQ(fin.PixelsPeints().size(), epais.PixelsPeints().size());
}

}  // namespace
