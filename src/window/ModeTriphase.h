#pragma once
// The mode "Triphasé": three sources 120° apart from the amplitude and phase-of-v sliders, a load
// per phase from the circuit's components (Triphase.h). The window's own signal follows phase 1:
// v is v1 and i is i1 (its phase and its curve's height the mode's), so the readouts of i and of
// the phase shift, the option "Puissances" and "Mesure du déphasage" speak of v1 against i1; the
// mode's own drawings (PhaseursTriphase.h, CourbesTriphase.h) replace both panels' pictures.

#include "model/TablesTriphase.h"
#include "model/Triphase.h"
#include "window/Mode.h"

class ModeTriphase final : public Mode {
public:
  explicit ModeTriphase(const EtatTriphase& triphase) : triphase_(triphase) {}

  GrandeursTriphase Grandeurs(const EtatSignal& etat) const {
    return CalculerTriphase(triphase_, -etat.Amplitude, etat.PhaseV / 100, etat.Pulsation);
  }
  const EtatTriphase& Triphase() const { return triphase_; }

  std::optional<double> PhaseIImposee(const EtatSignal& etat) const override;
  DessinMode Dessin(const EtatSignal& etat, bool courantCoche) const override;
  bool CourantFini(const EtatSignal& etat) const override { return !Grandeurs(etat).Illimite; }
  Puissances PuissancesAffichees(const EtatSignal& etat) const override;
  std::string TexteI(const EtatSignal& etat, std::string_view separateur) const override;
  std::string TexteEcart(EtatSignal& etat, std::string_view separateur) const override;
  bool ISuitPhaseV() const override { return true; }
  bool EcartSuitPulsation() const override { return true; }
  void CompleterVue(VuePanneaux& vue, const EtatSignal& etat) const override;
  std::string SuiteDescriptionDiagramme(const EtatSignal& etat, std::string_view separateur) const override;
  bool PhaseIReglable() const override { return false; }
  std::string_view BulleOpposition() const override;
  std::string_view BullePhaseI() const override;
  CommandeCas CommandeEnPhase() const override;
  EffetCas Cas(CasParticulier cas, int phaseI) const override;
  bool VueApresRedessin() const override { return true; }

private:
  const EtatTriphase& triphase_;
};
