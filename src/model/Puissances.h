#pragma once
// The powers of the sinusoidal regime the window shows, for the option "Puissances":
//
//   U = |Amplitude| volts RMS,  I = |Amplitude| / 3 milliamperes RMS,  φ = Dephasage in degrees
//   P = U·I·cos φ / 1000 (W),   Q = U·I·sin φ / 1000 (var),   S = U·I / 1000 (VA)
//
// and the row of the oscillogram where the mean of the drawn p(t) lies. The power table puts
// p = v·i at 250 − (v − 250)(i − 250) / 100, and the mean of sin θ · sin(θ + φ) over a period is
// cos φ / 2, so the mean of the curve is at 250 − |A| · (|A| / 3) · cos φ / 200.
//
// With the circuit R, L, C on, I and φ are the circuit's, and the current's curve is I / k pixels
// high: the powers are the true U·I products, the mean row that of the curve drawn, at
// 250 − |A| · I · cos φ / (200 · kP), p(t) being drawn at its own factor kP (the tables undo the
// current's k for it). In a short circuit (series L and C alone at resonance) the current
// has no finite value and φ none at all (it jumps from −90° to +90° across the resonance): S is
// unbounded, P, Q and cos φ are undetermined, and neither p(t) nor its mean is drawn.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/EtatSignal.h"
#include "model/GrandeursCircuit.h"
#include "model/NumberText.h"

struct Puissances {
  double U = 0, I = 0;
  double PhiDegres = 0, CosPhi = 1, SinPhi = 0;
  double P = 0, Q = 0, S = 0;
  std::int32_t LigneMoyenne = 250;
  double FacteurP = 1;      // p(t) drawn FacteurP times smaller than at the original's scale
  bool Illimitees = false;  // a short circuit: every value but U is undetermined or unbounded, and 0 here
  // The mode "Triphasé": P, Q, S are the three loads' totals and CosPhi their ratio P / S, which
  // the texts say so ("P totale = 1587 W", "k = P / S = 1.0000").
  bool Totales = false;
  bool operator==(const Puissances&) const = default;
};

// φ is computed from PhaseV and PhaseI as the phase-shift box computes Dephasage, so the figures
// agree with the box also while a handler is between its redraw and the box's new text.
Puissances CalculerPuissances(const EtatSignal& etat);
// The same with the circuit R, L, C on, from its values at the present pulsation and amplitude.
Puissances CalculerPuissances(const EtatSignal& etat, const GrandeursCircuit& circuit);

// "P = U.I.cos φ = 17.63 W", "Q = U.I.sin φ = 0.00 var", "S = U.I = 17.63 VA", "cos φ = 1.0000":
// P, Q and S to hundredths (from 10^6 in engineering notation), cos φ to four decimals ("≈" where
// they round it to 1, −1 or 0), with the decimal separator. In a short circuit they read
// "P = U.I.cos φ : indéterminée", "Q = U.I.sin φ : indéterminée", "S = U.I : illimitée" and
// "cos φ : indéterminé".
// What a graduation of the voltage scale is worth on the curve of p(t), which the scale does not
// say: 30 graduations are 22 pixels, and at the original's scale 5 pixels are 1 W (p = v·i / 100
// pixels with 1 pixel a volt, a milliampere), so "p(t) : graduation 30 = 4.4 W", times FacteurP.
// Empty in a short circuit, where no p(t) is drawn.
std::string TexteEchellePuissance(const Puissances& p, std::string_view separateur = SeparateurParDefaut);

std::array<std::string, 4> TextesPuissances(const Puissances& p, std::string_view separateur = SeparateurParDefaut);
