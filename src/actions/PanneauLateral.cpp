/*
 * Sends a user's change to the handler for its row's kind, and keeps one raster per drawing area
 * up to date. The base handlers do nothing and return an empty text, so a panel overrides only
 * those its rows need. Actualiser trusts the numbers in the views, so the panel's Suivre must have
 * run before it.
 */
#include "PanneauLateral.h"

std::string PanneauLateral::Cocher(std::size_t, bool) { return {}; }
std::string PanneauLateral::Glisser(std::size_t, int) { return {}; }
std::string PanneauLateral::Saisir(std::size_t, std::string_view) { return {}; }
std::string PanneauLateral::Presser(std::size_t) { return {}; }
void PanneauLateral::Dessiner(std::size_t, TCanvas&) const {}

std::string PanneauLateral::Commande(std::size_t ligne, int nombre, std::string_view texte) {
  const auto& lignes = Lignes();
  if (ligne >= lignes.size()) return {};
  switch (lignes[ligne].genre) {
    case GenreCommande::Choix:
    case GenreCommande::Case: return Cocher(ligne, nombre != 0);
    case GenreCommande::Glissiere: return Glisser(ligne, nombre);
    case GenreCommande::Champ: return Saisir(ligne, texte);
    case GenreCommande::Bouton: return Presser(ligne);
    default: return {};
  }
}

DessinsPanneau::DessinsPanneau(const PanneauLateral& panneau, const Palette& palette)
    : panneau_(panneau), palette_(palette) {
  // Each row gets an entry, even without a surface, so that a row's number indexes dessins_
  // directly.
  for (const LigneCommande& l : panneau.Lignes()) {
    Dessin& d = dessins_.emplace_back();
    if (l.genre == GenreCommande::Dessin) d.surface = std::make_unique<SurfaceDessin>(l.largeur, l.hauteur, palette);
  }
}

std::vector<std::size_t> DessinsPanneau::Actualiser(bool tout) {
  std::vector<std::size_t> dessines;
  for (std::size_t i = 0; i < dessins_.size(); ++i) {
    Dessin& d = dessins_[i];
    if (!d.surface) continue;
    // A hidden area is drawn when it shows: its number has changed since, or it is drawn anew.
    const VueCommande vue = panneau_.Vue(i);
    if (!tout && !vue.visible) continue;
    const unsigned reecriture = vue.reecriture;
    if (!tout && d.dessine && d.reecriture == reecriture && d.contraste == palette_.ContrasteEleve) continue;
    // A row with garde keeps its last picture only if it has one, in the same contrast, and tout
    // is false; otherwise there is nothing valid to draw over. The test needs the old contrast, so
    // d.contraste is updated after it.
    if (!(panneau_.Lignes()[i].garde && d.dessine && !tout && d.contraste == palette_.ContrasteEleve))
      d.surface->RepeintParLeSysteme();
    panneau_.Dessiner(i, d.surface->Canvas);
    d.reecriture = reecriture;
    d.contraste = palette_.ContrasteEleve;
    d.dessine = true;
    dessines.push_back(i);
  }
  return dessines;
}

const SurfaceDessin* DessinsPanneau::Surface(std::size_t ligne) const {
  return ligne < dessins_.size() ? dessins_[ligne].surface.get() : nullptr;
}
