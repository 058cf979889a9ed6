/*
 * Turns a circuit's computed quantities into the panel's lines of text. LecturesCircuit pushes the
 * lines in display order and, for the compensation wiring, hands the middle of the list to
 * lecturesCompensation, which takes its figures from CalculerCompensation. Most numbers reach
 * NombreCircuit through ligne, while phases and power factors keep a fixed count of decimals. No
 * state is kept between calls.
 */
#include "model/CircuitReadouts.h"

#include <cmath>

#include "model/Compensation.h"
#include "model/Rounding.h"
#include "texts/Textes.h"

namespace {

using Ligne = std::string (*)(const catalogue::ValeursValeur&);

// Kept out of line: inlined, it would stand twelve times in the page's module.
[[gnu::noinline]] std::string ligne(Ligne phrase, double x, std::string_view sep) {
  return phrase({.valeur = NombreCircuit(x, sep)});
}

}  // namespace

std::string NombreCircuit(double x, std::string_view separateur) {
  if (x == 0 || !std::isfinite(x)) return "0";
  const double a = std::fabs(x);
  if (a < PresqueZero) return std::string(catalogue::nombres::PresqueZero());
  // Below a thousandth, fixed decimals would grow into a long run of zeros, so the engineering
  // form takes over.
  if (a < 1e-3) return ReelIngenieur(x, 4, separateur);
  // Four significant digits, at least tenths; a carry (999.96 → 1000.0) keeps the decimals of
  // the value, which is still four significant digits and one more.
  const int decimales = std::max(3 - static_cast<int>(std::floor(std::log10(a))), 1);
  return ReelMesure(x, decimales, separateur);
}

std::string NatureCircuit(const EtatCircuit& c, const GrandeursCircuit& g) {
  using namespace catalogue::circuit;
  // Tested before the 0.5° band, so a compensation at -0.3° already reads as over-compensated and
  // not as a resonance.
  if (c.Branchement == Montage::Compensation && !g.ZInfinie && g.PhiDegres < 0) return std::string(SurCompense());
  if (std::fabs(g.PhiDegres) < 0.5) return std::string(c.AvecL && c.AvecC ? Resonance() : Resistif());
  return std::string(g.PhiDegres > 0 ? Inductif() : Capacitif());
}

namespace {

// The load's and the whole's power factors, currents and powers, the capacitor for the target.
void lecturesCompensation(const EtatCircuit& c, const GrandeursCircuit& g, std::string_view sep,
                          std::vector<std::string>& l) {
  using namespace catalogue::circuit;
  const BilanCompensation b = CalculerCompensation(c, g);
  const auto facteur = [&](double x) { return ReelAvecDecimales(x, 3, sep); };
  if (b.Charge) {
    l.push_back(CosPhi1({.valeur = facteur(b.CosPhi1)}));
    l.push_back(ligne(I1, b.I1, sep));
  }
  // With an infinite impedance CosPhi2 is only a placeholder 0, so its line is left out.
  if (!g.ZInfinie) l.push_back(CosPhi2({.valeur = facteur(b.CosPhi2)}));
  l.push_back(ligne(ILigne, b.I, sep));
  if (c.AvecC) l.push_back(ligne(ICAmperes, b.IC, sep));
  l.push_back(ligne(P, b.P, sep));
  if (b.Charge) l.push_back(ligne(Q1, b.Q1, sep));
  if (c.AvecC) l.push_back(ligne(QC, b.QC, sep));
  l.push_back(ligne(QTotale, b.Q, sep));
  if (b.Charge) l.push_back(ligne(S1, b.S1, sep));
  l.push_back(ligne(S, b.S, sep));
  if (b.Charge) {
    const std::string cible = ReelAvecDecimales(c.FacteurCible, 2, sep);
    // CNecessaire is in farads and the line in microfarads: 4.7e-5 F is passed on as 47.
    l.push_back(b.CNecessaire ? CNecessaire({.cible = cible, .valeur = NombreCircuit(*b.CNecessaire * 1e6, sep)})
                              : CInutile({.cible = cible}));
  }
}

}  // namespace

std::vector<std::string> LecturesCircuit(const EtatCircuit& c, const GrandeursCircuit& g, std::string_view sep) {
  using namespace catalogue::circuit;
  std::vector<std::string> l;
  if (c.AvecL) l.push_back(ligne(XL, g.XL, sep));
  if (c.AvecC) l.push_back(ligne(XC, g.XC, sep));
  l.push_back(g.ZInfinie ? std::string(ZInfinie()) : ligne(Z, g.Z, sep));
  // A short circuit has no defined phase, so a fixed phrase stands in for the number.
  l.push_back(g.CourtCircuit ? std::string(PhiIndetermine()) : Phi({.valeur = ReelAvecDecimales(g.PhiDegres, 1, sep)}));
  if (c.Branchement == Montage::Compensation) {
    // This wiring returns early: its own lines replace the current, component, f₀ and quality
    // factor lines below.
    lecturesCompensation(c, g, sep, l);
    l.push_back(NatureCircuit(c, g));
    return l;
  }
  // Only the current and component lines give way to the short-circuit phrase; f₀, the quality
  // factor and the nature still follow.
  if (g.CourtCircuit) {
    l.push_back(std::string(CourtCircuit()));
  } else {
    l.push_back(ligne(I, g.I, sep));
    if (c.Branchement == Montage::Parallele) {
      if (c.AvecR) l.push_back(ligne(IR, g.IR, sep));
      if (c.AvecL) l.push_back(ligne(IL, g.IL, sep));
      if (c.AvecC) l.push_back(ligne(IC, g.IC, sep));
    } else {
      if (c.AvecR) l.push_back(ligne(UR, g.UR, sep));
      // The coil's resistance has no checkbox test here; a value above zero is what brings its
      // line in.
      if (c.RBobineEnCircuit() > 0) l.push_back(ligne(Ur, g.Ur, sep));
      if (c.AvecL) l.push_back(ligne(UL, g.UL, sep));
      if (c.AvecC) l.push_back(ligne(UC, g.UC, sep));
    }
  }
  if (g.F0) l.push_back(ligne(F0, *g.F0, sep));
  if (g.Q) l.push_back(ligne(Q, *g.Q, sep));
  l.push_back(NatureCircuit(c, g));
  return l;
}

namespace {

// A factor of the 1–2–5 sequence has one or two significant digits: "5", "2.5" hardly, "5E9".
std::string texteDuFacteur(double k, std::string_view sep) {
  return k < 1e6 ? ReelEnTexte(k, sep) : ReelIngenieur(k, 3, sep, true);
}

}  // namespace

std::string TexteFacteur(double k, std::string_view sep) {
  // Written as !(k > 0) so that NaN is caught along with zero and negatives.
  if (k == 1 || !(k > 0) || !std::isfinite(k)) return {};
  // A factor below 1 is shown by its inverse: 0.5 becomes 1 / 0.5 = 2, read as a multiplication.
  return k > 1 ? catalogue::circuit::FacteurDivise({.facteur = texteDuFacteur(k, sep)})
               : catalogue::circuit::FacteurMultiplie({.facteur = texteDuFacteur(1 / k, sep)});
}
