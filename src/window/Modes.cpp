// The window in its mode (Mode.h): changing the circuit, which chooses the mode, and what the
// window does with the mode's answers.

#include <utility>

#include "model/Rounding.h"
#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

namespace {

double borner(double x, const PlageComposant& p) { return x < p.Min ? p.Min : x > p.Max ? p.Max : x; }

}  // namespace

const Mode& TForm1::ModeActuel() const { return modes_[mode_]; }

EtatCircuit TForm1::Circuit() const {
  EtatCircuit c = circuit_;
  c.Actif = mode_ == ModeFenetre::Circuit;
  return c;
}

// Turning the circuit on or off is selecting its mode or the original's.
void TForm1::ChangerCircuit(EtatCircuit nouveau) {
  Selectionner(nouveau.Actif ? ModeFenetre::Circuit : ModeFenetre::Original, std::move(nouveau));
}

void TForm1::Selectionner(ModeFenetre mode, EtatCircuit nouveau) {
  nouveau.Actif = false;
  if (!nouveau.AvecR && !nouveau.AvecL && !nouveau.AvecC) nouveau.AvecR = true;
  nouveau.R = borner(nouveau.R, PlageResistance);
  nouveau.L = borner(nouveau.L, PlageInductance);
  nouveau.C = borner(nouveau.C, PlageCapacite);
  nouveau.RBobine = borner(nouveau.RBobine, PlageResistanceBobine);
  nouveau.FacteurCible = std::clamp(nouveau.FacteurCible, PlageFacteurCible.Min, PlageFacteurCible.Max);
  if (nouveau == circuit_ && mode == mode_) return;
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ChangerCircuit");
  const bool phaseIReglable = ModeActuel().PhaseIReglable();
  circuit_ = std::move(nouveau);
  PasserAuMode(mode, phaseIReglable);
}

void TForm1::PasserAuMode(ModeFenetre mode, bool phaseIReglableAvant) {
  mode_ = mode;
  // Back in a mode that leaves the phase of i to its slider, which showed the nearest position
  // all along, the phase of i is the slider's.
  if (!phaseIReglableAvant && ModeActuel().PhaseIReglable()) Etat.PhaseI = ScrollBar3.Position();
  MontrerCommandesMode();
  RedessinComplet();
  Edit3_I.SetText(TexteI());
  Edit2_Dephasage.SetText(TexteEcart());
  if (VueCircuit) VueCircuit();
}

void TForm1::SuivreMode() {
  const std::optional<double> phaseI = ModeActuel().PhaseIImposee(Etat);
  if (!phaseI) return;
  Etat.PhaseI = *phaseI;
  ScrollBar3.MontrerPosition(ArrondiEntier(Etat.PhaseI));
}

void TForm1::MontrerCommandesMode() {
  const Mode& mode = ModeActuel();
  ScrollBar3.SetEnabled(mode.PhaseIReglable());
  // Disabled, the slider says who sets the phase of i instead of inviting a move. Its own hint is
  // the layout's, in the catalogue's language of the moment.
  const std::string bulleReglable(catalogue::Texte(catalogue::Id::bulles_ScrollBar3));
  ScrollBar3.SetHint(mode.BullePhaseI().empty() ? bulleReglable : std::string(mode.BullePhaseI()));
  ButtonEnOppo.SetEnabled(mode.BulleOpposition().empty());
  ButtonEnOppo.SetHint(std::string(mode.BulleOpposition()));
  const CommandeCas enPhase = mode.CommandeEnPhase();
  ButtonEnPhase.SetEnabled(enPhase.active);
  ButtonEnPhase.SetHint(enPhase.bulle);
}

std::string TForm1::TexteI() { return ModeActuel().TexteI(Etat, separateur_); }

std::string TForm1::TexteEcart() { return ModeActuel().TexteEcart(Etat, separateur_); }

// The final redraw leaves the panels without the overlay that moving the cursor to 0 drew.
void TForm1::AppliquerCas(CasParticulier cas) {
  const EffetCas effet = ModeActuel().Cas(cas, ScrollBar3.Position());
  if (!effet.possible) return;
  if (effet.remettreMarqueurs) RemettreMarqueurs();
  ScrollBar4.SetPosition(0);
  CheckBoxCourant.SetChecked(true);
  if (effet.phaseV) ScrollBar2.SetPosition(*effet.phaseV);
  if (effet.pulsation) ScrollBar8.SetPosition(*effet.pulsation);
  if (effet.circuit) Selectionner(mode_, *effet.circuit);  // new components, in the same mode
  RedessinComplet();
}
