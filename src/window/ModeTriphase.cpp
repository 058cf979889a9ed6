#include "window/ModeTriphase.h"

#include <cmath>

#include "model/CircuitReadouts.h"
#include "model/Readouts.h"
#include "model/TriphaseReadouts.h"
#include "panels/PhaseursTriphase.h"
#include "texts/Textes.h"


// As the circuit's: PhaseI = PhaseV − φ × 314 / 180, so that Dephasage is φ1 in the window's degrees.
std::optional<double> ModeTriphase::PhaseIImposee(const EtatSignal& etat) const {
  const GrandeursTriphase g = Grandeurs(etat);
  if (g.Illimite) return etat.PhaseV;
  return etat.PhaseV - DephasageLigne1(triphase_, etat.Pulsation) * 314 / 180;
}

// v and i are v1 and i1 at the scales of the mode's curves; the single-phase pictures beneath
// the mode's own are never seen, so their projections are not drawn.
DessinMode ModeTriphase::Dessin(const EtatSignal& etat, bool courantCoche) const {
  const GrandeursTriphase g = Grandeurs(etat);
  const EchellesTriphase e = CalculerEchellesTriphase(g, etat.Amplitude);
  DessinMode d;
  d.diagramme = DiagrammeDuSignal(etat, courantCoche && !g.Illimite);
  d.diagramme.projections = false;
  d.hauteurCourant = g.Illimite ? 0 : static_cast<Etendu>(-std::abs(g.I[0]) * 1000 / e.KI);
  d.facteurCourant = e.KI;
  d.nomsDegages = true;
  d.propre = PreparerDiagrammeTriphase(etat, g, triphase_.Composees, courantCoche);
  d.courbes = EntreesCourbesTriphase{.triphase = triphase_,
                                     .amplitude = etat.Amplitude,
                                     .phaseV = etat.PhaseV,
                                     .pulsation = etat.Pulsation,
                                     .choix = {triphase_.Composees, courantCoche && !g.Illimite, false}};
  return d;
}

// Phase 1's: U = V, I = I1 in mA, φ = φ1.
Puissances ModeTriphase::PuissancesAffichees(const EtatSignal& etat) const {
  const GrandeursTriphase g = Grandeurs(etat);
  GrandeursCircuit c;
  c.CourtCircuit = g.Illimite;
  c.I = g.Illimite ? 0 : std::abs(g.I[0]) * 1000;
  c.PhiDegres = g.Illimite ? 0 : DephasageLigne1(triphase_, etat.Pulsation);
  c.K = CalculerEchellesTriphase(g, etat.Amplitude).KI;
  return CalculerPuissances(etat, c);
}

std::string ModeTriphase::TexteI(const EtatSignal& etat, std::string_view separateur) const {
  const GrandeursTriphase g = Grandeurs(etat);
  if (g.Illimite) return std::string(catalogue::triphase::CourtCircuit());
  return ExpressionICircuit(etat, std::abs(g.I[0]) * 1000, separateur);
}

std::string ModeTriphase::TexteEcart(EtatSignal& etat, std::string_view separateur) const {
  std::string texte = TexteDephasageCircuit(etat, separateur);
  if (!CourantFini(etat)) return std::string(catalogue::lectures::DephasageIndetermine());
  return texte;
}

void ModeTriphase::CompleterVue(VuePanneaux& vue, const EtatSignal& etat) const {
  const GrandeursTriphase g = Grandeurs(etat);
  vue.circuit = true;
  vue.courantCircuit = g.Illimite ? 0 : std::abs(g.I[0]) * 1000;
  vue.phiCircuit = g.Illimite ? 0 : DephasageLigne1(triphase_, etat.Pulsation);
  vue.facteurCircuit = CalculerEchellesTriphase(g, etat.Amplitude).KI;
  vue.courtCircuit = g.Illimite;
}

std::string ModeTriphase::SuiteDescriptionDiagramme(const EtatSignal& etat, std::string_view separateur) const {
  return " " + DescriptionTriphase(triphase_, Grandeurs(etat), separateur);
}

std::string_view ModeTriphase::BulleOpposition() const { return catalogue::triphase::BulleCas(); }
std::string_view ModeTriphase::BullePhaseI() const { return catalogue::triphase::BullePhaseI(); }
CommandeCas ModeTriphase::CommandeEnPhase() const { return {false, std::string(catalogue::triphase::BulleCas())}; }

// The loads set every phase shift: no special case applies.
EffetCas ModeTriphase::Cas(CasParticulier, int) const {
  EffetCas effet;
  effet.possible = false;
  return effet;
}
