/*
 * Breaks text into lines and assigns measured blocks to pages, drawing nothing itself.
 * CouperLignes splits a paragraph at newlines, then fills lines greedily with words, asking the
 * caller's mesure for widths. Paginer takes heights computed beforehand and returns each block's
 * kind, index and top, page by page, so the drawing must keep to those heights.
 */
#include "export/MiseEnPageFiche.h"

namespace fiche {

namespace {

// The words of one line of the paragraph, cut at ordinary spaces only.
std::vector<std::string_view> mots(std::string_view ligne) {
  std::vector<std::string_view> resultat;
  std::size_t debut = 0;
  while (debut <= ligne.size()) {
    const std::size_t espace = ligne.find(' ', debut);
    const std::size_t fin = espace == std::string_view::npos ? ligne.size() : espace;
    // Drops the empty word between two spaces, so a run of spaces becomes one when the words are
    // rejoined.
    if (fin > debut) resultat.push_back(ligne.substr(debut, fin - debut));
    if (espace == std::string_view::npos) break;
    debut = espace + 1;
  }
  return resultat;
}

void couperUneLigne(std::string_view ligne, double largeur, bool gras, double taille, const Mesure& mesure,
                    std::vector<std::string>& lignes) {
  std::string courante;
  for (std::string_view mot : mots(ligne)) {
    std::string essai = courante.empty() ? std::string(mot) : courante + " " + std::string(mot);
    // A word wider than largeur stays uncut on a line of its own; testing courante first avoids an
    // empty line before it.
    if (!courante.empty() && mesure(essai, gras, taille) > largeur) {
      lignes.push_back(std::move(courante));
      courante = std::string(mot);
    } else {
      courante = std::move(essai);
    }
  }
  // Reached even without words, so an empty piece gives one empty line: "a\n\nb" yields three
  // lines.
  lignes.push_back(std::move(courante));
}

}  // namespace

std::vector<std::string> CouperLignes(std::string_view paragraphe, double largeur, bool gras, double taille,
                                      const Mesure& mesure) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  for (;;) {
    const std::size_t saut = paragraphe.find('\n', debut);
    couperUneLigne(paragraphe.substr(debut, saut == std::string_view::npos ? std::string_view::npos : saut - debut),
                   largeur, gras, taille, mesure, lignes);
    if (saut == std::string_view::npos) return lignes;
    debut = saut + 1;
  }
}

namespace {

// Puts blocks one under another from the top of the present page, opening a page when the next
// one does not fit in what is left.
class Metteur {
public:
  explicit Metteur(std::vector<Page>& pages) : pages_(pages) {}
  void nouvellePage() {
    pages_.emplace_back();
    y_ = Marge;
  }
  void poser(Bloc bloc, int numero, double hauteur) {
    // A block taller than HauteurUtile goes on an empty page as it is, rather than leaving that
    // page blank.
    if (pages_.empty() || (y_ + hauteur > Marge + HauteurUtile && !pages_.back().empty())) nouvellePage();
    pages_.back().push_back({bloc, numero, y_});
    y_ += hauteur;
  }

private:
  std::vector<Page>& pages_;
  double y_ = Marge;
};

}  // namespace

std::vector<Page> Paginer(double hauteurEnTete, const std::vector<double>& exercices, double hauteurTitreCorrige,
                          const std::vector<double>& corriges) {
  std::vector<Page> pages;
  Metteur metteur(pages);
  metteur.poser(Bloc::EnTete, 0, hauteurEnTete);
  for (std::size_t n = 0; n < exercices.size(); ++n) metteur.poser(Bloc::Exercice, static_cast<int>(n), exercices[n]);
  // The answer key starts a new page even when room is left.
  metteur.nouvellePage();
  metteur.poser(Bloc::TitreCorrige, 0, hauteurTitreCorrige);
  for (std::size_t n = 0; n < corriges.size(); ++n) metteur.poser(Bloc::Corrige, static_cast<int>(n), corriges[n]);
  return pages;
}

}  // namespace fiche
