#include "canvas/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "canvas/Clip.h"

namespace {

void remplir(Raster& raster, Pixel p, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  const Zone z = Decouper(raster, x0, y0, x1, y1);
  if (z.Vide()) return;
  // The erase of a whole panel is most of a redraw: rows as wide as the raster are one run.
  const std::size_t largeur = static_cast<std::size_t>(z.x1 - z.x0);
  if (z.x0 == 0 && z.x1 == raster.Width()) {
    RemplirPixels(&raster.at(0, z.y0), largeur * static_cast<std::size_t>(z.y1 - z.y0), p);
    return;
  }
  for (int y = z.y0; y < z.y1; ++y) RemplirPixels(&raster.at(z.x0, y), largeur, p);
}

// Squared spans reach 2^128 for an ellipse across the whole int range: unsigned 128 bits hold them.
__extension__ using Grand = unsigned __int128;

std::uint64_t RacineEntiere(Grand q) {  // floor(sqrt(q)), q < 2^128
  // The double is off by up to 2^11 at the top of the range; one Newton step brings it within one.
  constexpr Grand Plafond = UINT64_MAX;
  Grand r = std::min(static_cast<Grand>(std::sqrt(static_cast<double>(q))), Plafond);
  if (r > 0) r = std::min((r + q / r) / 2, Plafond);
  while (r * r > q) --r;
  while (r < Plafond && (r + 1) * (r + 1) <= q) ++r;
  return static_cast<std::uint64_t>(r);
}

// floor(sqrt(q)) for q < 2^62: the double's root is within one of it.
std::uint64_t racineEntierePetite(std::uint64_t q) {
  auto r = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(q)));
  while (r * r > q) --r;
  while ((r + 1) * (r + 1) <= q) ++r;
  return r;
}

// The rows of the ellipse inscribed in [x1, x2) × [y1, y2). In half-pixel units from its centre,
// pixel (x, y) has u = 2x + 1 − (x1 + x2), v = 2y + 1 − (y1 + y2), and lies inside when
// u²·H² + v²·W² ≤ W²·H².
class EllipseInscrite {
public:
  EllipseInscrite(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
      : x1_(x1), y1_(y1), w_(x2 - x1), h_(y2 - y1), petite_(w_ <= Petite && h_ <= Petite) {
    if (h_ > 0 && h_ <= 2 * std::int64_t{Memorisees})
      std::fill_n(demi_.begin(), std::min<std::int64_t>(h_ / 2 + 1, Memorisees), Inconnue);
  }

  // The pixels of row y: [a, b), empty when a ≥ b.
  void Ligne(std::int64_t y, std::int64_t& a, std::int64_t& b) const {
    a = b = x1_;
    if (w_ <= 0 || h_ <= 0 || y < y1_ || y >= y1_ + h_) return;
    const std::int64_t v = 2 * (y - y1_) + 1 - h_;
    auto u = static_cast<std::int64_t>(demiLargeurDeLigne(v));
    if ((u + w_ + 1) % 2 != 0) --u;  // u has the parity of w + 1
    if (u < 0) return;
    a = x1_ + (w_ - 1 - u) / 2;
    b = x1_ + (w_ - 1 + u) / 2 + 1;
  }

private:
  // Up to this size W²·(H² − v²) < 2^60 holds in 64 bits, which every ellipse on a panel does.
  static constexpr std::int64_t Petite = 1 << 15;
  // The rows at v and −v (mirrored about the middle line) have the same span: each root is taken
  // once, for ellipses up to this many rows from the middle out (a panel's are within it). The |v|
  // of one ellipse all have the parity of H + 1, so |v| / 2 tells them apart.
  static constexpr std::size_t Memorisees = 512;
  static constexpr std::uint64_t Inconnue = UINT64_MAX;

  std::uint64_t demiLargeurDeLigne(std::int64_t v) const {
    const auto i = static_cast<std::size_t>(std::abs(v) / 2);
    const bool memorisable = h_ <= 2 * std::int64_t{Memorisees} && i < Memorisees;
    if (memorisable && demi_[i] != Inconnue) return demi_[i];
    const std::uint64_t u = petite_ ? DemiLargeurPetite(v) : DemiLargeur(v);
    if (memorisable) demi_[i] = u;
    return u;
  }

  std::uint64_t DemiLargeur(std::int64_t v) const {
    const Grand w2 = Grand(w_) * Grand(w_), h2 = Grand(h_) * Grand(h_);
    const Grand v2 = Grand(std::abs(v)) * Grand(std::abs(v));
    return RacineEntiere(w2 * (h2 - v2) / h2);
  }
  std::uint64_t DemiLargeurPetite(std::int64_t v) const {
    const auto w2 = static_cast<std::uint64_t>(w_ * w_), h2 = static_cast<std::uint64_t>(h_ * h_);
    const auto v2 = static_cast<std::uint64_t>(v * v);
    return racineEntierePetite(w2 * (h2 - v2) / h2);
  }

  std::int64_t x1_, y1_, w_, h_;
  bool petite_;
  mutable std::array<std::uint64_t, Memorisees> demi_;
};

// One row of an ellipse, a ≤ dedansA ≤ dedansB ≤ b: the outline on [a, dedansA) and
// [dedansB, b), the brush between, clipped to the row once (a panel's circle paints a few
// hundred rows, and three clipped fills a row cost more than the pixels).
void peindreLigne(Pixel* ligne, std::int64_t largeur, Pixel trait, Pixel fond, std::int64_t a, std::int64_t dedansA,
                  std::int64_t dedansB, std::int64_t b) {
  const auto borne = [largeur](std::int64_t x) { return std::clamp<std::int64_t>(x, 0, largeur); };
  a = borne(a), dedansA = borne(dedansA), dedansB = borne(dedansB), b = borne(b);
  for (std::int64_t x = a; x < dedansA; ++x) ligne[x] = trait;
  if (dedansB > dedansA) RemplirPixels(ligne + dedansA, static_cast<std::size_t>(dedansB - dedansA), fond);
  for (std::int64_t x = dedansB; x < b; ++x) ligne[x] = trait;
}

}  // namespace

void PeindreRectangle(Raster& raster, Pixel trait, Pixel fond, int epaisseur, int x1, int y1, int x2, int y2) {
  const std::int64_t e = std::max(epaisseur, 1);
  const std::int64_t haut = std::min<std::int64_t>(y1 + e, y2), bas = std::max<std::int64_t>(y2 - e, y1);
  remplir(raster, trait, x1, y1, x2, haut);
  remplir(raster, trait, x1, bas, x2, y2);
  remplir(raster, trait, x1, haut, std::min<std::int64_t>(x1 + e, x2), bas);
  remplir(raster, trait, std::max<std::int64_t>(x2 - e, x1), haut, x2, bas);
  remplir(raster, fond, x1 + e, y1 + e, x2 - e, y2 - e);
}

void PeindreEllipse(Raster& raster, Pixel trait, Pixel fond, int epaisseur, int x1, int y1, int x2, int y2) {
  const Zone z = Decouper(raster, x1, y1, x2, y2);
  if (z.Vide()) return;
  const std::int64_t r = std::max(epaisseur, 1) - 1;
  const EllipseInscrite bord(x1, y1, x2, y2);
  const EllipseInscrite interieur(std::int64_t{x1} + r, std::int64_t{y1} + r, std::int64_t{x2} - r,
                                  std::int64_t{y2} - r);
  // The shrunk ellipse's rows above, on and below the row being painted, moved down one row at a
  // time; with a width-1 pen it is the ellipse itself.
  std::int64_t ha, hb, ia, ib, ba, bb;
  interieur.Ligne(z.y0 - 1, ha, hb);
  interieur.Ligne(z.y0, ia, ib);
  for (int y = z.y0; y < z.y1; ++y, ha = ia, hb = ib, ia = ba, ib = bb) {
    interieur.Ligne(y + 1, ba, bb);
    std::int64_t a = ia, b = ib;
    if (r > 0) bord.Ligne(y, a, b);
    // The enclosed pixels of this row: inside the shrunk ellipse, not at its row ends, and with the
    // rows above and below inside it too. The rows of an ellipse are single runs, so this is a run.
    std::int64_t dedansA = std::max({ia + 1, ha, ba}), dedansB = std::min({ib - 1, hb, bb});
    if (dedansA >= dedansB) dedansA = dedansB = b;
    peindreLigne(&raster.at(0, y), raster.Width(), trait, fond, a, dedansA, dedansB, b);
  }
}

// Every row of PeindreEllipse paints the whole span of the ellipse at that row (outline and fill),
// and the spans narrow from the middle rows out, so the rows within a half-height / √2 of the
// middle (the square inscribed in a circle) all cover the span of the band's first and last rows.
Zone RecouvertParEllipse(const Raster& raster, int x1, int y1, int x2, int y2) {
  const std::int64_t h = std::int64_t{y2} - y1;
  if (x2 <= x1 || h <= 0) return {};
  const EllipseInscrite ellipse(x1, y1, x2, y2);
  const std::int64_t haut = y1 + h / 2 - static_cast<std::int64_t>(static_cast<double>(h) * 0.35);
  const std::int64_t bas = y1 + (h + 1) / 2 + static_cast<std::int64_t>(static_cast<double>(h) * 0.35);
  std::int64_t ha, hb, ba, bb;
  ellipse.Ligne(haut, ha, hb);
  ellipse.Ligne(bas - 1, ba, bb);
  return Decouper(raster, std::max(ha, ba), haut, std::min(hb, bb), bas);
}
