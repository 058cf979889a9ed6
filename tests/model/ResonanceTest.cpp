// The resonance against closed forms worked apart from the model's: the band's edges as the
// positive roots of the quadratics |Z| = √2·(R + r) (series) and |Y| = √2 / R (parallel), at
// random components over their ranges; the current there through the circuit's own model; and
// the cases that have no resonance or no band.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "model/GrandeursCircuit.h"
#include "model/Resonance.h"

namespace {

constexpr double Tour = 2 * std::numbers::pi;

double auHasard(std::mt19937& alea, const PlageComposant& p) {
  const double t = std::uniform_real_distribution<double>(0, 1)(alea);
  return p.Min * std::pow(p.Max / p.Min, t);
}

// The positive root of a·x² + b·x − c (a, c > 0).
double racine(double a, double b, double c) { return (-b + std::sqrt(b * b + 4 * a * c)) / (2 * a); }

void prochesRelatifs(double obtenu, double attendu, const char* quoi, int n) {
  EXPECT_NEAR(obtenu, attendu, 1e-9 * std::fabs(attendu)) << quoi << ", draw " << n;
}

TEST(Resonance, SeriesAndParallelAgainstTheirClosedForms) {
  std::mt19937 alea(2612);
  for (int n = 0; n < 400; ++n) {
    EtatCircuit c;
    c.Branchement = n % 2 == 0 ? Montage::Serie : Montage::Parallele;
    c.R = auHasard(alea, PlageResistance);
    c.L = auHasard(alea, PlageInductance);
    c.C = auHasard(alea, PlageCapacite);
    // A real coil in series one draw in two; the parallel band is the ideal coil's.
    c.RBobine = c.Branchement == Montage::Serie && n % 4 == 0 ? 1000 * std::uniform_real_distribution<double>(0, 1)(alea) : 0;
    const double u = 230, rs = c.R + c.RBobine;
    const Resonance r = CalculerResonance(c, u);
    ASSERT_TRUE(r.F0 && r.F1 && r.F2 && r.Q && r.I0) << n;
    const double f0 = 1 / (Tour * std::sqrt(c.L * c.C));
    const bool serie = c.Branchement == Montage::Serie;
    // Series: LCω² ∓ R'Cω − 1 = 0; parallel: LCω² ∓ (L/R)ω − 1 = 0; the band's edges are the roots.
    const double b = serie ? rs * c.C : c.L / c.R;
    const double w1 = racine(c.L * c.C, b, 1), w2 = racine(c.L * c.C, -b, 1);
    prochesRelatifs(*r.F0, f0, "f0", n);
    prochesRelatifs(*r.F1, w1 / Tour, "f1", n);
    prochesRelatifs(*r.F2, w2 / Tour, "f2", n);
    prochesRelatifs(*r.Q, serie ? std::sqrt(c.L / c.C) / rs : c.R * std::sqrt(c.C / c.L), "Q", n);
    prochesRelatifs(*r.I0, 1000 * u / (serie ? rs : c.R), "I0", n);
    // The circuit's own model: the current there, and the formula's Q.
    prochesRelatifs(CourantAFrequence(c, *r.F0, u), *r.I0, "I(f0)", n);
    const double bord = serie ? *r.I0 / std::sqrt(2.0) : *r.I0 * std::sqrt(2.0);
    EXPECT_NEAR(CourantAFrequence(c, *r.F1, u), bord, 1e-7 * bord) << "I(f1), draw " << n;
    EXPECT_NEAR(CourantAFrequence(c, *r.F2, u), bord, 1e-7 * bord) << "I(f2), draw " << n;
    prochesRelatifs(*r.Q, *CalculerCircuit(c, 314, u).Q, "formula's Q", n);
    // The span holds f₀ / 3 … 3·f₀ and the band, within its limits.
    const EtendueResonance e = EtendueDeLaCourbe(c, r);
    EXPECT_LE(e.fMin, f0 / 3 * (1 + 1e-12));
    EXPECT_GE(e.fMax, f0 * 3 * (1 - 1e-12));
    EXPECT_TRUE(*r.F1 >= e.fMin || e.fMin >= f0 / 1000 * (1 - 1e-12)) << n;
    EXPECT_TRUE(*r.F2 <= e.fMax || e.fMax <= f0 * 1000 * (1 + 1e-12)) << n;
  }
}

TEST(Resonance, TheStartValuesInSeries) {
  EtatCircuit c;  // 68 Ω, 1 H, 10 µF
  const Resonance r = CalculerResonance(c, 230);
  EXPECT_NEAR(*r.F0, 50.329, 1e-3);
  EXPECT_NEAR(*r.Q, 4.650, 1e-3);
  EXPECT_NEAR(*r.F1, 45.21, 1e-2);
  EXPECT_NEAR(*r.F2, 56.03, 1e-2);
  EXPECT_NEAR(*r.I0, 3382.35, 1e-2);
}

// In parallel with a coil's resistance: f₀ where v and i are in phase, no band; none with
// r² ≥ L/C; nothing at all in the compensation or with a component unchecked.
TEST(Resonance, NoneWhereTheCircuitHasNone) {
  EtatCircuit c;
  c.Branchement = Montage::Parallele;
  c.RBobine = 47;
  const Resonance r = CalculerResonance(c, 230);
  ASSERT_TRUE(r.F0 && r.I0);
  EXPECT_FALSE(r.F1 || r.F2 || r.Q);
  EXPECT_NEAR(CalculerCircuit(c, Tour * *r.F0, 230).PhiDegres, 0, 1e-9);
  EXPECT_NEAR(*r.I0, CalculerCircuit(c, Tour * *r.F0, 230).I, 1e-9 * *r.I0);
  c.RBobine = 400;  // r² > L/C = 100 000
  EXPECT_FALSE(CalculerResonance(c, 230).F0);
  EXPECT_TRUE(ACourbeDeResonance(c));
  for (const int k : {0, 1, 2, 3}) {
    EtatCircuit d;
    if (k == 3)
      d.Branchement = Montage::Compensation;
    else
      d.Presence(static_cast<Composant>(k)) = false;
    EXPECT_FALSE(ACourbeDeResonance(d)) << k;
    const Resonance s = CalculerResonance(d, 230);
    EXPECT_FALSE(s.F0 || s.F1 || s.F2 || s.Q || s.I0) << k;
  }
  // No voltage: the band stands, the current is 0.
  EXPECT_EQ(*CalculerResonance(EtatCircuit{}, 0).I0, 0);
  EXPECT_TRUE(CalculerResonance(EtatCircuit{}, 0).F1);
}

}  // namespace
