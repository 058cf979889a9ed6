#include "texts/Catalogue.h"

#include <algorithm>

namespace catalogue {
namespace {

unsigned char langue = 0;

// The value of the placeholder `nom`, or nothing when it is not one of `noms`.
const std::string_view* valeurDe(std::string_view nom, std::string_view noms,
                                 std::initializer_list<std::string_view> valeurs) {
  const std::string_view* valeur = valeurs.begin();
  std::size_t debut = 0;
  while (valeur != valeurs.end() && debut <= noms.size()) {
    const std::size_t fin = std::min(noms.find(' ', debut), noms.size());
    if (noms.substr(debut, fin - debut) == nom) return valeur;
    debut = fin + 1;
    ++valeur;
  }
  return nullptr;
}

}  // namespace

unsigned char LangueCourante() { return langue; }
void FixerLangue(unsigned char indice) { langue = indice; }

std::string Remplir(std::string_view modele, std::string_view noms, std::initializer_list<std::string_view> valeurs) {
  std::string texte;
  texte.reserve(modele.size() + 16);
  std::size_t debut = 0;
  while (debut < modele.size()) {
    const std::size_t ouvre = modele.find('{', debut);
    const std::size_t ferme = ouvre == std::string_view::npos ? ouvre : modele.find('}', ouvre);
    if (ferme == std::string_view::npos) break;
    texte.append(modele, debut, ouvre - debut);
    // The generator lets no unknown name through; a brace that is not a placeholder is kept.
    const std::string_view* valeur = valeurDe(modele.substr(ouvre + 1, ferme - ouvre - 1), noms, valeurs);
    if (valeur)
      texte.append(*valeur);
    else
      texte.append(modele, ouvre, ferme + 1 - ouvre);
    debut = ferme + 1;
  }
  texte.append(modele, debut);
  return texte;
}

}  // namespace catalogue
