#include "window/ModeTriphase.h"

#include <cmath>
#include <numbers>

#include "model/CircuitReadouts.h"
#include "model/Readouts.h"
#include "model/Rounding.h"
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
  d.diagramme.recouvert = true;
  d.hauteurCourant = g.Illimite ? 0 : static_cast<Etendu>(-std::abs(g.I[0]) * 1000 / e.KI);
  // The oscillogram's own legends, which the mode's replace, keep the original's (no factor).
  d.nomsDegages = true;
  d.facteurEchelle = triphase_.Composees ? e.KU : e.KV;
  d.propre = PreparerDiagrammeTriphase(etat, g, triphase_.Composees, courantCoche);
  d.courbes = EntreesCourbesTriphase{.triphase = triphase_,
                                     .amplitude = etat.Amplitude,
                                     .phaseV = etat.PhaseV,
                                     .pulsation = etat.Pulsation,
                                     .choix = {triphase_.Composees, courantCoche && !g.Illimite, false}};
  return d;
}

// The loads' totals (U = V, I = I1 in mA as the window's i): P, Q and S = √(P² + Q²), k = P / S,
// and the mean of the drawn p1 + p2 + p3, which is P: a watt is 5 pixels at the original's
// scale, so its row is 250 − 5·P / KP (TablesTriphase.h).
Puissances ModeTriphase::PuissancesAffichees(const EtatSignal& etat) const {
  const GrandeursTriphase g = Grandeurs(etat);
  Puissances p;
  p.Totales = true;
  p.U = std::abs(etat.Amplitude);
  if (g.Illimite) {
    p.CosPhi = 0;
    p.Illimitees = true;
    return p;
  }
  p.I = std::abs(g.I[0]) * 1000;
  p.P = g.PTotal, p.Q = g.QTotal, p.S = g.STotal;
  // At 0 V no power flows: the ratio is the loads' own, as for a single phase.
  const double phi = g.STotal > 0 ? std::atan2(g.QTotal, g.PTotal) : std::arg(g.Z[0]);
  p.PhiDegres = phi * 180 / std::numbers::pi;
  p.CosPhi = g.STotal > 0 ? g.PTotal / g.STotal : std::cos(phi);
  p.SinPhi = g.STotal > 0 ? g.QTotal / g.STotal : std::sin(phi);
  p.FacteurP = CalculerEchellesTriphase(g, etat.Amplitude).KP;
  p.LigneMoyenne = ArrondiEntier(static_cast<Etendu>(250 - 5 * g.PTotal / p.FacteurP));
  return p;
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
