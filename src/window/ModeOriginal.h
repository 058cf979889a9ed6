/*
 * Keeps no field of its own: the drawing, powers and texts are computed from the signal state
 * passed at each call, while the inline answers are constants that leave the controls enabled.
 */
#pragma once
// The original window's mode: the phase of i is its slider's, the current |Amplitude| / 3, the
// diagram at one pixel per volt and per milliampere.

#include "window/Mode.h"

class ModeOriginal final : public Mode {
public:
  std::optional<double> PhaseIImposee(const EtatSignal&) const override { return std::nullopt; }
  DessinMode Dessin(const EtatSignal& etat, bool courantCoche) const override;
  // The current is the amplitude divided by the constant 3, so there is no short-circuit case to
  // exclude.
  bool CourantFini(const EtatSignal&) const override { return true; }
  Puissances PuissancesAffichees(const EtatSignal& etat) const override;
  std::string TexteI(const EtatSignal& etat, std::string_view separateur) const override;
  std::string TexteEcart(EtatSignal& etat, std::string_view separateur) const override;
  bool ISuitPhaseV() const override { return false; }
  bool EcartSuitPulsation() const override { return false; }
  void CompleterVue(VuePanneaux&, const EtatSignal&) const override {}
  std::string SuiteDescriptionDiagramme(const EtatSignal&, std::string_view) const override { return {}; }
  bool PhaseIReglable() const override { return true; }
  std::string_view BulleOpposition() const override { return {}; }
  std::string_view BullePhaseI() const override { return {}; }
  // The default value is enabled with an empty hint.
  CommandeCas CommandeEnPhase() const override { return {}; }
  // Possible for each button: only the phase of v is set, computed from phaseI, and the pulsation
  // stays as it is.
  EffetCas Cas(CasParticulier cas, int phaseI) const override;
  bool VueApresRedessin() const override { return false; }
};
