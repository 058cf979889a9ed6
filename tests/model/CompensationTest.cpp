// The power factor's correction against the classic exercise worked by hand: 230 V, ω = 314 rad/s,
// a load of 1 kW at cos φ₁ = 0,6 (R ≈ 19,0 Ω, L ≈ 80,9 mH, I₁ ≈ 7,25 A) brought to cos φ₂ = 0,93
// by C ≈ 56,5 µF; the signs of the reactive powers, the overshoot, and the capacitor's formula
// against the power triangle's.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/CircuitReadouts.h"
#include "model/Compensation.h"

namespace {

constexpr double U = 230, W = 314;

// The load that takes P at cos φ₁ under U, from S₁ = P / cos φ₁ and Z₁ = U² / S₁.
EtatCircuit charge(double p, double cosPhi1, double c = 10e-6, bool avecC = true) {
  EtatCircuit e;
  e.ChangerMode(ModeCircuit::Compensation);
  const double z1 = U * U / (p / cosPhi1);
  e.R = z1 * cosPhi1;
  e.L = z1 * std::sqrt(1 - cosPhi1 * cosPhi1) / W;
  e.C = c;
  e.AvecC = avecC;
  return e;
}

TEST(Compensation, TheWorkedExercise) {
  const EtatCircuit sans = charge(1000, 0.6, 10e-6, false);
  EXPECT_NEAR(sans.R, 19.0, 0.05);
  EXPECT_NEAR(sans.L, 80.9e-3, 0.05e-3);
  const BilanCompensation avant = CalculerCompensation(sans, CalculerCircuit(sans, W, U));
  EXPECT_NEAR(avant.I1, 7.25, 0.005);
  EXPECT_NEAR(avant.I, avant.I1, 1e-12);  // no capacitor: the line takes the load's current
  EXPECT_NEAR(avant.P, 1000, 1e-9);
  EXPECT_NEAR(avant.Q1, 1000 * 4.0 / 3, 1e-9);
  EXPECT_NEAR(avant.CosPhi1, 0.6, 1e-12);
  ASSERT_TRUE(avant.CNecessaire);
  // C = P·(tan φ₁ − tan φ₂) / (ω·U²), worked apart.
  const double attendu = 1000 * (4.0 / 3 - std::tan(std::acos(0.93))) / (W * U * U);
  EXPECT_NEAR(*avant.CNecessaire, attendu, 1e-9 * attendu);
  EXPECT_NEAR(*avant.CNecessaire, 56.5e-6, 0.05e-6);

  // The capacitor set to it: cos φ₂ is the target, P unchanged, Q = Q₁ + Q_C = P·tan φ₂.
  EtatCircuit avec = sans;
  avec.AvecC = true;
  avec.C = *avant.CNecessaire;
  const BilanCompensation apres = CalculerCompensation(avec, CalculerCircuit(avec, W, U));
  EXPECT_NEAR(apres.CosPhi2, 0.93, 1e-9);
  EXPECT_NEAR(apres.P, 1000, 1e-9);
  EXPECT_NEAR(apres.Q, apres.Q1 + apres.QC, 1e-9);
  EXPECT_NEAR(apres.Q, 1000 * std::tan(std::acos(0.93)), 1e-6);
  EXPECT_LT(apres.QC, 0);
  EXPECT_NEAR(apres.S, std::hypot(apres.P, apres.Q), 1e-9);
  EXPECT_NEAR(apres.I, apres.S / U, 1e-12);
  EXPECT_NEAR(apres.IC, U * W * avec.C, 1e-12);
  EXPECT_LT(apres.I, apres.I1);  // the line's current falls
  EXPECT_FALSE(apres.SurCompense);
  // At the slider's nearest E12 value, 56 µF, cos φ₂ stays within its step's rounding.
  avec.C = 56e-6;
  EXPECT_NEAR(CalculerCompensation(avec, CalculerCircuit(avec, W, U)).CosPhi2, 0.93, 0.005);

  // The readouts as the panel writes them, with a comma.
  const std::vector<std::string> l = LecturesCircuit(sans, CalculerCircuit(sans, W, U), ",");
  const std::vector<std::string> attendues{
      "cos φ₁ = 0,600",  "I₁ = 7,246 A",   "cos φ₂ = 0,600", "I = 7,246 A",   "P = 1000,0 W",
      "Q₁ = 1333,3 var", "Q = 1333,3 var", "S₁ = 1666,7 VA", "S = 1666,7 VA", "C pour cos φ₂ = 0,93 : 56,48 µF",
      "circuit inductif"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + 3, l.end()), attendues);
  // Typed as a student rounds them, 19 Ω and 80,9 mH give the same capacitor to two tenths of a µF.
  EtatCircuit arrondie = sans;
  arrondie.R = 19.0, arrondie.L = 80.9e-3;
  EXPECT_NEAR(*CalculerCompensation(arrondie, CalculerCircuit(arrondie, W, U)).CNecessaire, 56.5e-6, 0.2e-6);
}

// Too large a capacitor overshoots: Q < 0, φ₂ < 0, "sur-compensé"; a target of 1 needs Q = 0.
TEST(Compensation, OvershootAndTargets) {
  const EtatCircuit trop = charge(1000, 0.6, 100e-6);
  const GrandeursCircuit g = CalculerCircuit(trop, W, U);
  const BilanCompensation b = CalculerCompensation(trop, g);
  EXPECT_NEAR(b.QC, -U * U * W * 100e-6, 1e-9);
  EXPECT_LT(b.Q, 0);
  EXPECT_LT(g.PhiDegres, 0);
  EXPECT_TRUE(b.SurCompense);
  EXPECT_EQ(NatureCircuit(trop, g), "sur-compensé");
  EXPECT_NEAR(b.CosPhi2, b.P / b.S, 1e-12);

  EtatCircuit unite = charge(1000, 0.6);
  unite.FacteurCible = 1;
  const BilanCompensation u = CalculerCompensation(unite, CalculerCircuit(unite, W, U));
  ASSERT_TRUE(u.CNecessaire);
  unite.C = *u.CNecessaire;
  EXPECT_NEAR(CalculerCircuit(unite, W, U).PhiDegres, 0, 1e-9);
  // A load already above the target needs none; so does no load.
  EtatCircuit bon = charge(1000, 0.95);
  EXPECT_FALSE(CalculerCompensation(bon, CalculerCircuit(bon, W, U)).CNecessaire);
  EXPECT_EQ(LecturesCircuit(bon, CalculerCircuit(bon, W, U), ".").end()[-2],
            "C pour cos φ₂ = 0.93 : aucun, cos φ₁ l'atteint déjà");
  bon.AvecR = bon.AvecL = false;
  EXPECT_FALSE(CalculerCompensation(bon, CalculerCircuit(bon, W, U)).Charge);
  // At U = 0 the capacitor is the same: it depends on the load and ω only.
  const EtatCircuit e = charge(1000, 0.6);
  EXPECT_NEAR(*CalculerCompensation(e, CalculerCircuit(e, W, 0)).CNecessaire,
              *CalculerCompensation(e, CalculerCircuit(e, W, U)).CNecessaire, 1e-18);
}

// The load's current and the capacitor's, tip to tail, close on the line's at every instant.
TEST(Compensation, CurrentsChainClosesOnI) {
  for (const double c : {10e-6, 56e-6, 100e-6}) {
    const EtatCircuit e = charge(1000, 0.6, c);
    const GrandeursCircuit g = CalculerCircuit(e, W, U);
    for (const double angle : {0.0, 0.7, 2.5, -1.2}) {
      double x = 0, y = 0;
      for (const VecteurComposant& v : ChaineFresnel(e, g, angle)) x += v.x, y += v.y;
      EXPECT_NEAR(x, g.I * std::cos(angle), 1e-9 * g.I);
      EXPECT_NEAR(y, g.I * std::sin(angle), 1e-9 * g.I);
    }
  }
}

}  // namespace
