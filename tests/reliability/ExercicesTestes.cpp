/*
 * Turns a pair of small integers into exercise commands for the actions layer, and checks that the
 * window masks exactly the readouts the current exercise hides. Both sides read the series through
 * SerieSiFaite, which may give null: an answer is then not sent, and the check expects nothing to
 * be hidden.
 */
#include "ExercicesTestes.h"

#include <string>

#include "actions/ApplyAction.h"
#include "actions/SerieExercices.h"

namespace {

// The right answer is the exercise's own; a wrong one is far off, or the other word.
std::string reponse(const Enonce& e, int genre) {
  if (genre == 2) return "?";
  // Two booleans are compared: genre 0 names the exercise's own nature, another genre the opposite
  // word.
  if (e.nature) return (e.nature == Nature::Inductif) == (genre == 0) ? "inductif" : "capacitif";
  if (e.tolerance.genre == Tolerance::Genre::Resonance) return genre == 0 ? std::to_string(*e.valeur) : "1";
  // A value of 20 becomes 160, and the offset keeps 0 from staying 0.
  return std::to_string(genre == 0 ? *e.valeur : *e.valeur * 3 + 100);
}

const TypeExercice& type(int valeur) { return TypesExercices()[std::size_t(valeur) % TypesExercices().size()]; }

}  // namespace

std::string_view NomDuTypeTeste(int valeur) { return type(valeur).id; }

void AppliquerExerciceTeste(TForm1& f, int cible, int valeur) {
  using G = ChoisirExercice::Geste;
  const SerieExercices* s = SerieSiFaite(f);
  switch (cible) {
    case 0:
      AppliquerAction(f, ReglerSerie{ReglerSerie::Champ::Nombre, 3});
      AppliquerAction(f, ReglerSerie{ReglerSerie::Champ::Graine, std::uint64_t(valeur)});
      // The action takes an index, recovered from the entry's distance to the start of the array.
      AppliquerAction(f, ChoisirExercice{G::Commencer, static_cast<int>(&type(valeur) - TypesExercices().data())});
      break;
    case 1:
      if (s && s->EnCours()) AppliquerAction(f, RepondreExercice{reponse(*s->EnCours(), valeur)});
      break;
    case 2: AppliquerAction(f, ChoisirExercice{G::Suivant}); break;
    default: AppliquerAction(f, ChoisirExercice{G::Arreter}); break;
  }
}

std::string EcartDesMasques(const TForm1& f) {
  const SerieExercices* serie = SerieSiFaite(f);
  const Enonce* enonce = serie ? serie->EnCours() : nullptr;
  const LecturesCachees cachees = enonce && !serie->Repondu() ? enonce->cachees : LecturesCachees{};
  if (f.LecturesMasquees() != cachees)
    return "the window hides readouts " + std::to_string(f.LecturesMasquees().bits) + ", the exercise " +
           std::to_string(cachees.bits);
  // The shown and the real text must differ exactly when the phase shift is hidden, so equal flags
  // mean a fault.
  if (cachees.Contient(LectureCachee::Dephasage) == (f.Edit2_Dephasage.Text() == f.Edit2_Dephasage.TexteReel()))
    return "Edit2_Dephasage shows \"" + f.Edit2_Dephasage.Text() + "\" with the phase shift " +
           (cachees.Contient(LectureCachee::Dephasage) ? "hidden" : "shown");
  return {};
}
