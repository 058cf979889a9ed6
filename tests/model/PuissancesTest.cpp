#include "model/Puissances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "StartState.h"
#include "model/SampleTables.h"

namespace {

EtatSignal etat(int amplitude, int phaseV, int phaseI, int pulsation = 314) {
  EtatSignal e = etatDeDepart();
  e.Amplitude = amplitude;
  e.PhaseV = phaseV;
  e.PhaseI = phaseI;
  e.Pulsation = pulsation;
  return e;
}

}  // namespace

// U·I = 230 × 76.666… = 17 633.3… mW. P and Q are exactly 0 where cos φ or sin φ is, never 6E-17.
TEST(CalculerPuissances, TableOfSettings) {
  const double ui = 230.0 * (230.0 / 3) / 1000;
  const double ui250 = 250.0 * (250.0 / 3) / 1000;
  struct Cas {
    const char* nom;
    EtatSignal etat;
    double phi, cosPhi, p, q, s;
    int ligne;
  };
  const Cas cas[] = {
      {"start values", etat(-230, 0, 0), 0, 1, ui, 0, ui, 162},
      {"quadrature ahead", etat(-230, 157, 0), 90, 0, 0, ui, ui, 250},
      {"quadrature behind", etat(-230, -157, 0), -90, 0, 0, -ui, ui, 250},
      {"opposition", etat(-230, 0, -314), 180, -1, -ui, 0, ui, 338},
      {"three quarters of a turn back", etat(-230, -471, 0), -270, 0, 0, ui, ui, 250},
      {"amplitude 0", etat(0, 157, 0), 90, 0, 0, 0, 0, 250},
      {"amplitude 250 in phase", etat(-250, 100, 100), 0, 1, ui250, 0, ui250, 146},  // 145.83
      {"amplitude 250 in opposition", etat(-250, 314, 0), 180, -1, -ui250, 0, ui250, 354},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Puissances p = CalculerPuissances(c.etat);
    EXPECT_EQ(p.U, std::abs(c.etat.Amplitude));
    EXPECT_DOUBLE_EQ(p.I, std::abs(c.etat.Amplitude) / 3.0);
    EXPECT_EQ(p.PhiDegres, c.phi);
    EXPECT_EQ(p.CosPhi, c.cosPhi);
    EXPECT_DOUBLE_EQ(p.P, c.p);
    EXPECT_DOUBLE_EQ(p.Q, c.q);
    EXPECT_DOUBLE_EQ(p.S, c.s);
    EXPECT_EQ(p.LigneMoyenne, c.ligne);
  }
}

// Off the quarter turns the power triangle holds: P² + Q² = S², cos φ = P / S.
TEST(CalculerPuissances, PowerTriangleOffTheQuarterTurns) {
  for (const int ecart : {1, 105, -200, 400, -1258}) {
    SCOPED_TRACE(ecart);
    const Puissances p = CalculerPuissances(etat(-230, ecart, 0));
    EXPECT_NEAR(p.P * p.P + p.Q * p.Q, p.S * p.S, 1e-12);
    EXPECT_NEAR(p.CosPhi, p.P / p.S, 1e-15);
    EXPECT_DOUBLE_EQ(p.PhiDegres, ecart * 180.0 / 314);
  }
}

// Rounded as the readouts round, with the separator passed in; no "-0" where a value rounds to 0.
TEST(TextesPuissances, RoundedWithTheSeparator) {
  using Textes = std::array<std::string, 4>;
  EXPECT_EQ(TextesPuissances(CalculerPuissances(etat(-230, 0, 0))),
            (Textes{"P = U.I.cos φ = 17.63 W", "Q = U.I.sin φ = 0 var", "S = U.I = 17.63 VA", "cos φ = 1"}));
  EXPECT_EQ(TextesPuissances(CalculerPuissances(etat(-230, -157, 0)), ","),
            (Textes{"P = U.I.cos φ = 0 W", "Q = U.I.sin φ = -17,63 var", "S = U.I = 17,63 VA", "cos φ = 0"}));
  // φ = 60.19°: cos φ = 0.4971…
  EXPECT_EQ(TextesPuissances(CalculerPuissances(etat(-230, 105, 0)))[3], "cos φ = 0.497");
  // φ = 89.43°: cos φ = 0.00999…, shown without its trailing zero; at 1 V, P = 3E-6 W shows 0.
  EXPECT_EQ(TextesPuissances(CalculerPuissances(etat(-230, -156, 0)))[3], "cos φ = 0.01");
  EXPECT_EQ(TextesPuissances(CalculerPuissances(etat(-1, 156, 0)))[0], "P = U.I.cos φ = 0 W");
}

// The line is what it claims to be: the mean of the 480 samples of one period of the drawn power
// curve, to within a pixel, over a sweep of amplitudes and phase shifts at 314 rad/s.
TEST(CalculerPuissances, MeanRowIsTheMeanOfOnePeriodOfTableP) {
  std::mt19937 alea(20240615);
  std::uniform_int_distribution<int> amplitude(-250, 0), phase(-629, 629);
  for (int n = 0; n < 2000; ++n) {
    EtatSignal e = etat(amplitude(alea), phase(alea), phase(alea));
    CalculerTables(e);
    double somme = 0;
    for (int k = 1; k <= 480; ++k) somme += e.TableP[k];
    EXPECT_NEAR(CalculerPuissances(e).LigneMoyenne, somme / 480, 1.0)
        << "Amplitude " << e.Amplitude << ", PhaseV " << e.PhaseV << ", PhaseI " << e.PhaseI;
  }
}
