/*
 * Checks the address's switches bar, lock, hide and options, and reads the hide list into a mask.
 * An empty text means the switch is accepted, otherwise it is the message to show. Lists are cut
 * and compared word by word, exactly as written; LireMasque reports nothing about a word it does
 * not know, so the message for one comes from RefusInterrupteur.
 */
#include "ReglagesClasse.h"

#include <algorithm>
#include <span>
#include <vector>

#include "actions/ReadAction.h"
#include "actions/Wording.h"
#include "texts/Textes.h"
#include "web/Reglages.h"

namespace {

constexpr Langue Fr = Langue::Francais;
// RefusInterrupteur treats any name other than bar, lock and hide as options, so a name added here
// needs its own branch there.
constexpr std::string_view Interrupteurs[] = {"bar", "lock", "hide", "options"};

std::string ignore(std::string_view nom, std::string_view raison) {
  return catalogue::adresse::Ignore({.nom = Citer(nom, Fr), .raison = raison});
}

// Empty words are kept: "a,,b" gives "a", "" and "b", and an empty list gives one empty word. The
// words are views into the caller's text, which must outlive them.
std::vector<std::string_view> couper(std::string_view liste) {
  std::vector<std::string_view> mots;
  for (std::size_t debut = 0;;) {
    const std::size_t virgule = liste.find(',', debut);
    mots.push_back(liste.substr(debut, virgule == std::string_view::npos ? std::string_view::npos : virgule - debut));
    if (virgule == std::string_view::npos) return mots;
    debut = virgule + 1;
  }
}

std::string joindre(std::span<const std::string_view> noms) {
  std::string s;
  for (const auto n : noms) s += (s.empty() ? "" : ", ") + std::string(n);
  return s;
}

// The first word of the list that is not one of `noms`, quoted in the window's words; empty when
// every word is one.
std::string refusListe(std::string_view valeur, const std::vector<std::string_view>& noms, std::string_view enTexte) {
  for (const auto mot : couper(valeur))
    if (std::find(noms.begin(), noms.end(), mot) == noms.end())
      return catalogue::reglages::Refus(
          {.mot = Citer(mot, Fr), .attendu = catalogue::reglages::NomDeBouton({.noms = enTexte})});
  return {};
}

}  // namespace

bool EstUnInterrupteur(std::string_view nom) {
  return std::find(std::begin(Interrupteurs), std::end(Interrupteurs), nom) != std::end(Interrupteurs);
}

std::string RefusInterrupteur(std::string_view nom, std::string_view valeur, bool dejaDonne, std::string_view bascules) {
  if (auto refus = RefusControle(nom, valeur); !refus.empty()) return refus;
  if (dejaDonne) return ignore(nom, catalogue::adresse::DonneDeuxFois());
  std::string raison;
  if (nom == "bar" || nom == "lock") {
    if (valeur != "on" && valeur != "off")
      raison = DireRefus({.motif = RefusAction::Motif::ValeurRefusee, .mot = std::string(valeur),
                          .attendu = {.genre = ValeurAttendue::Genre::OnOff}}, Fr);
  } else if (nom == "hide") {
    const std::vector<std::string_view> noms(NomsLecturesCachees.begin(), NomsLecturesCachees.end());
    raison = refusListe(valeur, noms, joindre(noms));
  } else if (valeur != AucuneBascule) {
    std::vector<std::string_view> noms;
    // The names may have spaces after their commas: "a, b" is cut into "a" and " b", and the
    // second becomes "b". An empty list gives one empty word, skipped here.
    for (const auto n : couper(bascules))
      if (!n.empty()) noms.push_back(n.substr(n.find_first_not_of(' ')));
    // Added so that the refusal lists it among the names expected.
    noms.push_back(AucuneBascule);
    raison = refusListe(valeur, noms, joindre(noms));
  }
  return raison.empty() ? std::string{} : ignore(nom, raison);
}

LecturesCachees LireMasque(std::string_view valeur) {
  LecturesCachees lectures;
  for (const auto mot : couper(valeur))
    if (const auto l = LectureDeNom(mot)) lectures = lectures | LecturesCachees{*l};
  return lectures;
}
