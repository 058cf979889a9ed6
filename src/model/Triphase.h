#pragma once
// The three-phase network of the mode "Triphasé": three sources 120° apart feeding three loads
// coupled in star (with or without the neutral) or in delta. Every quantity is an RMS phasor,
// a complex number whose modulus is the RMS value and whose argument is the phase at t = 0.
//
// Sources (V):   v1 = V∠φv,   v2 = V∠(φv − 2π/3),   v3 = V∠(φv − 4π/3)
//                V the RMS value from the amplitude slider, φv the phase of v in radians
// Line voltages: u12 = v1 − v2,   u23 = v2 − v3,   u31 = v3 − v1        |u| = √3·V (400 V at 230 V)
// Loads (Ω):     Z_k = R_k + j(L_k·ω − 1 / (C_k·ω)), R, L, C in series, a missing one left out
//                (ω in rad/s, R in ohms, L in henrys, C in farads); Y_k = 1 / Z_k in siemens
// Star with the neutral:    i_k = v_k / Z_k,   i_N = i1 + i2 + i3,   V_N'N = 0
// Star without the neutral: V_N'N = (Y1·v1 + Y2·v2 + Y3·v3) / (Y1 + Y2 + Y3)   (Millman)
//                           the load's voltages v_k − V_N'N,   i_k = (v_k − V_N'N) · Y_k,   i_N = 0
// Delta:         j12 = u12 / Z_1,   j23 = u23 / Z_2,   j31 = u31 / Z_3        (phase currents, A)
//                i1 = j12 − j31,   i2 = j23 − j12,   i3 = j31 − j23          (line currents, A)
// Powers:        per load S_k = U_k·J_k* = P_k + jQ_k (W, var), S_k = |S_k| (VA), with U_k, J_k the
//                load's own voltage and current; P = ΣP_k, Q = ΣQ_k (Boucherot), S = √(P² + Q²)
// Balanced load: P = √3·U·I·cos φ,  U the line voltage, I the line current, φ = arg Z
// Instantaneous: p(t) = Σ u_k(t)·j_k(t), constant (= P) for a balanced load
//
// Degenerate loads: a phase of zero impedance (L and C alone at resonance) draws an unbounded
// current in star with the neutral and in delta; without the neutral one such phase only pulls
// the neutral point onto its source (V_N'N = v_k), two of them short the line, and loads whose
// admittances add up to zero (a coil against capacitors at one pulsation) leave V_N'N unbounded.
// Then `Illimite` is set and every current and power is 0.

#include <array>
#include <complex>
#include <string_view>

#include "model/EtatCircuit.h"

enum class Couplage { EtoileNeutre, Etoile, Triangle };

// A phase's load: the circuit's three components in series, each checked or not.
struct ChargePhase {
  bool AvecR = true, AvecL = false, AvecC = false;
  double R = 100, L = PlageInductance.Depart, C = PlageCapacite.Depart;
  bool operator==(const ChargePhase&) const = default;
};

struct EtatTriphase {
  Couplage Branchement = Couplage::EtoileNeutre;
  bool Equilibre = true;                // the three phases take Charges[0]
  std::array<ChargePhase, 3> Charges{};  // one per phase, 1, 2, 3
  bool Composees = false;  // what the pictures show: the line voltages u12, u23, u31 too
  // The load of phase k (0, 1, 2) as it is computed: the first one for all while balanced.
  const ChargePhase& Charge(int k) const { return Equilibre ? Charges[0] : Charges[static_cast<std::size_t>(k)]; }
  bool operator==(const EtatTriphase&) const = default;
};

using Phaseur = std::complex<double>;
using TroisPhaseurs = std::array<Phaseur, 3>;

struct GrandeursTriphase {
  TroisPhaseurs V;       // sources v1, v2, v3 (V)
  TroisPhaseurs U;       // line voltages u12, u23, u31 (V)
  TroisPhaseurs Z;       // the loads' impedances (Ω)
  TroisPhaseurs UCharge; // each load's own voltage: v_k − V_N'N in star, u in delta (V)
  TroisPhaseurs I;       // line currents i1, i2, i3 (A)
  TroisPhaseurs J;       // each load's current: j12, j23, j31 in delta, i_k in star (A)
  Phaseur IN;            // the neutral's current (A), 0 without the neutral and in delta
  Phaseur VNN;           // the neutral point's shift V_N'N (V), 0 with the neutral and in delta
  std::array<double, 3> PhiDegres{};     // arg Z_k, positive when the load's voltage leads
  std::array<double, 3> P{}, Q{}, S{};  // per load (W, var, VA)
  double PTotal = 0, QTotal = 0, STotal = 0;
  bool Equilibre = true;   // the three impedances are equal (set by value, not only by the toggle)
  bool Illimite = false;   // see the degenerate loads above
};

// The network at ω = pulsation (rad/s), V = tension (RMS volts, ≥ 0), v1's phase phaseV (rad).
GrandeursTriphase CalculerTriphase(const EtatTriphase& etat, double tension, double phaseV, double pulsation);

// arg(v1 / i1) in degrees: how far the line current of phase 1 lags its source's voltage. It
// depends on neither V nor φv (the network is linear), and is computed at 1 V so that it stays
// defined at V = 0; 0 where the currents are unbounded.
double DephasageLigne1(const EtatTriphase& etat, double pulsation);

// Z = R + j(Lω − 1/(Cω)) of one phase's load.
Phaseur ImpedanceSerie(const ChargePhase& charge, double pulsation);

// P = √3·U·I·cos φ, the balanced load's active power from the line values (V, A, degrees).
double PuissanceEquilibree(double tensionComposee, double courantLigne, double phiDegres);

// What the command line, the address and the JSON call the couplings, and "off".
std::string_view NomCouplage(Couplage c);
