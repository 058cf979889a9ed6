/*
 * Runs a series of exercises over one window: Commencer generates it and poses the first, Repondre
 * corrects and counts, Suivant moves on until the end. A null type_ means that no series is
 * running. Changing the length or the seed restarts a running series from its first exercise.
 */
#include "actions/SerieExercices.h"

#include <random>

#include "texts/Textes.h"

namespace {

std::uint64_t graineAuHasard() {
  std::random_device source;
  const std::uint64_t haut = source(), bas = source();
  return ((haut << 32) ^ bas) & GraineMax;
}

}  // namespace

void SerieExercices::Commencer(const TypeExercice& type) {
  type_ = &type;
  // A seed is drawn only when there is none, so a restart keeps the one in use.
  if (!graine_) graine_ = (SourceGraine ? SourceGraine() : graineAuHasard()) & GraineMax;
  serie_ = GenererSerie(type, *graine_, nombre_, fenetre_.SeparateurDecimal());
  indice_ = justes_ = repondues_ = 0;
  poser();
}

void SerieExercices::ChoisirNombre(int nombre) {
  if (nombre == nombre_) return;
  nombre_ = nombre;
  if (type_) Commencer(*type_);
}

void SerieExercices::ChoisirGraine(std::uint64_t graine) {
  if (graine_ == graine) return;
  graine_ = graine;
  if (type_) Commencer(*type_);
}

void SerieExercices::Arreter() {
  if (!type_) return;
  type_ = nullptr;
  serie_.clear();
  verdict_.reset();
  indice_ = justes_ = repondues_ = 0;
  LeverMasques(fenetre_);
  signaler();
}

Verdict SerieExercices::Repondre(std::string_view texte) {
  const Enonce* e = EnCours();
  if (!e || Repondu()) return verdict_.value_or(Verdict{});
  Verdict v = Corriger(*e, texte, fenetre_);
  verdict_ = v;
  // An unreadable answer leaves a verdict but is not counted, and the masks stay.
  if (v.lue) {
    ++repondues_;
    if (v.juste) ++justes_;
    LeverMasques(fenetre_);
  }
  signaler();
  return v;
}

void SerieExercices::Suivant() {
  if (!Active() || Terminee()) return;
  ++indice_;
  // Tested after the step, so leaving the last exercise ends the series instead of posing one past
  // the end.
  if (Terminee()) {
    verdict_.reset();
    LeverMasques(fenetre_);
    signaler();
    return;
  }
  poser();
}

std::string SerieExercices::TexteScore() const {
  return catalogue::exercices::Score({.justes = std::to_string(justes_), .nombre = std::to_string(nombre_)});
}

void SerieExercices::poser() {
  verdict_.reset();
  PoserEnonce(fenetre_, serie_[std::size_t(indice_)]);
  signaler();
}

SerieExercices& SerieDe(TForm1& f) {
  if (!f.Exercices) f.Exercices = std::make_unique<SerieExercices>(f);
  // The cast requires that f.Exercices never hold another type.
  return static_cast<SerieExercices&>(*f.Exercices);
}

const SerieExercices* SerieSiFaite(const TForm1& f) { return static_cast<const SerieExercices*>(f.Exercices.get()); }
