#pragma once
// The resonance curve as one row of the circuit's side panel: a drawing area that our canvas
// draws (panels/ResonanceCurve.h), shown while the option "Courbe de résonance" is on with the
// circuit in series or in parallel, described to a screen reader, and drawn again whenever what
// it shows changed. Its background is kept between two drawings: a step of the pulsation alone
// puts it back where the point and its line were (the whole of it on a wiped area) and moves the
// point; the area is not wiped before it is drawn again.

#include <memory>
#include <optional>
#include <string>

#include "actions/PanneauLateral.h"
#include "redraw/Calque.h"
#include "panels/ResonanceCurve.h"
#include "window/CourbeResonanceFenetre.h"
#include "window/TForm1.h"

LigneCommande LigneCourbeResonance();


class SuiviCourbeResonance {
public:
  void Suivre(const TForm1& fenetre);
  VueCommande Vue(const TForm1& fenetre) const;
  void Dessiner(const TForm1& fenetre, TCanvas& canvas) const;

private:
  // What the background depends on: all the inputs but the pulsation, the palette, the size.
  struct CleFond {
    EtatCircuit circuit;
    double tension = 0;
    std::string separateur;
    Palette palette;
    int largeur = 0, hauteur = 0;
    bool operator==(const CleFond&) const = default;
  };
  std::optional<EntreesCourbeResonance> montre_;
  bool montree_ = false;
  unsigned reecriture_ = 0;
  std::string description_;  // what a screen reader says of it, written when it changes
  std::string descriptionFond_;  // its first part, of the curve alone
  mutable std::optional<CleFond> cleFond_;
  mutable std::unique_ptr<ImageGardee> fond_;
  mutable DispositionCourbe disposition_;
};
