#pragma once
// The handlers that are running right now, innermost last, so that a handler set off from inside
// itself shows up. Fixed capacity: entering and leaving allocate nothing.

#include <array>
#include <string_view>

class PileGestionnaires {
public:
  // Returns the new depth (1 for the outermost handler).
  int Entrer(std::string_view nom);
  void Sortir();

  int Profondeur() const { return profondeur_; }
  int ProfondeurMaximale() const { return profondeurMaximale_; }
  int Reentrees() const { return reentrees_; }

private:
  static constexpr int Capacite = 16;  // far deeper than any chain of handlers can go
  std::array<std::string_view, Capacite> noms_{};
  int profondeur_ = 0;
  int profondeurMaximale_ = 0;
  int reentrees_ = 0;
};
