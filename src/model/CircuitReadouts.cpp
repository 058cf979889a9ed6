#include "model/CircuitReadouts.h"

#include <cmath>

#include "model/Rounding.h"

namespace {

std::string ligne(std::string_view nom, double x, std::string_view unite, std::string_view sep) {
  return std::string(nom) + " = " + NombreCircuit(x, sep) + std::string(unite);
}

}  // namespace

std::string NombreCircuit(double x, std::string_view separateur) {
  if (x == 0 || !std::isfinite(x)) return "0";
  const double a = std::fabs(x);
  if (a < PresqueZero) return "≈ 0";
  if (a < 1e-3) return ReelIngenieur(x, 4, separateur);
  // Four significant digits, at least tenths; a carry (999.96 → 1000.0) keeps the decimals of
  // the value, which is still four significant digits and one more.
  const int decimales = std::max(3 - static_cast<int>(std::floor(std::log10(a))), 1);
  return ReelMesure(x, decimales, separateur);
}

std::string NatureCircuit(const EtatCircuit& c, const GrandeursCircuit& g) {
  if (std::fabs(g.PhiDegres) < 0.5) return c.AvecL && c.AvecC ? "résonance" : "circuit résistif";
  return g.PhiDegres > 0 ? "circuit inductif" : "circuit capacitif";
}

std::vector<std::string> LecturesCircuit(const EtatCircuit& c, const GrandeursCircuit& g, std::string_view sep) {
  std::vector<std::string> l;
  if (c.AvecL) l.push_back(ligne("X_L", g.XL, " Ω", sep));
  if (c.AvecC) l.push_back(ligne("X_C", g.XC, " Ω", sep));
  l.push_back(g.ZInfinie ? "|Z| infinie (circuit bouchon)" : ligne("|Z|", g.Z, " Ω", sep));
  l.push_back("φ = " + ReelAvecDecimales(g.PhiDegres, 1, sep) + "°");
  if (g.CourtCircuit) {
    l.push_back("court-circuit : courant illimité");
  } else {
    l.push_back(ligne("I efficace", g.I, " mA", sep));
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
  if (g.Q) l.push_back(ligne("facteur de qualité Q", *g.Q, "", sep));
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
  if (k == 1 || !(k > 0) || !std::isfinite(k)) return {};
  return k > 1 ? " ÷ " + texteDuFacteur(k, sep) : " × " + texteDuFacteur(1 / k, sep);
}
