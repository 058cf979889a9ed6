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
namespace {

bool memes(const EntreesSchema& m, const EntreesSchema& e) {
  return m.circuit == e.circuit && m.tension == e.tension && m.pulsation == e.pulsation && m.separateur == e.separateur;
}

}  // namespace

void SuiviSchema::Suivre(const TForm1& f) {
  EntreesSchema e = EntreesDuSchema(f);
  if (montre_ && memes(*montre_, e)) return;
  description_.reset();
  if (SchemaMontre(f)) description_ = DescriptionSchema(e);
  montre_ = std::move(e);
  ++reecriture_;
}

// The views are read after every event: the description is written once for what it describes,
// and a hidden schematic says nothing.
VueCommande SuiviSchema::Vue(const TForm1& f) const {
  VueCommande v;
  v.visible = SchemaMontre(f);
  if (v.visible) {
    const EntreesSchema e = EntreesDuSchema(f);
    v.texteValeur = montre_ && description_ && memes(*montre_, e) ? *description_ : DescriptionSchema(e);
  }
  v.reecriture = reecriture_;
  return v;
}

void SuiviSchema::Dessiner(const TForm1& f, TCanvas& canvas) { DessinerSchema(canvas, DisposerSchema(EntreesDuSchema(f))); }
