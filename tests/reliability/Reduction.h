#pragma once
// Delta debugging: the shortest sub-list of a failing list of actions that still fails, found by
// dropping chunks, then single items, while the failure persists. The result is 1-minimal: no
// single item can be dropped from it.

#include <algorithm>
#include <cstddef>
#include <vector>

// `echoue(liste)` must be true for `liste` itself.
template <class T, class Echoue>
std::vector<T> Reduire(std::vector<T> liste, Echoue echoue) {
  if (echoue(std::vector<T>{})) return {};
  std::size_t morceaux = 2;
  while (liste.size() >= 2) {
    const std::size_t taille = liste.size();
    const std::size_t longueur = (taille + morceaux - 1) / morceaux;
    bool reduite = false;
    for (std::size_t debut = 0; debut < taille && !reduite; debut += longueur) {
      std::vector<T> reste(liste.begin(), liste.begin() + std::ptrdiff_t(debut));
      reste.insert(reste.end(), liste.begin() + std::ptrdiff_t(std::min(debut + longueur, taille)), liste.end());
      if (echoue(reste)) {
        liste = std::move(reste);
        morceaux = std::max<std::size_t>(morceaux - 1, 2);
        reduite = true;
      }
    }
    if (!reduite) {
      if (morceaux >= taille) break;
      morceaux = std::min(morceaux * 2, taille);
    }
  }
  return liste;
}
