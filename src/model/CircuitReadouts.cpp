/*
 * Turns a circuit's computed quantities into French text, one string per line. LecturesCircuit
 * picks the lines from the components present, the wiring and the cases without a finite value,
 * and closes with NatureCircuit's verdict. Most numbers pass through NombreCircuit; φ is rounded
 * to tenths instead.
 */
#include "model/CircuitReadouts.h"

#include <cmath>

#include "model/Rounding.h"

namespace {

std::string ligne(std::string_view nom, double x, std::string_view unite, std::string_view sep) {
  return std::string(nom) + " = " + NombreCircuit(x, sep) + std::string(unite);
}

}  // namespace

std::string NombreCircuit(double x, std::string_view separateur) {
  // Zero has no logarithm and a non-finite value no digits, so both read "0"; an infinite |Z|
  // therefore gets its own words in LecturesCircuit.
  if (x == 0 || !std::isfinite(x)) return "0";
  // The power of ten of the last digit kept: 0.0123456 has floor(log10) = -2, so n = -5 and gives
  // 0.01235. The cap at -1 keeps tenths for values from 1000 up.
  const int n = std::min(static_cast<int>(std::floor(std::log10(std::fabs(x)))) - 3, -1);
  return ReelEnTexte(ArrondiDecimal(x, n), separateur);
}

std::string NatureCircuit(const EtatCircuit& c, const GrandeursCircuit& g) {
  // The half-degree band is tested first, so the sign of φ decides only outside it.
  if (std::fabs(g.PhiDegres) < 0.5) return c.AvecL && c.AvecC ? "résonance" : "circuit résistif";
  return g.PhiDegres > 0 ? "circuit inductif" : "circuit capacitif";
}

std::vector<std::string> LecturesCircuit(const EtatCircuit& c, const GrandeursCircuit& g, std::string_view sep) {
  std::vector<std::string> l;
  if (c.AvecL) l.push_back(ligne("X_L", g.XL, " Ω", sep));
  if (c.AvecC) l.push_back(ligne("X_C", g.XC, " Ω", sep));
  l.push_back(g.ZInfinie ? "|Z| infinie (circuit bouchon)" : ligne("|Z|", g.Z, " Ω", sep));
  l.push_back("φ = " + ReelEnTexte(ArrondiDecimal(g.PhiDegres, -1), sep) + "°");
  // A short circuit has no finite current to print, so the component lines go too; f₀, Q and the
  // nature still follow.
  if (g.CourtCircuit) {
    l.push_back("court-circuit : courant illimité");
  } else {
    l.push_back(ligne("I efficace", g.I, " mA", sep));
    // Parallel branches share the voltage and differ by current; series components share the
    // current and differ by voltage.
    if (c.Branchement == Montage::Parallele) {
      if (c.AvecR) l.push_back(ligne("I_R", g.IR, " mA", sep));
      if (c.AvecL) l.push_back(ligne("I_L", g.IL, " mA", sep));
      if (c.AvecC) l.push_back(ligne("I_C", g.IC, " mA", sep));
    } else {
      if (c.AvecR) l.push_back(ligne("U_R", g.UR, " V", sep));
      if (c.AvecL) l.push_back(ligne("U_L", g.UL, " V", sep));
      if (c.AvecC) l.push_back(ligne("U_C", g.UC, " V", sep));
    }
  }
  if (g.F0) l.push_back(ligne("f₀", *g.F0, " Hz", sep));
  if (g.Q) l.push_back(ligne("Q", *g.Q, "", sep));
  l.push_back(NatureCircuit(c, g));
  return l;
}

std::string TexteFacteur(double k) {
  if (k == 1) return {};
  // Below 1 the inverse is shown, so the legend's number stays above 1: 0.25 gives " × 4". k must
  // not be zero.
  return k > 1 ? " ÷ " + ReelEnTexte(k) : " × " + ReelEnTexte(1 / k);
}
