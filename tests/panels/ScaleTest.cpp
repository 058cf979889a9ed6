#include "panels/Scale.h"

#include <gtest/gtest.h>

#include <string>

#include "PanelTestSupport.h"

namespace {

struct Echelle : PaintBoxDeTest {
  Echelle() : PaintBoxDeTest(33, 506) { InitPaintBox3(canvas()); }
};

}  // namespace

TEST(InitPaintBox3, AxisColumnAndTicksOnEveryVisibleMark) {
  Echelle e;
  const Raster& r = e.image();
  for (int y = 0; y < 506; ++y) ASSERT_TRUE(estDe(r, 32, y, clBlack)) << y;
  for (int n = -11; n <= 11; ++n) {
    const int y = 250 + 22 * n;
    for (int x = 29; x <= 32; ++x) EXPECT_TRUE(estDe(r, x, y, clBlack)) << x << ", " << y;
    if (n != 0) {
      EXPECT_TRUE(estDe(r, 28, y, clBtnFace)) << "tick longer than 4 pixels on row " << y;
    }
  }
}

TEST(InitPaintBox3, TwentyThreeLabelsFrom330DownToMinus330) {
  Echelle e;
  for (int n = -11; n <= 11; ++n) {
    const int y = 250 + 22 * n;
    const std::string texte = std::to_string(-30 * n);
    // Labels other than "0" touch no line: their box and a pixel around it are the text alone.
    EXPECT_TRUE(texteEcrit(e.image(), 5, y - 7, texte, clWindowText, n == 0 ? 0 : 1));
  }
  // The widest label ends before the ticks.
  EXPECT_LE(5 + largeurTexte("-330"), 29);
}

TEST(InitPaintBox3, ZeroLabelLeavesAGapInTheZeroRow) {
  Echelle e;
  const Raster& r = e.image();
  const int fin = 5 + largeurTexte("0");
  for (int x = 0; x < 5; ++x) EXPECT_TRUE(estDe(r, x, 250, clBlack)) << x;
  for (int x = fin; x < 33; ++x) EXPECT_TRUE(estDe(r, x, 250, clBlack)) << x;
  // Inside the box the row is the label's own: no pixel of the line shows there.
  for (int x = 5; x < fin; ++x) EXPECT_FALSE(estDe(r, x, 250, clBlack)) << x;
}
