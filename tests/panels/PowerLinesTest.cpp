#include "panels/PowerLines.h"

#include <gtest/gtest.h>

#include <string>

#include "../model/StartState.h"
#include "PanelTestSupport.h"
#include "canvas/Font.h"
#include "model/Puissances.h"
#include "model/SampleTables.h"
#include "panels/Oscillogram.h"

namespace {

// What the option adds, alone on an erased oscillogram, so every green pixel is its own.
struct Lignes : PaintBoxDeTest {
  explicit Lignes(EtatSignal e, bool puissance, std::string_view separateur = ".") : PaintBoxDeTest(530, 501) {
    TracePuissances(canvas(), CalculerPuissances(e), puissance, separateur);
  }
};

EtatSignal avecEcart(int amplitude, int phaseV) {
  EtatSignal e = etatDeDepart();
  e.Amplitude = amplitude;
  e.PhaseV = phaseV;
  return e;
}

}  // namespace

// 4 pixels drawn, 4 left, from column 0 to 511; one row thick; column 512, where the curves end,
// is left too.
TEST(TracePuissances, MeanLineInDashesOnItsRow) {
  for (const int phaseV : {0, 157, 314, 105}) {
    SCOPED_TRACE(phaseV);
    const EtatSignal e = avecEcart(-230, phaseV);
    const int ligne = CalculerPuissances(e).LigneMoyenne;
    const Lignes l(e, true);
    const Raster& r = l.image();
    for (int x = 0; x < 530; ++x) EXPECT_EQ(estDe(r, x, ligne, clGreen), x < 512 && x % 8 < 4) << "column " << x;
    EXPECT_EQ(compter(r, clGreen, 0, ligne + 1, 530, ligne + 2), 0);
    EXPECT_EQ(compter(r, clGreen, 32, ligne - 1, 530, ligne), 0);
    EXPECT_TRUE(texteEcrit(r, 1, ligne - 14, EtiquetteMoyenne(), clGreen, 0));
  }
}

// The label stays left of the first degree label ("30°" at column 33) and of the curves' names.
TEST(TracePuissances, LabelEndsBeforeTheGraduation) { EXPECT_LE(1 + largeurTexte(EtiquetteMoyenne()), 32); }

TEST(TracePuissances, NoMeanLineWithoutThePowerCurve) {
  const EtatSignal e = etatDeDepart();
  const Lignes l(e, false);
  EXPECT_EQ(compter(l.image(), clGreen, 0, 100, 530, 501), 0);
  EXPECT_TRUE(texteEcrit(l.image(), 526 - largeurTexte("cos φ = 1.0000"), 60, "cos φ = 1.0000", clGreen));
}

// Five lines under the power's legend, right-aligned with it; they stay clear of the legends,
// which end at row 12 (and those of v and i, at the left, end at column 70).
TEST(TracePuissances, FiveLinesRightAlignedUnderTheLegend) {
  const int bordDroit = XLegendePuissance + largeurTexte(LegendePuissance());
  const Lignes l(avecEcart(-230, -157), true, ",");
  const char* textes[] = {"P = U.I.cos φ = 0,00 W", "Q = U.I.sin φ = -17,63 var", "S = U.I = 17,63 VA",
                          "cos φ = 0,0000", "p(t) : graduation 30 = 4,4 W"};
  int y = 15;
  for (const char* t : textes) {
    const int x = bordDroit - largeurTexte(t);
    EXPECT_GT(x, 100);
    EXPECT_TRUE(texteEcrit(l.image(), x, y, t, clGreen));
    y += 15;
  }
  EXPECT_EQ(compter(l.image(), clGreen, 0, 0, 530, 15), 0);
  EXPECT_EQ(compter(l.image(), clGreen, bordDroit, 0, 530, 100), 0);
}

// Its texts have no box: a curve under them (3-pixel bands at columns 10 and 480 here) stays in
// sight between their glyphs; "≈" has a glyph of its own.
TEST(TracePuissances, TextsLeaveWhatLiesUnderThem) {
  PaintBoxDeTest o(530, 501);
  const EtatSignal e = avecEcart(-230, 0);
  const int ligne = CalculerPuissances(e).LigneMoyenne;
  o.canvas().Pen.Color = clBlue;
  o.canvas().Pen.Width = 3;
  for (const int x : {10, 480}) {
    o.canvas().MoveTo(x, 0);
    o.canvas().LineTo(x, 500);
  }
  TracePuissances(o.canvas(), CalculerPuissances(e), true, ".");
  const auto dessous = [](const Raster& r, int x, int y) {
    const bool bande = (x >= 9 && x <= 11) || (x >= 479 && x <= 481);
    return r.at(x, y) == pixelDe(bande ? clBlue : clBtnFace);
  };
  const int bordDroit = XLegendePuissance + largeurTexte(LegendePuissance());
  const std::string cosPhi = "cos φ = 1.0000";
  EXPECT_TRUE(texteSansFond(o.image(), bordDroit - largeurTexte(cosPhi), 60, cosPhi, clGreen, dessous));
  EXPECT_TRUE(texteSansFond(o.image(), 1, ligne - 14, EtiquetteMoyenne(), clGreen, dessous));
  EXPECT_NE(police::GlypheDe(U'≈').code, U'?');
}

// With the option drawn over a real redraw, the legends drawn before it are all still there.
TEST(TracePuissances, LegendsStayUncovered) {
  PaintBoxDeTest o(530, 501);
  EtatSignal e = avecEcart(-250, 200);
  InitPaintBox1(o.canvas());
  CalculerTables(e);
  Raster avant = o.image();
  TracePuissances(o.canvas(), CalculerPuissances(e), true, ".");
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 530; ++x) ASSERT_EQ(o.image().at(x, y), avant.at(x, y)) << x << ", " << y;
  for (int y = 15; y < 30; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(o.image().at(x, y), avant.at(x, y)) << x << ", " << y;
}

// Scaled by its own factor, the power's legend grows to the left and ends where the lines end: the
// whole legend, factor included, is inside the panel and the lines leave it uncovered.
TEST(TracePuissances, ScaledLegendStaysWholeAndUncovered) {
  const int bordDroit = XLegendePuissance + largeurTexte(LegendePuissance());
  for (const char* facteur : {" ÷ 5", " ÷ 200", " × 2"}) {
    SCOPED_TRACE(facteur);
    PaintBoxDeTest o(530, 501);
    InitPaintBox1(o.canvas(), {}, facteur);
    const std::string legende = std::string(LegendePuissance()) + facteur;
    EXPECT_TRUE(texteEcrit(o.image(), bordDroit - largeurTexte(legende), 0, legende, clGreen));
    const Raster avant = o.image();
    TracePuissances(o.canvas(), CalculerPuissances(avecEcart(-250, 200)), true, ".");
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 530; ++x) ASSERT_EQ(o.image().at(x, y), avant.at(x, y)) << x << ", " << y;
  }
}
