/*
 * Keeps the resonance curve's row in step with the window and paints it. Suivre compares the
 * present inputs with the last ones, renews the description and raises a counter; Vue returns
 * both, so Suivre must run first. Dessiner reads the window itself and keeps the background as an
 * image between calls.
 */
#include "actions/LigneCourbeResonance.h"

#include "texts/Textes.h"

LigneCommande LigneCourbeResonance() {
  LigneCommande l{GenreCommande::Dessin, PlaceCommande::Colonne, 0, "CourbeResonance", "",
                  std::string(catalogue::panneau::NomCourbe())};
  l.largeur = LargeurCourbeResonance;
  l.hauteur = HauteurCourbeResonance;
  l.garde = true;
  return l;
}

void SuiviCourbeResonance::Suivre(const TForm1& f) {
  const bool montree = CourbeResonanceMontree(f);
  EntreesCourbeResonance e = EntreesDeLaCourbe(f);
  const auto memes = [&](const EntreesCourbeResonance& m) {
    return m.circuit == e.circuit && m.tension == e.tension && m.pulsation == e.pulsation &&
           m.separateur == e.separateur;
  };
  // Hidden, it is drawn again only once it shows.
  if (montree == montree_ && (!montree || (montre_ && memes(*montre_)))) return;
  montree_ = montree;
  if (montree) {
    // The curve's part of the description changes with its background only.
    const bool fond = !montre_ || !(montre_->circuit == e.circuit && montre_->tension == e.tension &&
                                    montre_->separateur == e.separateur) || descriptionFond_.empty();
    if (fond) descriptionFond_ = DescriptionFondCourbe(e);
    description_ = DescriptionCourbe(descriptionFond_, e);
  }
  montre_ = std::move(e);
  ++reecriture_;
}

VueCommande SuiviCourbeResonance::Vue(const TForm1& f) const {
  VueCommande v;
  v.visible = CourbeResonanceMontree(f);
  if (v.visible) v.texteValeur = description_;
  v.reecriture = reecriture_;
  return v;
}

void SuiviCourbeResonance::Dessiner(const TForm1& f, TCanvas& canvas) const {
  const EntreesCourbeResonance e = EntreesDeLaCourbe(f);
  const Raster& r = canvas.raster();
  // The pulsation is left out of the key because only the point depends on it: moving ω reuses the
  // background, while a new circuit, voltage, separator, palette or size redraws it.
  CleFond cle{e.circuit, e.tension, e.separateur, canvas.palette(), r.Width(), r.Height()};
  if (fond_ && cleFond_ && *cleFond_ == cle) {
    fond_->Poser(canvas);
  } else {
    disposition_ = DisposerCourbe(e, r.Width(), r.Height());
    TracerFondCourbe(canvas, e, disposition_);
    if (!fond_ || !cleFond_ || cleFond_->largeur != cle.largeur || cleFond_->hauteur != cle.hauteur)
      fond_ = std::make_unique<ImageGardee>(r.Width(), r.Height());
    // Copied before the point is drawn, otherwise an old point would stay in the kept image. The
    // layout is kept too, as the point needs it when the background is reused.
    fond_->Garder(canvas);
    cleFond_ = std::move(cle);
  }
  TracerPointCourbe(canvas, e, disposition_);
}
