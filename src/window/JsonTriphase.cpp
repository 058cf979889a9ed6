/*
 * Writes the three-phase state and its computed values as one JSON object, keys in the order they
 * are assigned. TriphaseEnJson adds the network's totals and calls phase once per load, and both
 * go through phaseur for complex values. The Illimite flag turns currents, load voltages and
 * powers to null, while impedances, φ and the voltages V and U are written regardless.
 */
#include "window/JsonTriphase.h"

#include <cmath>
#include <numbers>

namespace {

using nlohmann::ordered_json;

// Polar form: std::arg gives radians between −π and π, so −2j is written as rms 2, degrees −90.
ordered_json phaseur(Phaseur z, bool defini = true) {
  if (!defini) return nullptr;
  ordered_json j;
  j["rms"] = std::abs(z);
  j["degrees"] = std::arg(z) * (180 / std::numbers::pi);
  return j;
}

// An unchecked component is written as 0, not as the value its field still holds.
ordered_json phase(const ChargePhase& c, const GrandeursTriphase& g, std::size_t k) {
  const bool fini = !g.Illimite;
  const auto valeur = [fini](double x) { return fini ? ordered_json(x) : ordered_json(nullptr); };
  ordered_json j;
  j["R"] = c.AvecR ? c.R : 0.0;
  j["L"] = c.AvecL ? c.L : 0.0;
  j["C"] = c.AvecC ? c.C : 0.0;
  j["Z"] = {{"R", g.Z[k].real()}, {"X", g.Z[k].imag()}, {"modulus", std::abs(g.Z[k])}};
  j["phiDegrees"] = g.PhiDegres[k];
  j["V"] = phaseur(g.V[k]);
  j["U"] = phaseur(g.U[k]);
  j["I"] = phaseur(g.I[k], fini);
  j["J"] = phaseur(g.J[k], fini);
  j["loadVoltage"] = phaseur(g.UCharge[k], fini);
  j["P"] = valeur(g.P[k]);
  j["Q"] = valeur(g.Q[k]);
  j["S"] = valeur(g.S[k]);
  return j;
}

}  // namespace

ordered_json TriphaseEnJson(const EtatTriphase& e, const GrandeursTriphase& g, bool actif) {
  const bool fini = !g.Illimite;
  const auto valeur = [fini](double x) { return fini ? ordered_json(x) : ordered_json(nullptr); };
  ordered_json j;
  j["coupling"] = actif ? NomCouplage(e.Branchement) : "off";
  j["balanced"] = g.Equilibre;
  j["unbounded"] = g.Illimite;
  ordered_json phases = ordered_json::array();
  for (std::size_t k = 0; k < 3; ++k) phases.push_back(phase(e.Charge(static_cast<int>(k)), g, k));
  j["phases"] = phases;
  j["IN"] = phaseur(g.IN, fini);
  j["VNN"] = phaseur(g.VNN, fini);
  j["P"] = valeur(g.PTotal);
  j["Q"] = valeur(g.QTotal);
  j["S"] = valeur(g.STotal);
  // Phase 0 stands for all three, which holds only when they are balanced; otherwise
  // PuissanceEquilibree is not called.
  j["Pbalanced"] = fini && g.Equilibre
                       ? ordered_json(PuissanceEquilibree(std::abs(g.U[0]), std::abs(g.I[0]), g.PhiDegres[0]))
                       : ordered_json(nullptr);
  return j;
}
