#include "model/Puissances.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <numbers>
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

// Each quantity at its fixed precision, with the separator passed in: P, Q, S to hundredths and cos φ
// to four decimals, trailing zeros kept; no "-0" where a value rounds to 0.
TEST(TextesPuissances, FixedPrecisionWithTheSeparator) {
  using Textes = std::array<std::string, 4>;
  EXPECT_EQ(TextesPuissances(CalculerPuissances(etat(-230, 0, 0))),
            (Textes{"P = U.I.cos φ = 17.63 W", "Q = U.I.sin φ = 0.00 var", "S = U.I = 17.63 VA", "cos φ = 1.0000"}));
  EXPECT_EQ(TextesPuissances(CalculerPuissances(etat(-230, -157, 0)), ","),
            (Textes{"P = U.I.cos φ = 0,00 W", "Q = U.I.sin φ = -17,63 var", "S = U.I = 17,63 VA", "cos φ = 0,0000"}));
  struct Cas {
    int amplitude, ecart;
    std::size_t ligne;
    const char* texte;
  };
  const Cas cas[] = {
      {-230, 105, 3, "cos φ = 0.4971"},   // φ = 60.19°
      {-230, -156, 3, "cos φ = 0.0100"},  // φ = 89.43°: 0.00999…, its trailing zero kept
      {-1, 156, 0, "P = U.I.cos φ = 0.00 W"},  // 3E-6 W
      {-1, -156, 0, "P = U.I.cos φ = 0.00 W"},
      {-230, 1, 3, "cos φ = 0.9999"},  // φ = 0.57°: no longer "1" beside a phase shift
      {-230, -1, 3, "cos φ = 0.9999"},
      {-230, 314, 3, "cos φ = -1.0000"},
      {-230, 313, 3, "cos φ = -0.9999"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TextesPuissances(CalculerPuissances(etat(c.amplitude, c.ecart, 0)))[c.ligne], c.texte) << c.ecart;
  // A circuit's phase shift of 0.3°: even four decimals round it to 1, and "≈" says so.
  Puissances p;
  p.CosPhi = 0.99998629;
  EXPECT_EQ(TextesPuissances(p, ",")[3], "cos φ ≈ 1,0000");
  p.CosPhi = -0.99998629;
  EXPECT_EQ(TextesPuissances(p)[3], "cos φ ≈ -1.0000");
  p.CosPhi = 0.00001;
  EXPECT_EQ(TextesPuissances(p)[3], "cos φ ≈ 0.0000");
}

// Near a short circuit the circuit's powers pass the range of any integer: they read in
// engineering notation, with their sign, never wrapped round.
TEST(TextesPuissances, HugePowersInEngineeringNotation) {
  Puissances p;
  p.P = 0, p.Q = -176333327096.27274, p.S = 176333327096.27274, p.CosPhi = 0;
  const auto t = TextesPuissances(p, ",");
  EXPECT_EQ(t[1], "Q = U.I.sin φ = -176,3E9 var");
  EXPECT_EQ(t[2], "S = U.I = 176,3E9 VA");
  p.S = 999999.994;  // rounds below 10^6 at hundredths
  EXPECT_EQ(TextesPuissances(p)[2], "S = U.I = 999999.99 VA");
  p.S = 999999.996;
  EXPECT_EQ(TextesPuissances(p)[2], "S = U.I = 1.000E6 VA");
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

// With the circuit on, the powers are the true U·I products of its current and phase shift.
TEST(CalculerPuissances, CircuitGivesTheTrueCurrentAndPhase) {
  struct Cas {
    const char* nom;
    Montage montage;
    double r, l, c;
    int pulsation;
    double i, phi;  // mA, degrees
  };
  const Cas cas[] = {
      {"series near resonance", Montage::Serie, 1000, 4.7, 2.2e-6, 314, 229.909, 1.6155},
      {"series below resonance", Montage::Serie, 1000, 4.7, 2.2e-6, 214, 153.317, -48.1950},
      {"parallel, k = 20", Montage::Parallele, 100, 0.47, 10e-6, 314, 2447.317, 19.9812},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EtatCircuit circuit;
    circuit.ChangerMode(c.montage == Montage::Serie ? ModeCircuit::Serie : ModeCircuit::Parallele);
    circuit.R = c.r, circuit.L = c.l, circuit.C = c.c;
    const EtatSignal e = etat(-230, 0, 0, c.pulsation);
    const Puissances p = CalculerPuissances(e, CalculerCircuit(circuit, c.pulsation, 230));
    EXPECT_EQ(p.U, 230);
    EXPECT_NEAR(p.I, c.i, 1e-3);
    EXPECT_NEAR(p.PhiDegres, c.phi, 1e-4);
    EXPECT_NEAR(p.S, 230 * c.i / 1000, 1e-3);
    EXPECT_NEAR(p.P, p.S * std::cos(c.phi * std::numbers::pi / 180), 1e-3);
    EXPECT_NEAR(p.P * p.P + p.Q * p.Q, p.S * p.S, 1e-9 * p.S * p.S);
    EXPECT_FALSE(p.Illimitees);
  }
  // A pure resistance takes exactly U·I, a pure reactance exactly nothing.
  EtatCircuit seul;
  seul.ChangerMode(ModeCircuit::Serie);
  seul.AvecL = seul.AvecC = false;
  seul.R = 1000;
  EXPECT_EQ(CalculerPuissances(etat(-230, 0, 0), CalculerCircuit(seul, 314, 230)).P, 230.0 * 230 / 1000);
  seul.AvecR = false, seul.AvecC = true;
  const Puissances c = CalculerPuissances(etat(-230, 0, 0), CalculerCircuit(seul, 314, 230));
  EXPECT_EQ(c.P, 0);
  EXPECT_EQ(c.CosPhi, 0);
  EXPECT_DOUBLE_EQ(c.Q, -c.S);
}

// Series L and C alone at resonance: no finite current and no phase shift, so no NaN or infinity
// either; the texts say so rather than give numbers, and p(t) has no scale to read.
TEST(CalculerPuissances, ShortCircuitIsUnboundedNotInfinite) {
  EtatCircuit lc;
  lc.ChangerMode(ModeCircuit::Serie);
  lc.AvecR = false;
  lc.L = 1, lc.C = 1.0 / (300.0 * 300.0);
  const GrandeursCircuit g = CalculerCircuit(lc, 300, 230);
  ASSERT_TRUE(g.CourtCircuit);
  const Puissances p = CalculerPuissances(etat(-230, 0, 0, 300), g);
  EXPECT_TRUE(p.Illimitees);
  for (const double x : {p.I, p.P, p.Q, p.S, p.CosPhi, p.SinPhi}) EXPECT_TRUE(std::isfinite(x));
  using Textes = std::array<std::string, 4>;
  EXPECT_EQ(TextesPuissances(p, ","), (Textes{"P = U.I.cos φ : indéterminée", "Q = U.I.sin φ : indéterminée",
                                              "S = U.I : illimitée", "cos φ : indéterminé"}));
  EXPECT_EQ(TexteEchellePuissance(p, ","), "");
}

// With the circuit on, the line is still the mean of one period of the p(t) drawn: the tables
// filled as the window fills them (PhaseI from φ, the current at I / k pixels, p at its own kP).
// The curve and the line stay inside the oscillogram's rows, the 3-pixel pen included.
TEST(CalculerPuissances, CircuitMeanRowIsTheMeanOfOnePeriodOfTableP) {
  std::mt19937 alea(20261222);
  std::uniform_int_distribution<int> amplitude(-250, 0), phase(-629, 629), piece(0, 6);
  std::uniform_real_distribution<double> decade(0, 1);
  const auto valeur = [&](const PlageComposant& plage) {
    return plage.Min * std::pow(plage.Max / plage.Min, decade(alea));
  };
  for (int n = 0; n < 1000; ++n) {
    EtatCircuit c;
    c.ChangerMode(n % 2 ? ModeCircuit::Serie : ModeCircuit::Parallele);
    const int avec = piece(alea) + 1;  // 1 … 7, never none
    c.AvecR = avec & 1, c.AvecL = avec & 2, c.AvecC = avec & 4;
    c.R = valeur(PlageResistance), c.L = valeur(PlageInductance), c.C = valeur(PlageCapacite);
    EtatSignal e = etat(amplitude(alea), phase(alea), 0, 314);
    const GrandeursCircuit g = CalculerCircuit(c, e.Pulsation, -e.Amplitude);
    if (g.CourtCircuit) continue;
    e.PhaseI = e.PhaseV - g.PhiDegres * 314 / 180;
    CalculerTables(e, static_cast<Etendu>(-g.I / g.K), g.K / g.KP);
    double somme = 0;
    for (int k = 1; k <= 480; ++k) somme += e.TableP[k];
    const auto [bas, haut] = std::minmax_element(e.TableP.valeurs().begin(), e.TableP.valeurs().end());
    EXPECT_GE(*bas, 1);
    EXPECT_LE(*haut, 499);
    const Puissances p = CalculerPuissances(e, g);
    EXPECT_GE(p.LigneMoyenne, 1);
    EXPECT_LE(p.LigneMoyenne, 499);
    EXPECT_NEAR(p.LigneMoyenne, somme / 480, 1.0)
        << NomMode(c.Mode()) << " " << NomComposants(c) << ", R " << c.R << ", L " << c.L << ", C " << c.C
        << ", Amplitude " << e.Amplitude;
  }
}
