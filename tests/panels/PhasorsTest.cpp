#include "panels/Phasors.h"

#include <gtest/gtest.h>

#include "../model/StartState.h"
#include "PanelTestSupport.h"

namespace {

struct PanneauPhaseurs : PaintBoxDeTest {
  PanneauPhaseurs() : PaintBoxDeTest(500, 501) {}

  void tracer(bool courant) {
    InitPaintBox2(canvas());
    CercleEtVecteur(canvas(), etat, courant);
  }
  EtatSignal etat = etatDeDepart();
};

// The projection line runs on the tip's row from the end of the letter to the right edge.
::testing::AssertionResult projection(const PanneauPhaseurs& p, int xPointe, int yPointe, std::string_view lettre,
                                      bool attendue) {
  const int debut = xPointe + largeurTexte(lettre);
  const Raster& r = p.image();
  if (!attendue) {
    if (estDe(r, 499, yPointe, clSilver)) return ::testing::AssertionFailure() << "a line reaches the edge";
    return ::testing::AssertionSuccess();
  }
  if (estDe(r, debut - 1, yPointe, clSilver))
    return ::testing::AssertionFailure() << "the line starts inside the letter's box";
  for (int x = debut; x < 500; ++x)
    if (!estDe(r, x, yPointe, clSilver))
      return ::testing::AssertionFailure() << "no silver at (" << x << ", " << yPointe << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(InitPaintBox2, AxesLegendMarksAndTexts) {
  PanneauPhaseurs p;
  InitPaintBox2(p.canvas());
  const Raster& r = p.image();
  for (int x = 0; x < 500; ++x) ASSERT_TRUE(estDe(r, x, 250, clBlack)) << x;
  for (int y = 0; y < 501; ++y) ASSERT_TRUE(estDe(r, 250, y, clBlack)) << y;

  for (int y : {4, 5, 6}) {
    EXPECT_TRUE(estDe(r, 1, y, clBlue)) << y;
    EXPECT_TRUE(estDe(r, 1, y + 15, clRed)) << y + 15;
  }
  EXPECT_TRUE(texteEcrit(r, 10, 0, "Vecteur associé à v(t), en (V)", clBlue));
  EXPECT_TRUE(texteEcrit(r, 10, 15, "Vecteur associé à i(t), en (mA)", clRed));
  EXPECT_TRUE(texteEcrit(r, 0, 485, "Représentation(s) vectorielle(s) à un instant \"t\" :", clBlack, 0));
}

struct CasPointeV {
  int amplitude;
  double positionT, pulsation, phaseV;
  int x, y;
  bool ligne;
};

class PointeV : public ::testing::TestWithParam<CasPointeV> {};

TEST_P(PointeV, TipAndProjectionLine) {
  const CasPointeV c = GetParam();
  PanneauPhaseurs p;
  p.etat.Amplitude = c.amplitude;
  p.etat.PositionT = c.positionT;
  p.etat.Pulsation = c.pulsation;
  p.etat.PhaseV = c.phaseV;
  p.tracer(false);
  EXPECT_EQ(p.etat.XPointeV, c.x);
  EXPECT_EQ(p.etat.YPointeV, c.y);
  EXPECT_TRUE(projection(p, c.x, c.y, "V", c.ligne));
}

// sV = PositionT × 628 / 480 + PhaseV; the line is left out exactly at 0 and ±314.
INSTANTIATE_TEST_SUITE_P(
    Cas, PointeV,
    ::testing::Values(CasPointeV{-230, 0, 314, 0, 480, 250, false}, CasPointeV{-230, 120, 314, 0, 250, 20, true},
                      CasPointeV{-230, 240, 314, 0, 20, 250, false}, CasPointeV{-230, 240, 214, 0, 126, 56, false},
                      CasPointeV{-230, 480, 314, 0, 480, 251, true}, CasPointeV{-230, 360, 314, -157, 20, 250, false},
                      CasPointeV{-230, 0, 314, 314, 20, 250, false}, CasPointeV{-230, 1, 314, 0, 480, 247, true},
                      CasPointeV{0, 60, 314, 0, 250, 250, true}, CasPointeV{-250, 0, 314, 0, 500, 250, false}));

TEST(CercleEtVecteur, CurrentTipAndItsProjection) {
  PanneauPhaseurs p;
  p.etat.PhaseI = -157;
  p.tracer(true);
  EXPECT_EQ(p.etat.XPointeI, 250);
  EXPECT_EQ(p.etat.YPointeI, 327);
  EXPECT_TRUE(projection(p, 250, 327, "I", true));
  // In phase at the origin: the i tip on the axis, no line.
  PanneauPhaseurs enPhase;
  enPhase.tracer(true);
  EXPECT_EQ(enPhase.etat.XPointeI, 327);
  EXPECT_EQ(enPhase.etat.YPointeI, 250);
  EXPECT_TRUE(projection(enPhase, 327, 250, "I", false));
}

TEST(CercleEtVecteur, CirclesInTheirSquares) {
  PanneauPhaseurs p;
  p.tracer(true);
  const Raster& r = p.image();
  // v: the square 20 … 480; i: ArrondiEntier(250 ∓ 230 / 3), the square 173 … 327. The top and
  // bottom rows of an ellipse are y1 and y2 − 1.
  for (auto [haut, bas] : {std::pair{20, 479}, std::pair{173, 326}}) {
    EXPECT_TRUE(estDe(r, 249, haut, clSilver)) << haut;
    EXPECT_FALSE(estDe(r, 249, haut - 1, clSilver)) << haut;
    EXPECT_TRUE(estDe(r, 249, bas, clSilver)) << bas;
    EXPECT_FALSE(estDe(r, 249, bas + 1, clSilver)) << bas;
  }
  // The axes are drawn again over the circles' fill.
  EXPECT_TRUE(estDe(r, 100, 250, clBlack));
  EXPECT_TRUE(estDe(r, 250, 400, clBlack));
}

TEST(CercleEtVecteur, HiddenCurrentKeepsItsTipAndDrawsNoRed) {
  PanneauPhaseurs p;
  p.etat.PhaseI = -157;
  p.etat.XPointeI = 7;
  p.etat.YPointeI = 9;
  p.tracer(false);
  EXPECT_EQ(p.etat.XPointeI, 7);
  EXPECT_EQ(p.etat.YPointeI, 9);
  // Below the red legend: no i phasor, no "I"; and no i circle on its top row.
  EXPECT_EQ(compter(p.image(), clRed, 0, 30, 500, 501), 0);
  EXPECT_FALSE(estDe(p.image(), 249, 173, clSilver));
}

TEST(CercleEtVecteur, LetterBoxInterruptsTheAxis) {
  PanneauPhaseurs p;
  p.tracer(false);
  // Tip (480, 250): the "V" stands on the axis row and hides it over the letter's width.
  EXPECT_TRUE(texteEcrit(p.image(), 480, 250, "V", clBlue, 0));
  EXPECT_TRUE(estDe(p.image(), 480 + largeurTexte("V"), 250, clBlack));
}
