#pragma once
// The three-phase curves' sample tables, one row per pixel column as the single-phase tables
// (SampleTables.h), with the same angle θ(k) and its 0.01 rad delay:
//
//   Tension[k]  = round(sin θ(v_k) × Amplitude / KV + 250)          v1, v2, v3, 1 pixel a volt
//   Composee[k] = round(sin θ(u_k) × √3·Amplitude / KU + 250)       u12, u23, u31
//   Courant[k]  = round(sin θ(i_k) × −I_k / KI + 250)               i1, i2, i3, I_k in mA
//   Puissance   = round(250 − Σ_k (Tension_k − 250)(Courant_k − 250) × KI / (100·KP))
//
// The phases θ are those of the phasors (GrandeursTriphase), in hundredths of a radian. KV is 1
// (the phase voltages at the original's scale); KU, KI and KP are factors of the 1–2–5 sequence that keep each curve within 240 pixels of the axis,
// as the circuit's current has; the legends write them. p(t) = Σ v_k·i_k (the sources' voltages,
// the line currents) is the loads' total instantaneous power in every coupling:
//
//   p(t) = P + Re(e^{2jωt} · Σ_k v_k·i_k),   so it swings |Σ v_k·i_k| about P,
//
// which is zero for a balanced load: its curve is flat up to the tables' rounding. At the
// original's scale a watt is 5 pixels (p = v·i / 100 with volts and milliamperes, v and i the
// curves' peaks drawn as their RMS values, so the mean of a product of sines halves it).

#include <array>

#include "model/EtatSignal.h"
#include "model/Triphase.h"

struct EchellesTriphase {
  double KV = 1, KU = 1, KI = 1, KP = 1;
  bool operator==(const EchellesTriphase&) const = default;
};

struct TablesTriphase {
  std::array<TableEchantillons, 3> Tension, Composee, Courant;
  TableEchantillons Puissance;
  EchellesTriphase Echelles;
  // What each table was last computed from; a tick of the animation changes none of them.
  std::array<EntreesSinusoide, 3> MemoTension, MemoComposee, MemoCourant;
};

// The factors for a network (Amplitude is the negated RMS voltage, as EtatSignal has it).
EchellesTriphase CalculerEchellesTriphase(const GrandeursTriphase& g, std::int32_t amplitude);

// Fills every table from the signal's Amplitude, PhaseV and Pulsation and the network's phasors.
// A table whose inputs have not changed is left as it is; allocates nothing.
void CalculerTablesTriphase(TablesTriphase& t, const GrandeursTriphase& g, const EtatSignal& etat);

// The phase of a phasor in the tables' hundredths of a radian.
double PhaseCentiemes(Phaseur z);
