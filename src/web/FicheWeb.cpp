// The worksheet for the page's print view: the same sheet as the desktop's PDF and the snapshot
// tool's --worksheet (export/FicheExercices.h), given to the page as its texts in JSON and its
// pictures as rasters over the module's memory. The page lays them out as HTML; the browser's print
// dialog prints them.

#include <emscripten/emscripten.h>

#include <string>

#include "Binding.h"
#include "Json.h"
#include "actions/Exercices.h"
#include "actions/SerieExercices.h"
#include "export/FicheExercices.h"
#include "texts/Textes.h"

namespace {

// The series of the sheet last made, in its separator, and the picture dph_fiche_image made last:
// the page takes the pictures one at a time, within the module's fixed memory.
std::vector<Enonce> serie;
std::string separateurSerie;
Raster image(1, 1);

std::string champ(std::string_view nom, std::string_view valeur) { return ChaineJson(nom) + ":" + ChaineJson(valeur); }

std::string liste(const std::vector<std::string>& textes) {
  std::string j = "[";
  for (const std::string& t : textes) j += (j.size() > 1 ? "," : "") + ChaineJson(t);
  return j + "]";
}

// The sheet's own words, as the PDF writes them.
std::string libelles() {
  using namespace catalogue::fiche;
  return "{" + champ("title", Titre()) + "," + champ("name", Nom()) + "," + champ("class", Classe()) + "," +
         champ("date", Date()) + "," + champ("answer", Reponse()) + "," + champ("key", Corrige()) + "}";
}

std::string exercice(const ExerciceFiche& e, std::size_t n) {
  // the picture's size only: dph_fiche_image makes it again when the page asks for it
  using namespace catalogue::fiche;
  const std::string numero = std::to_string(n + 1);
  return "{" + champ("heading", Exercice({.numero = numero})) + "," + champ("question", e.question) + "," +
         champ("keyHeading", CorrigeExercice({.numero = numero, .reponse = e.reponse})) + "," +
         champ("solution", e.solution) + ",\"readouts\":" + liste(e.lectures) +
         ",\"width\":" + std::to_string(e.image.Width()) + ",\"height\":" + std::to_string(e.image.Height()) + "}";
}

}  // namespace

extern "C" {

// The dialog's kinds ({id, name}), its fields' labels, its hint, the count's range and a count to
// start with.
EMSCRIPTEN_KEEPALIVE const char* dph_fiche_choix() {
  using namespace catalogue::fiche;
  std::string types = "[";
  for (const TypeExercice& t : TypesExercices())
    types += (types.size() > 1 ? "," : "") + std::string("{") + champ("id", t.id) + "," + champ("name", t.nom()) + "}";
  return Repondre("{\"kinds\":" + types + "]," + champ("kind", ChampType()) + "," + champ("count", ChampNombre()) + "," +
                  champ("seed", ChampGraine()) + "," + champ("hint", AideGraine()) +
                  ",\"countMax\":" + std::to_string(NombreExercicesMax) + "}");
}

// The sheet of a series, in the window's decimal separator: {"refusal": text} for a seed that is
// not one, else {labels, title, series, exercises: [{heading, question, readouts, keyHeading,
// solution, width, height}]}.
EMSCRIPTEN_KEEPALIVE const char* dph_fiche(const char* type, int nombre, const char* graine) {
  const TypeExercice* t = TypeDeNom(type ? type : "");
  const auto g = LireGraine(graine ? graine : "");
  if (!g) {
    const std::string refus =
        catalogue::fiche::GraineRefusee({.valeur = graine ? graine : "", .max = std::to_string(GraineMax)});
    return Repondre("{" + champ("refusal", refus) + "}");
  }
  if (!t || nombre < 1 || nombre > NombreExercicesMax) return Repondre("{}");
  Session* s = SessionCourante();
  separateurSerie = s ? s->Fenetre().SeparateurDecimal() : std::string(",");
  serie = GenererSerie(*t, *g, nombre, separateurSerie);
  const Fiche fiche = EnTeteDeLaFiche(*t, *g, nombre);
  std::string exercices = "[";
  for (std::size_t n = 0; n < serie.size(); ++n)
    exercices += (n ? "," : "") + exercice(ExerciceDeLaFiche(serie[n], separateurSerie), n);
  return Repondre("{\"labels\":" + libelles() + "," + champ("subtitle", fiche.titre) + "," + champ("series", fiche.serie) +
                  ",\"exercises\":" + exercices + "]}");
}

// Exercise `n`'s picture of the sheet last made: R, G, B, 255 bytes, width × height of its record,
// valid until the next call.
EMSCRIPTEN_KEEPALIVE std::uintptr_t dph_fiche_image(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= serie.size()) return 0;
  image = ExerciceDeLaFiche(serie[static_cast<std::size_t>(n)], separateurSerie).image;
  return reinterpret_cast<std::uintptr_t>(image.data());
}

}  // extern "C"
