/*
 * Builds the window and runs its start-up in the constructor, so actions and pictures only ever
 * meet a started window.
 */
#include "snapshot/HeadlessWindow.h"

#include "export/PanelPicture.h"
#include "actions/ApplyAction.h"

// `fenetre_` is built from the platform and the palette, so both must stay declared before it in
// the class.
FenetreSansAffichage::FenetreSansAffichage(const std::string& separateur)
    : fenetre_(plateforme_, palette_) {
  // The locale's separator is read before the window fills its readouts.
  fenetre_.SetSeparateurDecimal(separateur);
  DemarrerCommeLaBoucle(fenetre_);
}

void FenetreSansAffichage::Appliquer(const Action& action) { AppliquerAction(fenetre_, action); }

void FenetreSansAffichage::Appliquer(const std::vector<Action>& actions) {
  for (const Action& a : actions) Appliquer(a);
}

Raster FenetreSansAffichage::ImagePanel1() const {
  Raster panel(Panel1Largeur, Panel1Hauteur);
  ComposerPanel1(panel, fenetre_.PaintBox2.Boite.raster(), fenetre_.PaintBox3.Boite.raster(),
                 fenetre_.PaintBox1.Boite.raster(), palette_);
  return panel;
}
