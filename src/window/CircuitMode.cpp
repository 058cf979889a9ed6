// The window with the circuit R, L, C on: the phase of i and the current follow from the
// components. Nothing here runs while the circuit is off.

#include <cmath>
#include <utility>

#include "model/Readouts.h"
#include "model/Rounding.h"
#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

namespace {

constexpr const char* BulleOpposition =
    "Inaccessible avec le circuit R, L, C : des composants passifs gardent |φ| ≤ 90°.";

double borner(double x, const PlageComposant& p) { return x < p.Min ? p.Min : x > p.Max ? p.Max : x; }

}  // namespace

void TForm1::ChangerCircuit(EtatCircuit nouveau) {
  if (!nouveau.AvecR && !nouveau.AvecL && !nouveau.AvecC) nouveau.AvecR = true;
  nouveau.R = borner(nouveau.R, PlageResistance);
  nouveau.L = borner(nouveau.L, PlageInductance);
  nouveau.C = borner(nouveau.C, PlageCapacite);
  if (nouveau == circuit_) return;
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ChangerCircuit");
  const bool etaitActif = circuit_.Actif;
  circuit_ = std::move(nouveau);
  // Off again, the phase of i is the slider's, which showed the nearest position all along.
  if (etaitActif && !circuit_.Actif) Etat.PhaseI = ScrollBar3.Position();
  MontrerCommandesCircuit();
  RedessinComplet();
  Edit3_I.SetText(TexteI());
  Edit2_Dephasage.SetText(TexteEcart());
  if (VueCircuit) VueCircuit();
}

// PhaseI = PhaseV − φ × 314 / 180, so that Dephasage is φ in the window's own degrees.
void TForm1::SuivreCircuit() {
  if (!circuit_.Actif) return;
  grandeurs_ = Grandeurs();
  Etat.PhaseI = Etat.PhaseV - grandeurs_.PhiDegres * 314 / 180;
  ScrollBar3.MontrerPosition(ArrondiEntier(Etat.PhaseI));
}

void TForm1::MontrerCommandesCircuit() {
  ScrollBar3.SetEnabled(!circuit_.Actif);
  ButtonEnOppo.SetEnabled(!circuit_.Actif);
  ButtonEnOppo.SetHint(circuit_.Actif ? BulleOpposition : "");
}

std::string TForm1::TexteI() {
  if (!circuit_.Actif) return ExpressionI(Etat, separateur_);
  return ExpressionICircuit(Etat, grandeurs_.I, separateur_);
}

std::string TForm1::TexteEcart() {
  return circuit_.Actif ? TexteDephasageCircuit(Etat, separateur_) : TexteDephasage(Etat, separateur_);
}

// The special cases with components: in phase at resonance (or with R alone), a quarter period
// ahead with L alone, behind with C alone. The cursor goes to 0 and i is shown, as without them.
void TForm1::CasParticulierCircuit(CasCircuit cas) {
  ScrollBar4.SetPosition(0);
  CheckBoxCourant.SetChecked(true);
  EtatCircuit c = circuit_;
  const bool rlc = c.AvecR && c.AvecL && c.AvecC;
  if (cas == CasCircuit::EnPhase && rlc) {
    ScrollBar8.SetPosition(static_cast<int>(std::lround(1 / std::sqrt(c.L * c.C))));
  } else {
    c.AvecR = cas == CasCircuit::EnPhase;
    c.AvecL = cas == CasCircuit::QuadratureAV;
    c.AvecC = cas == CasCircuit::QuadratureAR;
    ChangerCircuit(c);
  }
  RedessinComplet();
}

Puissances TForm1::PuissancesAffichees() const {
  return circuit_.Actif ? CalculerPuissances(Etat, Grandeurs()) : CalculerPuissances(Etat);
}

bool TForm1::CourantTrace() const { return CheckBoxCourant.Checked() && !(circuit_.Actif && grandeurs_.CourtCircuit); }
