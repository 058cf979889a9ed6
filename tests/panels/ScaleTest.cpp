#include "panels/Scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/Calibres.h"
#include "panels/Graticule.h"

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

// The calibrated strip writes n divisions of its calibre at 50 pixels each: v in volts, and for
// the XY figure i in the unit its calibre is written in ("50 mA/div" reads 50 … 200).
TEST(InitPaintBox3Oscilloscope, DivisionsReadInTheCalibresUnit) {
  struct Cas {
    Voie voie;
    double calibre;  // in V or A
    std::string quatre;  // the label of +4 divisions
  };
  for (const Cas& c : {Cas{Voie::Tension, 100, "400"}, Cas{Voie::Tension, 0.5, "2"},
                       Cas{Voie::Courant, 0.05, "200"}, Cas{Voie::Courant, 2, "8"},
                       Cas{Voie::Courant, 0.0002, "800"}}) {
    PaintBoxDeTest boite(33, 506);
    const std::optional<int> n = IndiceCalibre(c.voie, c.calibre);
    ASSERT_TRUE(n) << c.calibre;
    InitPaintBox3Oscilloscope(boite.canvas(), c.voie, *n, ",");
    EXPECT_TRUE(texteEcrit(boite.image(), 5, 250 - 4 * 50 - 7, c.quatre, clWindowText, 1)) << c.calibre;
  }
}
