#include "window/DescriptionsPanneaux.h"

#include "model/Descriptions.h"
#include "model/MesureDephasage.h"
#include "window/DescriptionsEcran.h"
#include "window/TForm1.h"

// In XY the figure replaces the curves against time: its sentence alone.
// While an exercise hides the phases or the expressions, the curves and the phasors are said to be
// drawn, no more: their values would give the answer away.
std::string DescriptionDeLOscillogramme(const TForm1& f) {
  if (f.PhasesMasquees()) return std::string(catalogue::exercices::DescriptionCourbesCachee());
  if (f.FigureXY()) return PhraseEcran(f);
  std::string description = DescriptionOscillogramme(f.Etat, f.Vue(), f.SeparateurDecimal());
  if (f.CalibresMontres()) description += " " + PhraseEcran(f);
  if (f.MarqueurAffiche(Courbe::V)) description += " " + PhraseMesure(f.Mesure(), f.SeparateurDecimal());
  return description;
}

std::string DescriptionDuDiagramme(const TForm1& f) {
  if (f.PhasesMasquees()) return std::string(catalogue::exercices::DescriptionVecteursCachee());
  if (f.LecturesMasquees().Contient(LectureCachee::Circuit)) return DescriptionDiagramme(f.Etat, f.Vue(), f.SeparateurDecimal());
  return DescriptionDiagramme(f.Etat, f.Vue(), f.SeparateurDecimal()) +
         f.ModeActuel().SuiteDescriptionDiagramme(f.Etat, f.SeparateurDecimal());
}

std::string DescriptionDeLEchelle(const TForm1&) { return DescriptionEchelle(); }
