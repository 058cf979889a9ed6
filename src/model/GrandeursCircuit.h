#pragma once
// What the circuit R, L, C gives at one pulsation and one RMS voltage: reactances, impedance,
// phase shift, current, resonance, and each component's voltage (series) or current (parallel).
// The coil has a resistance r in series with L (0 for the ideal coil):
//   series     Z = (R + r) + j(Lω − 1/(Cω))
//   parallel   Y = 1/R + 1/(r + jLω) + jCω, the coil's branch lagging v by atan(Lω / r)
//   compensation   the load Z₁ = R + r + jLω, Y = 1/Z₁ + jCω
// Every value is finite whatever the inputs; where one has no finite value (the current of a
// short circuit, the impedance of an ideal L ∥ C at resonance) a flag says so and the value is 0.

#include <array>
#include <optional>

#include "model/EtatCircuit.h"

struct GrandeursCircuit {
  double Pulsation = 0, Tension = 0;  // rad/s and V RMS, as given
  double XL = 0, XC = 0;  // ohms, 0 for a component not checked
  double Z = 0;           // |Z| in ohms
  double PhiDegres = 0;   // arg Z: positive when v leads i
  double I = 0;           // RMS current in mA
  std::optional<double> F0, Q;
  double K = 1;                   // the current's curve and phasor are I / K pixels high
  double KP = 1;                  // p(t) is drawn KP (≥ 1) times smaller than at the original's scale
  double UR = 0, UL = 0, UC = 0;  // V, series
  double Ur = 0;                  // V, series: the coil's resistance's, in phase with the current
  double IR = 0, IL = 0, IC = 0;  // mA, parallel (I_L the coil's whole current)
  double RetardBobine = 0;        // radians, parallel: how far the coil's current lags v (π/2 ideal)
  double I1 = 0;                  // mA, compensation: the load's current (I_C is IC)
  double Phi1Degres = 0;          // compensation: the load's phase shift, v leading its current
  bool CourtCircuit = false;      // series L and C alone at resonance: no finite current
  bool ZInfinie = false;          // parallel L and C alone at resonance: no current at all
};

// The circuit at ω = pulsation (rad/s) across an RMS voltage `tension` (V, ≥ 0), wired as it is,
// whether the mode is on or not (off, these are the values its panel would show).
GrandeursCircuit CalculerCircuit(const EtatCircuit& circuit, double pulsation, double tension);

// The pulsation (rad/s) at which v and i are in phase with L and C both checked: 1 / √(LC) in
// series; in parallel with a coil's resistance, √(1/(LC) − (r/L)²), none when r² ≥ L/C; in the
// compensation likewise with R + r for r.
std::optional<double> PulsationEnPhase(const EtatCircuit& circuit);

// The value of the sequence …, 0.1, 0.2, 0.5, 1, 2, 5, 10, … that makes x / k largest without
// passing `limite`; 1 for x = 0.
double FacteurUnDeuxCinq(double x, double limite);

// Where the curves and phasors of the current stop growing: I / K stays within this many pixels.
inline constexpr double HauteurMaxCourant = 240;
// Likewise for p(t): at the original's scale its curve swings up to U·I / 100 pixels from the axis
// (U in V, I in mA), and U·I / (100·KP) stays within this many, so the curve and its mean line
// stay inside the oscillogram's 501 rows (axis on row 250) whatever the circuit.
inline constexpr double HauteurMaxPuissance = 240;

// The components' phasors at one instant, tip to tail from the origin, in V (series: U_R and U_r
// along I, U_L a quarter turn ahead, U_C a quarter turn behind) or mA (parallel: I_R along V, I_L
// behind by the coil's lag, I_C ahead; compensation: the load's I₁, as L's, φ₁ behind V, then I_C). Their sum is v's phasor (series) or i's (parallel) at the
// angle given, so the chain closes on it. A component not checked, and r in parallel (its current
// is I_L's) or at 0, has a zero vector.
struct VecteurComposant {
  Composant composant;
  double x, y;  // counter-clockwise from the horizontal axis, y upwards
};
// `angle` is the angle of v's phasor (series) or of i's (parallel, compensation), in radians.
std::array<VecteurComposant, 4> ChaineFresnel(const EtatCircuit& circuit, const GrandeursCircuit& g, double angle);
