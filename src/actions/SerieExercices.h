#pragma once
// A series of exercises run in one window: the kind, the count and the seed, the exercise shown,
// whether it was answered and rightly, and the score. Starting puts the window in the first
// exercise's setting with its readouts hidden; an answer gives the verdict and the worked
// solution and shows the hidden readouts again; "Suivant" goes to the next one; after the last
// the score stays ("7 / 10") until the series is started again or ended. Off at start: with no
// series the window is untouched.
//
// The series belongs to its window (TForm1::Exercices): SerieDe gives it, made the first time.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/Exercices.h"
#include "window/TForm1.h"

inline constexpr int NombreExercicesDepart = 10;
inline constexpr int NombreExercicesMax = 50;
// Seeds the address and the command line take: those a JavaScript number holds exactly.
inline constexpr std::uint64_t GraineMax = (std::uint64_t(1) << 53) - 1;

class SerieExercices final : public TForm1::Extension {
public:
  explicit SerieExercices(TForm1& fenetre) : fenetre_(fenetre) {}

  // A new series of the kind, with the count and the seed set (a fresh seed when none is set).
  void Commencer(const TypeExercice& type);
  // The count or the seed for the series to come; a series running starts again with it.
  void ChoisirNombre(int nombre);
  void ChoisirGraine(std::uint64_t graine);
  // The series ended: the readouts shown again, the setting left as it is.
  void Arreter();
  // The pupil's answer to the exercise shown: once per exercise (a text that is not an answer
  // does not count; another answer after the verdict changes nothing).
  Verdict Repondre(std::string_view texte);
  // The next exercise, or after the last the series finished with its score.
  void Suivant();

  bool Active() const { return type_ != nullptr; }
  bool Terminee() const { return Active() && indice_ >= static_cast<int>(serie_.size()); }
  const TypeExercice* Type() const { return type_; }
  const Enonce* EnCours() const { return Active() && !Terminee() ? &serie_[std::size_t(indice_)] : nullptr; }
  const std::vector<Enonce>& Serie() const { return serie_; }
  int Indice() const { return indice_; }
  int Nombre() const { return nombre_; }
  int Justes() const { return justes_; }
  int Repondues() const { return repondues_; }
  bool Repondu() const { return verdict_.has_value() && verdict_->lue; }
  const std::optional<Verdict>& DernierVerdict() const { return verdict_; }
  std::uint64_t Graine() const { return graine_.value_or(0); }
  std::optional<std::uint64_t> GraineChoisie() const { return graine_; }
  // The score out of 100, as a learning platform takes it.
  int Score() const { return nombre_ > 0 ? (justes_ * 100 + nombre_ / 2) / nombre_ : 0; }
  std::string TexteScore() const;

  // The JSON's "exercise" object, while a series is on (none before the first and after its end).
  void CompleterJson(nlohmann::ordered_json& json) const override;

  // Where a series without a seed takes one; by default the system's randomness.
  std::function<std::uint64_t()> SourceGraine;
  // Told after every change of the series.
  std::function<void()> Vue;

private:
  void poser();
  void signaler() const {
    if (Vue) Vue();
  }

  TForm1& fenetre_;
  const TypeExercice* type_ = nullptr;
  int nombre_ = NombreExercicesDepart;
  std::optional<std::uint64_t> graine_;
  std::vector<Enonce> serie_;
  int indice_ = 0, justes_ = 0, repondues_ = 0;
  std::optional<Verdict> verdict_;
};

SerieExercices& SerieDe(TForm1& fenetre);
// The window's series if one was made, else nullptr (nothing is made).
const SerieExercices* SerieSiFaite(const TForm1& fenetre);
