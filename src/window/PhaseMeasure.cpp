// The markers of the option "Mesure du déphasage": where they stand and moving them by hand; the
// redraw draws them on the oscillogram after the curves.

#include <algorithm>

#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

CleCroisements TForm1::CleActuelle() const {
  return {Etat.PhaseV, Etat.PhaseI, Etat.Pulsation, CourantMontre()};
}

std::optional<int> TForm1::MarqueurALaMain(Courbe courbe) const {
  return marqueurs_.Colonne(courbe, CleActuelle());
}

MesureDephasage TForm1::Mesure() const {
  const bool courant = CourantMontre();
  const MesureDephasage automatique = MesureAutomatique(Etat, courant);
  const auto v = MarqueurALaMain(Courbe::V), i = MarqueurALaMain(Courbe::I);
  if (!v && !i) return automatique;
  return Mesurer(Etat, v.value_or(automatique.colonneV), courant ? (i ? i : automatique.colonneI) : std::nullopt);
}

bool TForm1::MarqueurAffiche(Courbe courbe) const {
  if (!options_.Mesure || FigureXY() || !CourbesTracees()) return false;  // XY has no time axis
  return courbe == Courbe::V || CourantMontre();
}

int TForm1::ColonneMarqueur(Courbe courbe) const {
  const MesureDephasage m = Mesure();
  return courbe == Courbe::V ? m.colonneV : m.colonneI.value_or(m.colonneV);
}

// The panels are drawn again as they were: the overlay that the time slider drew stays.
void TForm1::PoserMarqueur(Courbe courbe, int colonne) {
  marqueurs_.Placer(courbe, colonne, CleActuelle());
  const bool curseur = CurseurTrace();
  RedessinComplet();
  if (curseur) TraceCurseurTemps();
}

void TForm1::DeplacerMarqueur(Courbe courbe, int colonne) {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "DeplacerMarqueur");
  colonne = std::clamp(colonne, PremiereColonneMesure, DerniereColonneMesure);
  if (MarqueurAffiche(courbe) && colonne != ColonneMarqueur(courbe)) PoserMarqueur(courbe, colonne);
}

void TForm1::PlacerMarqueur(Courbe courbe, int colonne) {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "PlacerMarqueur");
  colonne = std::clamp(colonne, PremiereColonneMesure, DerniereColonneMesure);
  if (MarqueurAffiche(courbe)) {
    if (colonne != ColonneMarqueur(courbe) || !MarqueurALaMain(courbe)) PoserMarqueur(courbe, colonne);
    return;
  }
  marqueurs_.Placer(courbe, colonne, CleActuelle());
}

void TForm1::LacherMarqueur(Courbe courbe, int colonne) {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "LacherMarqueur");
  if (!MarqueurAffiche(courbe)) return;
  const int aimantee = ColonneAimantee(Etat, courbe, colonne);
  if (aimantee != ColonneMarqueur(courbe)) PoserMarqueur(courbe, aimantee);
}

// Before a drawing of the markers reads where they stand: hand positions placed against other
// crossings are dropped here, at the redraw that follows the change, so that they do not come
// back if the setting does.
void TForm1::NoterMesureTracee() {
  marqueurs_.OublierSiAutres(CleActuelle());
}

// Once a drawing is over, not between its erase and its markers: a handle hidden in between would
// lose the drag it is in.
void TForm1::SignalerMesure() {
  if (VueMesure) VueMesure();
}
