#pragma once
// A file that appears whole or not at all: the contents go to a temporary
// file beside the target, which is renamed over it only when told. Until then the target is
// untouched, and a temporary file that is never put in place is removed.

#include <string>
#include <string_view>

// Renaming over a device, a pipe or a directory would replace it rather than write into it (over
// /dev/null, as root, that swaps the device for a plain file). Returns "" when `cible` is absent
// or a regular file (or a link to one), else a message naming it.
std::string VerifierCibleOrdinaire(const std::string& cible);

class FichierEntier {
public:
  explicit FichierEntier(std::string cible) : cible_(std::move(cible)) {}
  FichierEntier(const FichierEntier&) = delete;
  FichierEntier& operator=(const FichierEntier&) = delete;
  ~FichierEntier();

  // Checks the target (above), then writes the contents into the temporary file. Returns "" on
  // success, else a message naming the target and the cause.
  std::string Preparer(std::string_view contenu);
  // Renames the prepared file over the target; same answer as Preparer.
  std::string Valider();

private:
  std::string cible_;
  std::string temporaire_;  // empty when there is none left to remove
};
