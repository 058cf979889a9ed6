#pragma once
// The readouts the window can hide: what an exercise must not give away (the phase shift it asks
// for, the phase parts of the expressions), or what a teacher hides. While hidden, a readout's
// box shows a replacement text (TEdit::Masquer), so that no front-end, no screen reader and no
// JSON ever receives its value. Nothing hidden at start.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class LectureCachee : std::uint8_t { Dephasage, PhaseV, PhaseI, ExpressionV, ExpressionI, Frequence, Periode, Circuit };

// The names the address, the command line and the JSON use, in the enumerators' order.
inline constexpr std::array<std::string_view, 8> NomsLecturesCachees{
    "phase-shift", "phase-v", "phase-i", "expression-v", "expression-i", "frequency", "period", "circuit"};

inline std::string_view NomLecture(LectureCachee l) { return NomsLecturesCachees[static_cast<std::size_t>(l)]; }
inline std::optional<LectureCachee> LectureDeNom(std::string_view nom) {
  for (std::size_t i = 0; i < NomsLecturesCachees.size(); ++i)
    if (NomsLecturesCachees[i] == nom) return static_cast<LectureCachee>(i);
  return std::nullopt;
}

struct LecturesCachees {
  std::uint8_t bits = 0;

  constexpr LecturesCachees() = default;
  constexpr LecturesCachees(std::initializer_list<LectureCachee> liste) {
    for (const LectureCachee l : liste) bits |= bit(l);
  }
  constexpr bool Contient(LectureCachee l) const { return (bits & bit(l)) != 0; }
  constexpr bool Vide() const { return bits == 0; }
  constexpr LecturesCachees operator|(LecturesCachees autre) const {
    LecturesCachees u;
    u.bits = static_cast<std::uint8_t>(bits | autre.bits);
    return u;
  }
  bool operator==(const LecturesCachees&) const = default;

private:
  static constexpr std::uint8_t bit(LectureCachee l) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(l)); }
};

// Who hides them: an exercise, or a teacher's switch. The window shows hidden what either hides.
enum class OrigineMasque { Exercice, Enseignant };
