#include "window/ModeOriginal.h"

#include "model/Readouts.h"
#include "window/PhaseTargets.h"

DessinMode ModeOriginal::Dessin(const EtatSignal& etat, bool courantCoche) const {
  return {.diagramme = DiagrammeDuSignal(etat, courantCoche),
          .propre = {},
          .hauteurCourant = EnEtendu(static_cast<Etendu>(etat.Amplitude) / 3),
          .facteurCourant = 1,
          .courbes = {}};
}

Puissances ModeOriginal::PuissancesAffichees(const EtatSignal& etat) const { return CalculerPuissances(etat); }

std::string ModeOriginal::TexteI(const EtatSignal& etat, std::string_view separateur) const {
  return ExpressionI(etat, separateur);
}

std::string ModeOriginal::TexteEcart(EtatSignal& etat, std::string_view separateur) const {
  return TexteDephasage(etat, separateur);
}

// Each button puts the phase of v where it stands to the phase of i's slider, and, like every
// button, the phase measure's markers back on the crossings.
EffetCas ModeOriginal::Cas(CasParticulier cas, int phaseI) const {
  int (*cible)(int) = CibleEnPhase;
  switch (cas) {
    case CasParticulier::EnPhase: cible = CibleEnPhase; break;
    case CasParticulier::QuadratureAV: cible = CibleQuadratureAV; break;
    case CasParticulier::QuadratureAR: cible = CibleQuadratureAR; break;
    case CasParticulier::EnOpposition: cible = CibleEnOppo; break;
  }
  return {.possible = true, .remettreMarqueurs = true, .phaseV = cible(phaseI), .pulsation = {}, .circuit = {}};
}
