#include "texts/Catalogue.h"

namespace texte {

std::string Remplir(std::string_view modele,
                    std::initializer_list<std::pair<std::string_view, std::string_view>> valeurs) {
  std::string texte;
  texte.reserve(modele.size() + 16);
  std::size_t debut = 0;
  while (debut < modele.size()) {
    const std::size_t ouvre = modele.find('{', debut);
    const std::size_t ferme = ouvre == std::string_view::npos ? ouvre : modele.find('}', ouvre);
    if (ferme == std::string_view::npos) break;
    texte.append(modele, debut, ouvre - debut);
    const std::string_view nom = modele.substr(ouvre + 1, ferme - ouvre - 1);
    const auto* valeur = valeurs.begin();
    while (valeur != valeurs.end() && valeur->first != nom) ++valeur;
    // The generator lets no unknown name through; a brace that is not a placeholder is kept.
    if (valeur == valeurs.end())
      texte.append(modele, ouvre, ferme + 1 - ouvre);
    else
      texte.append(valeur->second);
    debut = ferme + 1;
  }
  texte.append(modele, debut);
  return texte;
}

}  // namespace texte
