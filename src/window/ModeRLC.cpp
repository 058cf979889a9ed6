#include "window/ModeRLC.h"

#include <cmath>

#include "model/CircuitReadouts.h"
#include "model/NumberText.h"
#include "model/Readouts.h"
#include "texts/Textes.h"


// PhaseI = PhaseV − φ × 314 / 180, so that Dephasage is φ in the window's own degrees.
std::optional<double> ModeRLC::PhaseIImposee(const EtatSignal& etat) const {
  return etat.PhaseV - Grandeurs(etat).PhiDegres * 314 / 180;
}

// The current's curve is I / k pixels high (none in a short circuit).
DessinMode ModeRLC::Dessin(const EtatSignal& etat, bool courantCoche) const {
  const GrandeursCircuit g = Grandeurs(etat);
  const DessinCircuit d = PreparerDiagramme(etat, circuit_, g, courantCoche);
  return {.diagramme = d.diagramme,
          .propre = d.chaine,
          .hauteurCourant = g.CourtCircuit ? 0 : static_cast<Etendu>(-g.I / g.K),
          .facteurCourant = g.K,
          .facteurPuissance = g.CourtCircuit ? 1 : g.KP,
          .rapportPuissance = g.CourtCircuit ? 1 : g.K / g.KP,
          .nomsDegages = true,
          .courbes = {}};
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
  std::string texte(circuit_.Branchement == Montage::Serie       ? catalogue::descriptions::CircuitSerie()
                    : circuit_.Branchement == Montage::Parallele ? catalogue::descriptions::CircuitParallele()
                                                                 : catalogue::descriptions::CircuitCompensation());
  const char* avant = " : ";
  for (const std::string& l : LecturesCircuit(circuit_, Grandeurs(etat), separateur)) {
    texte += avant + l;
    avant = ", ";
  }
  return texte + ".";
}

std::string_view ModeRLC::BulleOpposition() const { return catalogue::circuit::BulleOpposition(); }
std::string_view ModeRLC::BullePhaseI() const { return catalogue::circuit::BullePhaseI(); }

namespace {

// The pulsation of the slider nearest to the one where v and i are in phase (the resonance
// ω₀ = 1 / √(LC) with an ideal coil), with L and C.
int pulsationDeResonance(const EtatCircuit& c) { return static_cast<int>(std::lround(*PulsationEnPhase(c))); }

}  // namespace

// The components stay as the student chose them: v and i come in phase at the resonance, which
// needs R, L and C (without R the resonance is a short circuit or an open one) and a resonance
// the pulsation's slider reaches; with R alone they are in phase at every pulsation. Otherwise
// the hint says why no pulsation puts them in phase.
CommandeCas ModeRLC::CommandeEnPhase() const {
  using namespace catalogue::circuit;
  const EtatCircuit& c = circuit_;
  const auto refus = [](std::string bulle) { return CommandeCas{false, std::move(bulle)}; };
  if (c.AvecL && c.AvecC) {
    if (!c.AvecR)
      return refus(std::string(c.Branchement == Montage::Serie ? EnPhaseLCSerie() : EnPhaseLCParallele()));
    if (!PulsationEnPhase(c)) return refus(std::string(EnPhaseBobineParallele()));
    const int w = pulsationDeResonance(c);
    if (w < PlagePulsation.Min || w > PlagePulsation.Max)
      return refus(EnPhaseHorsPlage({.pulsation = EntierEnTexte(w),
                                     .min = EntierEnTexte(PlagePulsation.Min),
                                     .max = EntierEnTexte(PlagePulsation.Max)}));
    return {true, EnPhaseAccord({.pulsation = EntierEnTexte(w)})};
  }
  if (c.AvecL) return refus(std::string(c.AvecR ? EnPhaseRL() : EnPhaseL()));
  if (c.AvecC) return refus(std::string(c.AvecR ? EnPhaseRC() : EnPhaseC()));
  return {};
}

// The special cases with components: in phase at resonance (or with R alone, as it is), a quarter
// period ahead with L alone, behind with C alone; no passive circuit puts v and i in opposition.
// The cursor goes to 0 and i is shown, as without them.
EffetCas ModeRLC::Cas(CasParticulier cas, int) const {
  EffetCas effet;
  if (cas == CasParticulier::EnOpposition) {
    effet.possible = false;
    return effet;
  }
  EtatCircuit c = circuit_;
  if (cas == CasParticulier::EnPhase) {
    effet.possible = CommandeEnPhase().active;
    if (effet.possible && c.AvecL && c.AvecC) effet.pulsation = pulsationDeResonance(c);
    return effet;
  }
  c.AvecR = false;
  c.AvecL = cas == CasParticulier::QuadratureAV;
  c.AvecC = cas == CasParticulier::QuadratureAR;
  effet.circuit = c;
  return effet;
}
