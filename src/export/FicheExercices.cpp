#include "export/FicheExercices.h"

#include <cctype>
#include <string>

#include "actions/PanneauxFenetre.h"
#include "actions/SerieExercices.h"
#include "export/PanelPicture.h"
#include "texts/Textes.h"
#include "window/FenetreSansAffichage.h"

namespace {

// The readout boxes under the panels as the window shows them: a box that says what it is (the
// expressions, the frequency, the period) alone, the phase shift after its label. A box the
// exercise hides wholly ("à trouver") is left out; one it hides in part (an expression's phase)
// shows its replacement, never its value.
std::vector<std::string> lectures(const TForm1& f) {
  const std::pair<const TLabel*, const TEdit*> boites[] = {{nullptr, &f.Edit1_U},
                                                          {nullptr, &f.Edit3_I},
                                                          {&f.Label6, &f.Edit2_Dephasage},
                                                          {nullptr, &f.Edit4_freq},
                                                          {nullptr, &f.Edit5_T}};
  std::vector<std::string> lignes;
  for (const auto& [libelle, boite] : boites) {
    if (!boite->Visible || boite->Text().empty() || boite->Text() == catalogue::exercices::LectureCachee()) continue;
    lignes.push_back(libelle ? catalogue::fiche::Lecture({.libelle = libelle->Caption, .valeur = boite->Text()})
                             : boite->Text());
  }
  return lignes;
}

std::string serie(std::uint64_t graine, int nombre) {
  const std::string g = std::to_string(graine);
  return nombre == 1 ? catalogue::fiche::SerieUn({.graine = g})
                     : catalogue::fiche::Serie({.graine = g, .nombre = std::to_string(nombre)});
}

}  // namespace

std::optional<std::uint64_t> LireGraine(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  // 16 digits hold every seed up to 2^53 and cannot overflow.
  if (texte.empty() || texte.size() > 16) return std::nullopt;
  std::uint64_t graine = 0;
  for (const char c : texte) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    graine = graine * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (graine > GraineMax) return std::nullopt;
  return graine;
}

Fiche EnTeteDeLaFiche(const TypeExercice& type, std::uint64_t graine, int nombre) {
  return {std::string(type.nom()), serie(graine, nombre), {}};
}

ExerciceFiche ExerciceDeLaFiche(const Enonce& e, std::string_view separateur) {
  FenetreSansAffichage fenetre{std::string(separateur)};
  fenetre.Fenetre().ReutiliserCalques = false;
  fenetre.DemarrerCommeLaBoucle();
  PoserEnonce(fenetre.Fenetre(), e);
  return {ImageFenetre(fenetre.Fenetre(), fenetre.Couleurs(), PanneauxDeLaFenetre(fenetre.Fenetre())),
          lectures(fenetre.Fenetre()), e.question, e.reponse, e.solution};
}

Fiche FicheDeLaSerie(const TypeExercice& type, std::uint64_t graine, int nombre, std::string_view separateur) {
  Fiche fiche = EnTeteDeLaFiche(type, graine, nombre);
  for (const Enonce& e : GenererSerie(type, graine, nombre, separateur))
    fiche.exercices.push_back(ExerciceDeLaFiche(e, separateur));
  return fiche;
}
