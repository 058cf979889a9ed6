#pragma once
// The exercise series' panel, one side panel beside the window (actions/PanneauLateral.h), shown
// while a series runs (SerieExercices.h):
//   the kinds, one choice each (another one starts a series of it)
//   where the pupil is ("Exercice 3 sur 10") and the question, which a screen reader reads
//   the answer's field (Enter gives it) and "Vérifier"
//   the verdict, read out as it appears, and the worked solution once answered
//   "Suivant", the score ("Score : 7 / 10") and "Terminer"
// Every front-end builds it from these rows, as it builds the circuit's panel.

#include "actions/PanneauLateral.h"
#include "actions/SerieExercices.h"
#include "window/TForm1.h"

class PanneauExercice final : public PanneauLateral {
public:
  explicit PanneauExercice(TForm1& fenetre) : fenetre_(fenetre) {}

  static const std::vector<LigneCommande>& LignesExercice();
  static DescriptionPanneauLateral DescriptionExercice();
  DescriptionPanneauLateral Description() const override { return DescriptionExercice(); }
  const std::vector<LigneCommande>& Lignes() const override { return LignesExercice(); }
  bool Montre() const override;
  void Suivre() override;
  VueCommande Vue(std::size_t ligne) const override;
  std::string Cocher(std::size_t ligne, bool coche) override;
  std::string Saisir(std::size_t ligne, std::string_view texte) override;
  std::string Presser(std::size_t ligne) override;

private:
  std::string repondre(std::string_view texte);

  TForm1& fenetre_;
  std::string texte_;           // the field's text as last entered
  unsigned reecriture_ = 1;     // the field is emptied for each new exercise
  const Enonce* enonce_ = nullptr;  // the exercise the field was last emptied for
  int indice_ = -1;
};

// What a screen reader says when the exercise shown changes: where the pupil is and the question.
std::string AnnonceExercice(const SerieExercices& serie);
