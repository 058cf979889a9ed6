// The window in the mode "Triphasé" (ModeTriphase.h): changing its loads, its coupling, its
// display, and selecting or leaving it.

#include <algorithm>

#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

namespace {

double borner(double x, const PlageComposant& p) { return std::clamp(x, p.Min, p.Max); }

void bornerCharge(ChargePhase& c) {
  if (!c.AvecR && !c.AvecL && !c.AvecC) c.AvecR = true;
  c.R = borner(c.R, PlageResistance);
  c.L = borner(c.L, PlageInductance);
  c.C = borner(c.C, PlageCapacite);
}

}  // namespace

void TForm1::ChangerTriphase(EtatTriphase nouveau, bool actif) {
  for (ChargePhase& c : nouveau.Charges) bornerCharge(c);
  const ModeFenetre mode = actif ? ModeFenetre::Triphase : mode_ == ModeFenetre::Triphase ? ModeFenetre::Original : mode_;
  if (nouveau == triphase_ && mode == mode_) return;
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ChangerTriphase");
  const bool phaseIReglable = ModeActuel().PhaseIReglable();
  triphase_ = nouveau;
  PasserAuMode(mode, phaseIReglable);
}
