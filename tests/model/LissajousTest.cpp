// The ellipse method against sin φ: at the special cases, at 30°, at random phases; the sign it
// gives against the sense in which the figure's points actually turn.

#include "model/Lissajous.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

EcranOscilloscope ecran(double phaseV, double phaseI, double pulsation = 314) {
  return CalculerEcran({}, 230, 230.0 / 3000, phaseV, phaseI, pulsation);
}

// Twice the signed area the points enclose over one period, with the screen's y downwards: negative
// when they turn counterclockwise as one sees them.
double aireSurLEcran(const EcranOscilloscope& e) {
  const double periode = 480 * 314 / e.pulsation;
  double aire = 0;
  const int n = 720;
  for (int j = 0; j < n; ++j) {
    const PointXY a = PointDeLaFigure(e, periode * j / n), b = PointDeLaFigure(e, periode * (j + 1) / n);
    aire += double(a.x) * b.y - double(b.x) * a.y;
  }
  return aire;
}

}  // namespace

TEST(MethodeEllipse, SpecialCases) {
  struct Cas {
    const char* nom;
    double phaseV, phaseI;
    const char* lecture;
    int sens;
  };
  const double trente = 100 * std::numbers::pi / 6;
  const Cas cas[] = {
      {"in phase: a line", 0, 0, "sin |φ| = b / B = 0,000 → |φ| = 0,0°", 0},
      {"quadrature, v ahead", 157, 0, "sin |φ| = b / B = 1,000 → |φ| = 90,0°", 1},
      {"quadrature, v behind", -157, 0, "sin |φ| = b / B = 1,000 → |φ| = 90,0°", -1},
      {"30°, i lagging", trente, 0, "sin |φ| = b / B = 0,500 → |φ| = 30,0°", 1},
      {"30°, i leading", 0, trente, "sin |φ| = b / B = 0,500 → |φ| = 30,0°", -1},
      {"150°: the figure leans back", 5 * trente, 0, "sin |φ| = b / B = 0,500 → |φ| = 150,0°", 1},
      {"a turn apart: in phase again", 314, -314, "sin |φ| = b / B = 0,003 → |φ| = 0,2°", -1},
  };
  for (const Cas& c : cas) {
    const MethodeEllipse m = CalculerMethodeEllipse(ecran(c.phaseV, c.phaseI));
    EXPECT_EQ(TexteMethodeEllipse(m, ","), c.lecture) << c.nom;
    EXPECT_EQ(m.sens, c.sens) << c.nom;
    EXPECT_DOUBLE_EQ(m.B, 230.0 / 3000 * std::sqrt(2.0)) << c.nom;
  }
}

// b / B is |sin φ| and the sense of travel is that of the points, at any phases and pulsation.
TEST(MethodeEllipse, RandomPhasesAgainstTheFiguresOwnTurn) {
  std::mt19937 alea(31122026u);
  for (int n = 0; n < 300; ++n) {
    const double pv = std::uniform_int_distribution<int>(-629, 629)(alea);
    const double pi = std::uniform_int_distribution<int>(-629, 629)(alea);
    const double w = std::uniform_int_distribution<int>(214, 414)(alea);
    const EcranOscilloscope e = ecran(pv, pi, w);
    const MethodeEllipse m = CalculerMethodeEllipse(e);
    const double phi = (pv - pi) / 100;
    EXPECT_NEAR(m.sinPhi, std::abs(std::sin(phi)), 1e-12) << pv << " " << pi;
    EXPECT_NEAR(std::sin(m.phiDegres * std::numbers::pi / 180), std::abs(std::sin(phi)), 1e-9) << pv << " " << pi;
    if (std::abs(std::sin(phi)) > 0.05) {
      EXPECT_EQ(m.sens, aireSurLEcran(e) < 0 ? 1 : -1) << pv << " " << pi;
    }
  }
}

TEST(MethodeEllipse, NoCurrentNoReading) {
  const MethodeEllipse m = CalculerMethodeEllipse(CalculerEcran({}, 230, 0, 100, 0, 314));
  EXPECT_EQ(m.sinPhi, 0);
  EXPECT_EQ(m.sens, 0);
}
