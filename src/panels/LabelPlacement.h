#pragma once
// Where a text of ours goes: among candidate places, the first that stays inside the panel and
// covers no other text and no line it must leave in sight; failing that, the one that does least
// harm (another text covered is worse than a line, a line worse than a thin guide). Fixed-size
// arrays: placing allocates nothing.

#include <array>
#include <cstddef>

struct BoiteTexte {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 ≤ x < x1, y0 ≤ y < y1
  bool Touche(const BoiteTexte& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
};

struct TraitObstacle {
  double x0, y0, x1, y1;
  double demiLargeur;  // half the pen's width, in pixels
  int gravite;         // 2: a phasor or a curve, 1: an axis or a projection
};

class Obstacles {
public:
  static constexpr std::size_t CapaciteBoites = 32, CapaciteTraits = 16;
  void AjouterBoite(const BoiteTexte& b) {
    if (nBoites_ < CapaciteBoites) boites_[nBoites_++] = b;
  }
  void AjouterTrait(const TraitObstacle& t) {
    if (nTraits_ < CapaciteTraits) traits_[nTraits_++] = t;
  }
  // What a text in `b` would cost on a panel `largeur` × `hauteur`: 0 when it is free.
  int Cout(const BoiteTexte& b, int largeur, int hauteur) const;

private:
  std::array<BoiteTexte, CapaciteBoites> boites_{};
  std::array<TraitObstacle, CapaciteTraits> traits_{};
  std::size_t nBoites_ = 0, nTraits_ = 0;
};

// The least costly of the `n` candidates, the earliest among equals.
BoiteTexte MeilleurePlace(const Obstacles& o, const BoiteTexte* candidats, std::size_t n, int largeur, int hauteur);

// Whether the segment, widened by its half-width and a pixel of air, crosses the box.
bool TraitTouche(const TraitObstacle& t, const BoiteTexte& b);
