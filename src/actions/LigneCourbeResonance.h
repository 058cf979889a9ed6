#pragma once
// The resonance curve as one row of the circuit's side panel: a drawing area that our canvas
// draws (panels/ResonanceCurve.h), shown while the option "Courbe de résonance" is on with the
// circuit in series or in parallel, described to a screen reader, and drawn again whenever what
// it shows changed. Its background is kept between two drawings: a step of the pulsation alone
// copies it back and moves the point.

#include <optional>

#include "actions/PanneauLateral.h"
#include "canvas/Raster.h"
#include "panels/ResonanceCurve.h"
#include "window/TForm1.h"

LigneCommande LigneCourbeResonance();

EntreesCourbeResonance EntreesDeLaCourbe(const TForm1& fenetre);
bool CourbeResonanceMontree(const TForm1& fenetre);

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
  mutable Raster fond_{1, 1};
  mutable DispositionCourbe disposition_;
};
