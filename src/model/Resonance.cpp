/*
 * Finds the resonance frequency, current and band of a series or parallel circuit, then the
 * frequency span for its curve. CalculerResonance uses closed forms, except in parallel with a
 * resistive coil, where it relies on the circuit calculation and leaves the band edges and Q
 * empty. EtendueDeLaCourbe takes that result and widens its span only for edges that are present.
 */
#include "model/Resonance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/GrandeursCircuit.h"

namespace {

constexpr double Tour = 2 * std::numbers::pi;

double pulsationPropre(const EtatCircuit& c) { return 1 / std::sqrt(c.L * c.C); }

}  // namespace

bool ACourbeDeResonance(const EtatCircuit& c) {
  return c.Branchement != Montage::Compensation && c.AvecR && c.AvecL && c.AvecC;
}

double CourantAFrequence(const EtatCircuit& c, double frequence, double tension) {
  return CalculerCircuit(c, Tour * frequence, tension).I;
}

Resonance CalculerResonance(const EtatCircuit& c, double tension) {
  Resonance r;
  if (!ACourbeDeResonance(c)) return r;
  const double w0 = pulsationPropre(c), rBobine = c.RBobineEnCircuit();
  const bool serie = c.Branchement == Montage::Serie;
  if (!serie && rBobine > 0) {
    const std::optional<double> enPhase = PulsationEnPhase(c);
    if (!enPhase) return r;
    r.F0 = *enPhase / Tour;
    r.I0 = CourantAFrequence(c, *r.F0, tension);
    return r;
  }
  // Half the band's width in rad/s; the edges' product is ω₀², so the lower one is taken as
  // ω₀² / ω₂, which keeps its digits when a is far larger than ω₀.
  const double a = serie ? (c.R + rBobine) / (2 * c.L) : 1 / (2 * c.R * c.C);
  const double w2 = a + std::hypot(a, w0), w1 = w0 * w0 / w2;
  r.F0 = w0 / Tour;
  r.F1 = w1 / Tour;
  r.F2 = w2 / Tour;
  r.Q = w0 / (w2 - w1);
  // Volts over ohms give amperes, hence the 1000 for mA: 10 V across 50 Ω gives 200.
  r.I0 = 1000 * tension / (serie ? c.R + rBobine : c.R);
  return r;
}

EtendueResonance EtendueDeLaCourbe(const EtatCircuit& c, const Resonance& r) {
  const double fn = pulsationPropre(c) / Tour;
  EtendueResonance e{fn / 3, fn * 3};
  constexpr double Marge = 1.25, Limite = 1000;
  if (r.F1) e.fMin = std::max(std::min(e.fMin, *r.F1 / Marge), fn / Limite);
  // The cap comes last and wins over the margin: with fn at 50 Hz, an F2 of 200 moves fMax from
  // 150 to 250.
  if (r.F2) e.fMax = std::min(std::max(e.fMax, *r.F2 * Marge), fn * Limite);
  return e;
}
