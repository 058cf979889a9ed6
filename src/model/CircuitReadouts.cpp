#include "model/CircuitReadouts.h"

#include <cmath>

#include "model/Rounding.h"
#include "texts/Textes.h"

namespace {

using Ligne = std::string (*)(const catalogue::ValeursValeur&);

// Kept out of line: inlined, it would stand twelve times in the page's module.
[[gnu::noinline]] std::string ligne(Ligne phrase, double x, std::string_view sep) { return phrase({.valeur = NombreCircuit(x, sep)}); }

}  // namespace

std::string NombreCircuit(double x, std::string_view separateur) {
  if (x == 0 || !std::isfinite(x)) return "0";
  const int n = std::min(static_cast<int>(std::floor(std::log10(std::fabs(x)))) - 3, -1);
  return ReelEnTexte(ArrondiDecimal(x, n), separateur);
}

std::string NatureCircuit(const EtatCircuit& c, const GrandeursCircuit& g) {
  using namespace catalogue::circuit;
  if (std::fabs(g.PhiDegres) < 0.5) return std::string(c.AvecL && c.AvecC ? Resonance() : Resistif());
  return std::string(g.PhiDegres > 0 ? Inductif() : Capacitif());
}

std::vector<std::string> LecturesCircuit(const EtatCircuit& c, const GrandeursCircuit& g, std::string_view sep) {
  using namespace catalogue::circuit;
  std::vector<std::string> l;
  if (c.AvecL) l.push_back(ligne(XL, g.XL, sep));
  if (c.AvecC) l.push_back(ligne(XC, g.XC, sep));
  l.push_back(g.ZInfinie ? std::string(ZInfinie()) : ligne(Z, g.Z, sep));
  l.push_back(Phi({.valeur = ReelEnTexte(ArrondiDecimal(g.PhiDegres, -1), sep)}));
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
      if (c.AvecL) l.push_back(ligne(UL, g.UL, sep));
      if (c.AvecC) l.push_back(ligne(UC, g.UC, sep));
    }
  }
  if (g.F0) l.push_back(ligne(F0, *g.F0, sep));
  if (g.Q) l.push_back(ligne(Q, *g.Q, sep));
  l.push_back(NatureCircuit(c, g));
  return l;
}

std::string TexteFacteur(double k) {
  if (k == 1) return {};
  return k > 1 ? catalogue::circuit::FacteurDivise({.facteur = ReelEnTexte(k)})
               : catalogue::circuit::FacteurMultiplie({.facteur = ReelEnTexte(1 / k)});
}
