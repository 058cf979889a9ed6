#include "model/CircuitReadouts.h"

#include <cmath>

#include "model/Rounding.h"
#include "texts/Textes.h"

std::string NombreCircuit(double x, std::string_view separateur) {
  if (x == 0 || !std::isfinite(x)) return "0";
  const int n = std::min(static_cast<int>(std::floor(std::log10(std::fabs(x)))) - 3, -1);
  return ReelEnTexte(ArrondiDecimal(x, n), separateur);
}

std::string NatureCircuit(const EtatCircuit& c, const GrandeursCircuit& g) {
  using namespace texte::circuit;
  if (std::fabs(g.PhiDegres) < 0.5) return std::string(c.AvecL && c.AvecC ? Resonance() : Resistif());
  return std::string(g.PhiDegres > 0 ? Inductif() : Capacitif());
}

std::vector<std::string> LecturesCircuit(const EtatCircuit& c, const GrandeursCircuit& g, std::string_view sep) {
  using namespace texte::circuit;
  const auto n = [sep](double x) { return NombreCircuit(x, sep); };
  std::vector<std::string> l;
  if (c.AvecL) l.push_back(XL({.valeur = n(g.XL)}));
  if (c.AvecC) l.push_back(XC({.valeur = n(g.XC)}));
  l.push_back(g.ZInfinie ? std::string(ZInfinie()) : Z({.valeur = n(g.Z)}));
  l.push_back(Phi({.valeur = ReelEnTexte(ArrondiDecimal(g.PhiDegres, -1), sep)}));
  if (g.CourtCircuit) {
    l.push_back(std::string(CourtCircuit()));
  } else {
    l.push_back(I({.valeur = n(g.I)}));
    if (c.Branchement == Montage::Parallele) {
      if (c.AvecR) l.push_back(IR({.valeur = n(g.IR)}));
      if (c.AvecL) l.push_back(IL({.valeur = n(g.IL)}));
      if (c.AvecC) l.push_back(IC({.valeur = n(g.IC)}));
    } else {
      if (c.AvecR) l.push_back(UR({.valeur = n(g.UR)}));
      if (c.AvecL) l.push_back(UL({.valeur = n(g.UL)}));
      if (c.AvecC) l.push_back(UC({.valeur = n(g.UC)}));
    }
  }
  if (g.F0) l.push_back(F0({.valeur = n(*g.F0)}));
  if (g.Q) l.push_back(Q({.valeur = n(*g.Q)}));
  l.push_back(NatureCircuit(c, g));
  return l;
}

std::string TexteFacteur(double k) {
  if (k == 1) return {};
  return k > 1 ? texte::circuit::FacteurDivise({.facteur = ReelEnTexte(k)})
               : texte::circuit::FacteurMultiplie({.facteur = ReelEnTexte(1 / k)});
}
