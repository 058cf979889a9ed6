#pragma once
// The circuit R, L, C's mode: the phase of i and the current follow from the components at
// ω = Pulsation, the diagram shares one scale with the components' chain drawn over it.

#include "model/GrandeursCircuit.h"
#include "window/Mode.h"

class ModeRLC final : public Mode {
public:
  explicit ModeRLC(const EtatCircuit& circuit) : circuit_(circuit) {}

  // The circuit's values at the state's pulsation and amplitude.
  GrandeursCircuit Grandeurs(const EtatSignal& etat) const {
    return CalculerCircuit(circuit_, etat.Pulsation, -etat.Amplitude);
  }

  std::optional<double> PhaseIImposee(const EtatSignal& etat) const override;
  DessinMode Dessin(const EtatSignal& etat, bool courantCoche) const override;
  bool CourantFini(const EtatSignal& etat) const override { return !Grandeurs(etat).CourtCircuit; }
  Puissances PuissancesAffichees(const EtatSignal& etat) const override;
  std::string TexteI(const EtatSignal& etat, std::string_view separateur) const override;
  std::string TexteEcart(EtatSignal& etat, std::string_view separateur) const override;
  bool ISuitPhaseV() const override { return true; }       // the phase of i follows v's
  bool EcartSuitPulsation() const override { return true; }  // φ depends on ω
  void CompleterVue(VuePanneaux& vue, const EtatSignal& etat) const override;
  std::string SuiteDescriptionDiagramme(const EtatSignal& etat, std::string_view separateur) const override;
  bool PhaseIReglable() const override { return false; }
  std::string_view BulleOpposition() const override;
  std::string_view BullePhaseI() const override;
  CommandeCas CommandeEnPhase() const override;
  EffetCas Cas(CasParticulier cas, int phaseI) const override;
  bool VueApresRedessin() const override { return true; }  // its readouts follow ω and the amplitude

private:
  const EtatCircuit& circuit_;
};
