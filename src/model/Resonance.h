#pragma once
// The resonance of the circuit R, L, C in series or in parallel, R, L and C all checked: the
// frequency f₀, the current there I₀ (series: its largest, U / (R + r); parallel: the line
// current's smallest, U / R), and the band's edges f₁ < f₀ < f₂ where the current is I₀ / √2
// (series) or √2 · I₀ (parallel: the impedance falls to Z₀ / √2), its quality factor read off
// the band, Q = f₀ / (f₂ − f₁). In closed forms, with ω₀ = 1 / √(LC):
//   series     a = (R + r) / 2L     ω₁,₂ = ∓a + √(a² + ω₀²)
//   parallel   a = 1 / 2RC          likewise, with the ideal coil
// In parallel with a coil's resistance the band has no closed form: f₀ is where v and i are in
// phase (none when r² ≥ L/C), I₀ the current there, and f₁, f₂ and Q are none. The compensation
// has no resonance curve.

#include <optional>

#include "model/EtatCircuit.h"

struct Resonance {
  std::optional<double> F0, F1, F2, Q;  // Hz, Hz, Hz, none
  std::optional<double> I0;             // mA RMS at the voltage given
};

// Whether the circuit has a resonance curve: in series or in parallel, R, L and C checked.
bool ACourbeDeResonance(const EtatCircuit& circuit);
// Its resonance across an RMS voltage `tension` (V); all none where it has no curve.
Resonance CalculerResonance(const EtatCircuit& circuit, double tension);
// The current (series) or the line current (parallel) in mA at `frequence` Hz.
double CourantAFrequence(const EtatCircuit& circuit, double frequence, double tension);

// The frequencies the curve spans, logarithmic in f: f₀ / 3 to 3 · f₀ about the natural
// frequency 1 / (2π√(LC)), widened to hold the band's edges with a margin, within a factor of
// 1000 of it either way.
struct EtendueResonance {
  double fMin = 1, fMax = 1;
};
EtendueResonance EtendueDeLaCourbe(const EtatCircuit& circuit, const Resonance& r);
