#include <string>

#include "model/NumberText.h"
#include "model/Readouts.h"
#include "texts/Textes.h"
#include "window/TForm1.h"

namespace {

using Masque = std::function<std::string(const std::string&)>;

Masque cachee() {
  return [](const std::string&) { return std::string(catalogue::exercices::LectureCachee()); };
}

}  // namespace

void TForm1::CacherLectures(OrigineMasque origine, LecturesCachees lectures) {
  LecturesCachees& l = cachees_[origine == OrigineMasque::Exercice ? 0 : 1];
  if (l == lectures) return;
  l = lectures;
  MasquerBoites();
  // The circuit's panel and the panels' descriptions read the set when they are next asked.
  if (VueCircuit) VueCircuit();
  for (TPaintBox* boite : {&PaintBox1, &PaintBox2, &PaintBox3})
    if (boite->Vue) boite->Vue();
}

bool TForm1::PhasesMasquees() const {
  const LecturesCachees l = LecturesMasquees();
  for (const LectureCachee c : {LectureCachee::Dephasage, LectureCachee::PhaseV, LectureCachee::PhaseI,
                                LectureCachee::ExpressionV, LectureCachee::ExpressionI})
    if (l.Contient(c)) return true;
  return false;
}

// The expressions with their phase alone hidden are written again from the state, as their boxes'
// texts are: the RMS value and the pulsation stay, the phase reads "?". A current without a
// finite value keeps its own text, which holds no phase.
void TForm1::MasquerBoites() {
  const LecturesCachees l = LecturesMasquees();
  const auto sansPhase = [this](std::string_view nom, bool courant) -> Masque {
    return [this, nom, courant](const std::string& texte) {
      std::string efficace = ReelEnTexte(-Etat.Amplitude, separateur_);
      if (courant && mode_ == ModeFenetre::Original) efficace = ReelEnTexte(CourantEfficaceAffiche(Etat.Amplitude), separateur_);
      if (courant && mode_ == ModeFenetre::Circuit) {
        const GrandeursCircuit g = Grandeurs();
        if (g.CourtCircuit) return texte;
        efficace = TexteCourantCircuit(g.I, separateur_);
      }
      return catalogue::lectures::Expression({.nom = nom,
                                              .efficace = efficace,
                                              .pulsation = ReelEnTexte(Etat.Pulsation, separateur_),
                                              .phase = catalogue::exercices::PhaseCachee()});
    };
  };
  const auto choisir = [&l](LectureCachee entiere, std::optional<LectureCachee> partielle, Masque partiel) -> Masque {
    if (l.Contient(entiere)) return cachee();
    if (partielle && l.Contient(*partielle)) return partiel;
    return {};
  };
  Edit1_U.Masquer(choisir(LectureCachee::ExpressionV, LectureCachee::PhaseV, sansPhase("v(t)", false)));
  Edit3_I.Masquer(choisir(LectureCachee::ExpressionI, LectureCachee::PhaseI, sansPhase("i(t)", true)));
  Edit2_Dephasage.Masquer(choisir(LectureCachee::Dephasage, std::nullopt, {}));
  Edit4_freq.Masquer(choisir(LectureCachee::Frequence, std::nullopt, {}));
  Edit5_T.Masquer(choisir(LectureCachee::Periode, std::nullopt, {}));
}
