/*
 * Draws up the power balance of a load with a capacitor across it, then the capacitor that reaches
 * the target power factor. Active and reactive powers come from admittances, apparent powers from
 * the currents already in g.
 */
#include "model/Compensation.h"

#include <cmath>
#include <numbers>

BilanCompensation CalculerCompensation(const EtatCircuit& c, const GrandeursCircuit& g) {
  const double pulsation = g.Pulsation, tension = g.Tension;
  BilanCompensation b;
  b.Charge = c.AvecR || c.AvecL;
  const double r = (c.AvecR ? c.R : 0) + c.RBobineEnCircuit();
  const double carre = r * r + g.XL * g.XL;
  // Without a load carre can be 0, so the test avoids 0 / 0.
  const double g1 = b.Charge ? r / carre : 0, b1 = b.Charge ? g.XL / carre : 0;
  const double bC = c.AvecC ? c.C * pulsation : 0;
  const double u2 = tension * tension;
  // The currents in g are in mA, the balance in A.
  b.I1 = g.I1 / 1000;
  b.I = g.I / 1000;
  b.IC = g.IC / 1000;
  b.P = u2 * g1;
  b.Q1 = u2 * b1;
  b.QC = -u2 * bC;
  b.Q = b.Q1 + b.QC;
  b.S1 = tension * b.I1;
  b.S = tension * b.I;
  // From the phase shifts, not P / S, so that they hold at U = 0.
  const double degre = std::numbers::pi / 180;
  b.CosPhi1 = b.Charge ? std::cos(g.Phi1Degres * degre) : 0;
  b.CosPhi2 = g.ZInfinie ? 0 : std::cos(g.PhiDegres * degre);
  b.SurCompense = !g.ZInfinie && g.PhiDegres < 0;
  if (b.Charge && pulsation > 0) {
    const double tanPhi2 = std::sqrt(1 - c.FacteurCible * c.FacteurCible) / c.FacteurCible;
    // With g1 = 0.01, b1 = 0.02, a target of 0.9 (tangent 0.484) and 314 rad/s, this gives about
    // 48.3 µF.
    const double capacite = (b1 - g1 * tanPhi2) / pulsation;
    if (capacite > 0) b.CNecessaire = capacite;
  }
  return b;
}

std::optional<double> CapaciteAPoser(const EtatCircuit& c, const GrandeursCircuit& g) {
  if (c.Mode() != ModeCircuit::Compensation) return std::nullopt;
  const std::optional<double> capacite = CalculerCompensation(c, g).CNecessaire;
  // A value outside the range is refused, not clamped.
  if (!capacite || *capacite < PlageCapacite.Min || *capacite > PlageCapacite.Max) return std::nullopt;
  return capacite;
}
