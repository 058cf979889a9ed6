#pragma once
// What a canvas has painted since a mark: rectangles, each new one merged into the last when
// their union wastes next to nothing (the segments of a curve follow one another), the last one
// growing to take in the rest once they are too many. A picture kept aside (a layer) is put back
// on the raster by copying only these rectangles, when the raster held exactly that picture at the
// mark: after a curve, a few thousand pixels along it instead of the whole panel.
//
// Every primitive notes a rectangle that covers all it may paint (clipped to the raster); noting
// more than was painted only costs a longer copy, noting less would leave stale pixels.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "canvas/Clip.h"

class ZonesModifiees {
public:
  static constexpr int Capacite = 1024;

  // Whether zones are worth noting: only while the raster is known to hold a kept picture.
  bool Suivies() const { return jeton_ != 0; }

  // `z` lies on a raster of that size; a zone over all of it leaves nothing worth putting back
  // by zones, and the mark is forgotten (which makes every later primitive skip its note).
  void Noter(const Zone& z, int largeur, int hauteur) {
    if (!Suivies() || z.Vide()) return;
    if (z.x0 == 0 && z.y0 == 0 && z.x1 == largeur && z.y1 == hauteur) {
      Oublier();
      return;
    }
    if (nombre_ > 0) {
      Zone& derniere = zones_[static_cast<std::size_t>(nombre_ - 1)];
      const Zone u = Union(derniere, z);
      if (nombre_ == Capacite || Aire(u) <= Aire(derniere) + Aire(z) + PerteAdmise) {
        derniere = u;
        return;
      }
    }
    zones_[static_cast<std::size_t>(nombre_++)] = z;
  }

  // The mark: `jeton` names the picture the raster holds from now on (0: none known).
  void Marquer(std::uint64_t jeton) {
    jeton_ = jeton;
    nombre_ = 0;
  }
  // The raster was changed other than through the canvas (the system's repaint).
  void Oublier() { Marquer(0); }

  std::uint64_t Jeton() const { return jeton_; }
  std::span<const Zone> Zones() const { return {zones_.data(), static_cast<std::size_t>(nombre_)}; }

private:
  static constexpr std::int64_t PerteAdmise = 16;  // pixels copied for nothing, against one more zone
  static std::int64_t Aire(const Zone& z) { return std::int64_t{z.x1 - z.x0} * (z.y1 - z.y0); }
  static Zone Union(const Zone& a, const Zone& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  }

  std::array<Zone, Capacite> zones_{};
  int nombre_ = 0;
  std::uint64_t jeton_ = 0;
};

// What a line from (x0, y0) to (x1, y1) may paint with a pen of that width: its box, both ends
// included, widened on every side by the reach of the pen's dot (width / 2).
inline Zone EmpriseTrait(const Raster& raster, int x0, int y0, int x1, int y1, int largeur) {
  const std::int64_t marge = std::max(largeur, 1) / 2;
  return Decouper(raster, std::int64_t{std::min(x0, x1)} - marge, std::int64_t{std::min(y0, y1)} - marge,
                  std::int64_t{std::max(x0, x1)} + marge + 1, std::int64_t{std::max(y0, y1)} + marge + 1);
}
