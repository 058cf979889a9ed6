#include "actions/LigneSchema.h"

#include "panels/SchemaDessin.h"
#include "texts/Textes.h"
#include "window/SchemaFenetre.h"

LigneCommande LigneSchema() {
  LigneCommande l{GenreCommande::Dessin, PlaceCommande::Colonne, 0, "SchemaCircuit", "",
                  std::string(catalogue::schema::Nom())};
  l.largeur = LargeurSchema;
  l.hauteur = HauteurSchema;
  return l;
}

// The values follow from the circuit, the amplitude and the pulsation: comparing those is enough.
void SuiviSchema::Suivre(const TForm1& f) {
  EntreesSchema e = EntreesDuSchema(f);
  const auto memes = [&](const EntreesSchema& m) {
    return m.circuit == e.circuit && m.tension == e.tension && m.pulsation == e.pulsation &&
           m.separateur == e.separateur;
  };
  if (montre_ && memes(*montre_)) return;
  montre_ = std::move(e);
  ++reecriture_;
}

VueCommande SuiviSchema::Vue(const TForm1& f) const {
  VueCommande v;
  v.visible = SchemaMontre(f);
  v.texteValeur = DescriptionSchema(EntreesDuSchema(f));
  v.reecriture = reecriture_;
  return v;
}

void SuiviSchema::Dessiner(const TForm1& f, TCanvas& canvas) { DessinerSchema(canvas, DisposerSchema(EntreesDuSchema(f))); }
