#pragma once
// The power factor's correction: an inductive load Z₁ = R + r + jLω across v, and a capacitor C
// across the source. With U the RMS voltage, Y₁ = 1/Z₁ = G₁ − jB₁ and the capacitor's jCω:
//   P  = U²·G₁ (W)             the load's, which the capacitor leaves as it is
//   Q₁ = U²·B₁, Q_C = −U²·Cω   (var), Q = Q₁ + Q_C
//   S₁ = U·I₁, S = U·I (VA)    cos φ₁ = P / S₁, cos φ₂ = P / S
// The capacitor that brings cos φ₂ to a target k, φ₂ = arccos k ≥ 0:
//   C = P·(tan φ₁ − tan φ₂) / (ω·U²) = (B₁ − G₁·tan φ₂) / ω
// written with the admittances, so that it holds at U = 0 and for a load without R.

#include <optional>

#include "model/GrandeursCircuit.h"

struct BilanCompensation {
  bool Charge = false;                  // R or L is checked: there is a load
  double CosPhi1 = 0, CosPhi2 = 0;      // the load's, the whole's
  double I1 = 0, I = 0, IC = 0;         // A
  double P = 0, Q1 = 0, QC = 0, Q = 0;  // W, var (Q_C ≤ 0)
  double S1 = 0, S = 0;                 // VA
  bool SurCompense = false;             // the capacitor overshoots: φ₂ < 0
  // The capacitor for the target (F); none without a load or where the load's cos φ₁ is already
  // at or above it.
  std::optional<double> CNecessaire;
};

// The circuit `g` (its compensation wiring) at its pulsation and RMS voltage.
BilanCompensation CalculerCompensation(const EtatCircuit& circuit, const GrandeursCircuit& g);

// The capacitor the button puts in, while the compensation is on: the one the target needs, if
// there is one within C's range.
std::optional<double> CapaciteAPoser(const EtatCircuit& circuit, const GrandeursCircuit& g);
