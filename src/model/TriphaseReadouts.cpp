/*
 * Turns the computed three-phase phasors into catalogue phrases, either a list of readout lines or
 * one running text. Both builders take the coupling from `etat` and the values from `g`, so `g`
 * has to come from that same state or the wording and the figures disagree. Phasors are reduced to
 * their moduli, formatted with the caller's separator, then put into a phrase. Both stop early on
 * `Illimite`, because the currents and powers are then 0 and would read as real values.
 */
#include "model/TriphaseReadouts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/CircuitReadouts.h"
#include "texts/Textes.h"

namespace {

using Ligne = std::string (*)(const catalogue::ValeursPhaseValeur&);

std::string parPhase(Ligne phrase, std::string_view phase, double x, std::string_view sep) {
  return phrase({.phase = std::string(phase), .valeur = NombreCircuit(x, sep)});
}

}  // namespace

std::string_view NomPhase(int k) {
  // `k` must be 0, 1 or 2, as the index is not checked. The table is static, so the view returned
  // stays valid after the call.
  static constexpr std::array<std::string_view, 3> noms{"1", "2", "3"};
  return noms[static_cast<std::size_t>(k)];
}
std::string_view NomBranche(int k) {
  // Branch k runs from phase k + 1 to the next one and wraps round: k = 2 gives "31", matching u31
  // and j31.
  static constexpr std::array<std::string_view, 3> noms{"12", "23", "31"};
  return noms[static_cast<std::size_t>(k)];
}

std::string_view NomAfficheCouplage(Couplage c) {
  using namespace catalogue::triphase;
  switch (c) {
    case Couplage::EtoileNeutre: return EtoileNeutre();
    case Couplage::Etoile: return Etoile();
    case Couplage::Triangle: return Triangle();
  }
  // Reached only by a value outside the enumeration. With no default label, a compiler can warn
  // when a new coupling is left out of the switch.
  return {};
}

std::string_view TexteEquilibre(const GrandeursTriphase& g) {
  return g.Equilibre ? catalogue::triphase::Equilibre() : catalogue::triphase::Desequilibre();
}

// The neutral carries nothing when its current is below the readouts' "≈ 0" against the line's.
std::string DescriptionTriphase(const EtatTriphase& etat, const GrandeursTriphase& g, std::string_view sep) {
  using namespace catalogue::triphase;
  std::string texte = DescriptionDiagramme({.couplage = std::string(NomAfficheCouplage(etat.Branchement)),
                                            .equilibre = std::string(TexteEquilibre(g)),
                                            .tension = NombreCircuit(std::abs(g.V[0]), sep)});
  if (g.Illimite) return texte + " " + std::string(CourtCircuit());
  texte += " " + DescriptionCourants({.i1 = NombreCircuit(std::abs(g.I[0]), sep),
                                      .i2 = NombreCircuit(std::abs(g.I[1]), sep),
                                      .i3 = NombreCircuit(std::abs(g.I[2]), sep)});
  if (etat.Branchement == Couplage::EtoileNeutre) {
    const double in = std::abs(g.IN);
    // The sum i1 + i2 + i3 of a balanced load leaves a rounding residue instead of an exact 0. The
    // limit follows phase 1's current above 1 A and stays fixed below: at 5 A it is 5 ·
    // PresqueZero, at 0.2 A it is PresqueZero itself.
    texte += " " + (in < PresqueZero * std::max(1.0, std::abs(g.I[0])) ? std::string(DescriptionNeutreNul())
                                                                       : DescriptionNeutre({.valeur = NombreCircuit(in, sep)}));
  } else if (etat.Branchement == Couplage::Etoile) {
    texte += " " + DescriptionDecalage({.valeur = NombreCircuit(std::abs(g.VNN), sep)});
  }
  return texte;
}

std::vector<std::string> LecturesTriphase(const EtatTriphase& etat, const GrandeursTriphase& g, std::string_view sep) {
  using namespace catalogue::triphase;
  const bool triangle = etat.Branchement == Couplage::Triangle;
  std::vector<std::string> l;
  l.push_back(V({.valeur = NombreCircuit(std::abs(g.V[0]), sep)}));
  // The sources are symmetrical, so the first line voltage stands for the three, as v1 does above.
  l.push_back(U({.valeur = NombreCircuit(std::abs(g.U[0]), sep)}));
  if (g.Illimite) {
    l.push_back(std::string(CourtCircuit()));
    l.push_back(std::string(TexteEquilibre(g)));
    return l;
  }
  for (int k = 0; k < 3; ++k) {
    const std::size_t p = static_cast<std::size_t>(k);
    // In delta two numberings meet in one pass: for k = 1 the line current is named "2", while the
    // load's current, φ and powers are named "23".
    const std::string_view nom = triangle ? NomBranche(k) : NomPhase(k);
    l.push_back(parPhase(I, NomPhase(k), std::abs(g.I[p]), sep));
    if (triangle) l.push_back(J({.branche = std::string(nom), .valeur = NombreCircuit(std::abs(g.J[p]), sep)}));
    // Listed only without the neutral; in the other couplings the load's voltage is the source's
    // or the line's, already given above.
    if (etat.Branchement == Couplage::Etoile) l.push_back(parPhase(VCharge, nom, std::abs(g.UCharge[p]), sep));
    // Does not go through parPhase, which would apply NombreCircuit: the angle takes one fixed
    // decimal.
    l.push_back(Phi({.phase = std::string(nom), .valeur = ReelAvecDecimales(g.PhiDegres[p], 1, sep)}));
    l.push_back(parPhase(PPhase, nom, g.P[p], sep));
    l.push_back(parPhase(QPhase, nom, g.Q[p], sep));
    l.push_back(parPhase(SPhase, nom, g.S[p], sep));
  }
  if (etat.Branchement == Couplage::EtoileNeutre) l.push_back(IN({.valeur = NombreCircuit(std::abs(g.IN), sep)}));
  if (etat.Branchement == Couplage::Etoile) l.push_back(VNN({.valeur = NombreCircuit(std::abs(g.VNN), sep)}));
  l.push_back(PTotal({.valeur = NombreCircuit(g.PTotal, sep)}));
  l.push_back(QTotal({.valeur = NombreCircuit(g.QTotal, sep)}));
  l.push_back(STotal({.valeur = NombreCircuit(g.STotal, sep)}));
  // Tests the balance found from the impedances, not the toggle in `etat`, so three equal loads
  // entered separately get the line too. With 230 V and 100 Ω in star, U = 398.4 V and I = 2.3 A
  // give √3 · 398.4 · 2.3 ≈ 1587 W, the same as 3 · 230 · 2.3.
  if (g.Equilibre)
    l.push_back(PEquilibre({.valeur = NombreCircuit(
                                PuissanceEquilibree(std::abs(g.U[0]), std::abs(g.I[0]), g.PhiDegres[0]), sep)}));
  l.push_back(std::string(TexteEquilibre(g)));
  return l;
}
