/*
 * Solves a three-phase load by phasors, for a star with or without neutral and for a delta.
 * CalculerTriphase sets the source voltages and impedances, then one coupling helper fills the
 * load voltages and currents in the shared result or sets Illimite. The powers come last, since
 * they need the current through each load.
 */
#include "model/Triphase.h"

#include <cmath>
#include <numbers>

namespace {

// Below this fraction of the largest term, a sum is taken as exactly zero: its terms differ by
// rounding only, and dividing by it would turn that rounding into a huge current.
constexpr double ZeroRelatif = 1e-12;

constexpr double TiersDeTour = 2 * std::numbers::pi / 3;

double degres(double radians) { return radians * (180 / std::numbers::pi); }

// arg z in degrees, exactly 0 or ±90 for a pure resistance or reactance.
double argument(Phaseur z) {
  if (z.imag() == 0) return z.real() < 0 ? 180 : 0;
  if (z.real() == 0) return z.imag() > 0 ? 90 : -90;
  return degres(std::arg(z));
}

bool nul(Phaseur z) { return z == Phaseur{}; }

void etoileNeutre(GrandeursTriphase& g) {
  for (int k = 0; k < 3; ++k) {
    if (nul(g.Z[k])) {
      g.Illimite = true;
      return;
    }
    g.UCharge[k] = g.V[k];
    g.I[k] = g.V[k] / g.Z[k];
  }
  g.IN = g.I[0] + g.I[1] + g.I[2];
}

// Millman's theorem, with a phase of zero impedance taken as the limit it is: the neutral point
// goes onto that phase's source, and that phase carries what the two others bring back.
void etoileSansNeutre(GrandeursTriphase& g) {
  int court = -1, courts = 0;
  for (int k = 0; k < 3; ++k)
    if (nul(g.Z[k])) court = k, ++courts;
  if (courts > 1) {
    g.Illimite = true;
    return;
  }
  if (courts == 1) {
    g.VNN = g.V[court];
  } else {
    Phaseur somme, sommeY;
    double echelle = 0;
    for (int k = 0; k < 3; ++k) {
      const Phaseur y = 1.0 / g.Z[k];
      somme += y * g.V[k];
      sommeY += y;
      echelle += std::abs(y);
    }
    // Reactances can cancel here without any being zero: 10j, 10j and −5j Ω have admittances
    // −0.1j, −0.1j and 0.2j, whose sum is 0 against a scale of 0.4.
    if (std::abs(sommeY) <= ZeroRelatif * echelle) {
      g.Illimite = true;
      return;
    }
    g.VNN = somme / sommeY;
  }
  Phaseur retour;
  for (int k = 0; k < 3; ++k) {
    g.UCharge[k] = g.V[k] - g.VNN;
    if (k == court) continue;
    g.I[k] = g.UCharge[k] / g.Z[k];
    retour += g.I[k];
  }
  // The shorted phase has no voltage to divide by zero ohms, so its current follows from the three
  // line currents summing to zero.
  if (court >= 0) g.I[court] = -retour;
}

void triangle(GrandeursTriphase& g) {
  for (int k = 0; k < 3; ++k) {
    if (nul(g.Z[k])) {
      g.Illimite = true;
      return;
    }
    g.UCharge[k] = g.U[k];
    g.J[k] = g.U[k] / g.Z[k];
  }
  // Each line current is its own branch less the one that ends on that line: for k = 0, J[0] −
  // J[2], the u12 and u31 branches.
  for (int k = 0; k < 3; ++k) g.I[k] = g.J[k] - g.J[(k + 2) % 3];
}

void puissances(GrandeursTriphase& g) {
  Phaseur total;
  for (int k = 0; k < 3; ++k) {
    // Conjugating the current makes inductive Q positive: 230 V across 23j Ω draws −10j A, giving
    // +2300 var.
    const Phaseur s = g.UCharge[k] * std::conj(g.J[k]);
    g.P[k] = s.real();
    g.Q[k] = s.imag();
    g.S[k] = std::abs(s);
    total += s;
  }
  g.PTotal = total.real();
  g.QTotal = total.imag();
  // The modulus of the sum, not the sum of S: opposite reactive powers in different phases cancel.
  g.STotal = std::abs(total);
}

}  // namespace

Phaseur ImpedanceSerie(const ChargePhase& c, double pulsation) {
  const double xl = c.AvecL ? c.L * pulsation : 0;
  const double xc = c.AvecC ? 1 / (c.C * pulsation) : 0;
  // At series resonance the difference becomes exactly 0, so that nul and argument can compare
  // with zero; without R the phase is then a short circuit.
  const double x = std::fabs(xl - xc) <= ZeroRelatif * (xl + xc) ? 0 : xl - xc;
  return {c.AvecR ? c.R : 0, x};
}

GrandeursTriphase CalculerTriphase(const EtatTriphase& etat, double tension, double phaseV, double pulsation) {
  GrandeursTriphase g;
  for (int k = 0; k < 3; ++k) {
    g.V[k] = std::polar(tension, phaseV - k * TiersDeTour);
    g.Z[k] = ImpedanceSerie(etat.Charge(k), pulsation);
    g.PhiDegres[k] = argument(g.Z[k]);
  }
  for (int k = 0; k < 3; ++k) g.U[k] = g.V[k] - g.V[(k + 1) % 3];
  g.Equilibre = g.Z[0] == g.Z[1] && g.Z[1] == g.Z[2];
  switch (etat.Branchement) {
    case Couplage::EtoileNeutre: etoileNeutre(g); break;
    case Couplage::Etoile: etoileSansNeutre(g); break;
    case Couplage::Triangle: triangle(g); break;
  }
  // A helper may stop after filling some phases, so the partial currents and load voltages are
  // cleared and the powers skipped.
  if (g.Illimite) {
    const TroisPhaseurs zero{};
    g.UCharge = g.I = g.J = zero;
    g.IN = g.VNN = {};
    return g;
  }
  // In a star each load carries its line current; puissances reads only J.
  if (etat.Branchement != Couplage::Triangle) g.J = g.I;
  puissances(g);
  return g;
}

double DephasageLigne1(const EtatTriphase& etat, double pulsation) {
  // The circuit is linear, so 1 V at phase 0 gives the same angle as any other voltage, and a
  // lagging current comes out positive.
  const GrandeursTriphase g = CalculerTriphase(etat, 1, 0, pulsation);
  if (g.Illimite || g.I[0] == Phaseur{}) return 0;
  return -std::arg(g.I[0]) * (180 / std::numbers::pi);
}

double PuissanceEquilibree(double tensionComposee, double courantLigne, double phiDegres) {
  return std::sqrt(3.0) * tensionComposee * courantLigne * std::cos(phiDegres * (std::numbers::pi / 180));
}

std::string_view NomCouplage(Couplage c) {
  switch (c) {
    case Couplage::EtoileNeutre: return "etoile-neutre";
    case Couplage::Etoile: return "etoile";
    case Couplage::Triangle: return "triangle";
  }
  return "";
}
