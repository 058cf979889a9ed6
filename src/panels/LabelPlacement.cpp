/*
 * Scores candidate text boxes against the stored obstacles and keeps the cheapest: MeilleurePlace
 * prices each box through Obstacles::Cout, which calls TraitTouche for the lines.
 */
#include "panels/LabelPlacement.h"

#include <algorithm>
#include <cmath>

// Liang–Barsky clipping of the segment against the box grown by the half-width and a pixel of
// air: whether any part of it is left.
bool TraitTouche(const TraitObstacle& t, const BoiteTexte& b) {
  const double m = t.demiLargeur + 1;
  // x1 and y1 are exclusive, hence the − 1: with m = 2, columns 10 to 20 become 8 to 21.
  const double bx0 = b.x0 - m, by0 = b.y0 - m, bx1 = b.x1 - 1 + m, by1 = b.y1 - 1 + m;
  const double dx = t.x1 - t.x0, dy = t.y1 - t.y0;
  double u0 = 0, u1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {t.x0 - bx0, bx1 - t.x0, t.y0 - by0, by1 - t.y0};
  for (int k = 0; k < 4; ++k) {
    // Parallel to this edge, so no division: the segment is wholly outside it or not cut by it.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0)
      u0 = std::max(u0, r);
    else
      u1 = std::min(u1, r);
    if (u0 > u1) return false;
  }
  return true;
}

int Obstacles::Cout(const BoiteTexte& b, int largeur, int hauteur) const {
  int cout = 0;
  // Penalties add up: two lines of gravity 2 and one of gravity 1 cost 21, still under one covered
  // text.
  if (b.x0 < 0 || b.y0 < 0 || b.x1 > largeur || b.y1 > hauteur) cout += 1000;
  for (std::size_t k = 0; k < nBoites_; ++k)
    if (b.Touche(boites_[k])) cout += 100;
  for (std::size_t k = 0; k < nTraits_; ++k)
    if (TraitTouche(traits_[k], b)) cout += traits_[k].gravite == 2 ? 10 : 1;
  return cout;
}

BoiteTexte MeilleurePlace(const Obstacles& o, const BoiteTexte* candidats, std::size_t n, int largeur, int hauteur) {
  std::size_t meilleur = 0;
  int moindre = -1;
  for (std::size_t k = 0; k < n; ++k) {
    const int c = o.Cout(candidats[k], largeur, hauteur);
    // Strict, so the earliest wins a tie; −1 means nothing priced yet.
    if (moindre < 0 || c < moindre) {
      moindre = c;
      meilleur = k;
      if (c == 0) break;
    }
  }
  // Needs n ≥ 1, as index 0 is read even when the loop never ran.
  return candidats[meilleur];
}
