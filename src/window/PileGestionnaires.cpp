/*
 * Tracks how deeply handlers nest and counts re-entries by name.
 */
#include "window/PileGestionnaires.h"

#include <algorithm>

int PileGestionnaires::Entrer(std::string_view nom) {
  const int connus = std::min(profondeur_, Capacite);
  const auto debut = noms_.begin();
  // Searched before the name is stored, or every entry would find itself.
  if (std::find(debut, debut + connus, nom) != debut + connus) ++reentrees_;
  // Past 16 levels the name is dropped but the depth still grows, so each Sortir undoes one
  // Entrer.
  if (profondeur_ < Capacite) noms_[static_cast<std::size_t>(profondeur_)] = nom;
  ++profondeur_;
  profondeurMaximale_ = std::max(profondeurMaximale_, profondeur_);
  return profondeur_;
}

void PileGestionnaires::Sortir() {
  if (profondeur_ > 0) --profondeur_;
}
