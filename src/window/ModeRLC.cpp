#include "window/ModeRLC.h"

#include <cmath>

#include "model/CircuitReadouts.h"
#include "model/Readouts.h"
#include "texts/Textes.h"

namespace {

constexpr const char* BulleOpposition =
    "Inaccessible avec le circuit R, L, C : des composants passifs gardent |φ| ≤ 90°.";

}  // namespace

// PhaseI = PhaseV − φ × 314 / 180, so that Dephasage is φ in the window's own degrees.
std::optional<double> ModeRLC::PhaseIImposee(const EtatSignal& etat) const {
  return etat.PhaseV - Grandeurs(etat).PhiDegres * 314 / 180;
}

// The current's curve is I / k pixels high (none in a short circuit).
DessinMode ModeRLC::Dessin(const EtatSignal& etat, bool courantCoche) const {
  const GrandeursCircuit g = Grandeurs(etat);
  const DiagrammeCircuit d = PreparerDiagramme(etat, circuit_, g, courantCoche);
  return {.diagramme = DiagrammeDuCircuit(d),
          .chaine = d,
          .hauteurCourant = g.CourtCircuit ? 0 : static_cast<Etendu>(-g.I / g.K),
          .facteurCourant = g.K,
          .facteurPuissance = g.CourtCircuit ? 1 : g.KP,
          .rapportPuissance = g.CourtCircuit ? 1 : g.K / g.KP};
}

Puissances ModeRLC::PuissancesAffichees(const EtatSignal& etat) const {
  return CalculerPuissances(etat, Grandeurs(etat));
}

// A short circuit's current has no finite value and its phase shift none at all: the readouts
// say so rather than write numbers.
std::string ModeRLC::TexteI(const EtatSignal& etat, std::string_view separateur) const {
  const GrandeursCircuit g = Grandeurs(etat);
  if (g.CourtCircuit) return std::string(catalogue::lectures::ICourtCircuit());
  return ExpressionICircuit(etat, g.I, separateur);
}

std::string ModeRLC::TexteEcart(EtatSignal& etat, std::string_view separateur) const {
  std::string texte = TexteDephasageCircuit(etat, separateur);  // and Dephasage, as always
  if (!CourantFini(etat)) return std::string(catalogue::lectures::DephasageIndetermine());
  return texte;
}

// The current is the circuit's.
void ModeRLC::CompleterVue(VuePanneaux& vue, const EtatSignal& etat) const {
  const GrandeursCircuit g = Grandeurs(etat);
  vue.circuit = true;
  vue.courantCircuit = g.I;
  vue.phiCircuit = g.PhiDegres;
  vue.facteurCircuit = g.K;
  vue.facteurPuissanceCircuit = g.KP;
  vue.courtCircuit = g.CourtCircuit;
}

// The phasor diagram's description ends with the circuit's readouts.
std::string ModeRLC::SuiteDescriptionDiagramme(const EtatSignal& etat, std::string_view separateur) const {
  std::string texte =
      std::string(" Circuit R, L, C ") + (circuit_.Branchement == Montage::Serie ? "en série" : "en parallèle");
  const char* avant = " : ";
  for (const std::string& l : LecturesCircuit(circuit_, Grandeurs(etat), separateur)) {
    texte += avant + l;
    avant = ", ";
  }
  return texte + ".";
}

std::string_view ModeRLC::BulleOpposition() const { return ::BulleOpposition; }

// The special cases with components: in phase at resonance (or with R alone), a quarter period
// ahead with L alone, behind with C alone; no passive circuit puts v and i in opposition. The
// cursor goes to 0 and i is shown, as without them.
EffetCas ModeRLC::Cas(CasParticulier cas, int) const {
  EffetCas effet;
  if (cas == CasParticulier::EnOpposition) {
    effet.possible = false;
    return effet;
  }
  EtatCircuit c = circuit_;
  if (cas == CasParticulier::EnPhase && c.AvecR && c.AvecL && c.AvecC) {
    effet.pulsation = static_cast<int>(std::lround(1 / std::sqrt(c.L * c.C)));
    return effet;
  }
  c.AvecR = cas == CasParticulier::EnPhase;
  c.AvecL = cas == CasParticulier::QuadratureAV;
  c.AvecC = cas == CasParticulier::QuadratureAR;
  effet.circuit = c;
  return effet;
}
