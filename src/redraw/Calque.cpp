#include "redraw/Calque.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstring>
#include <span>

namespace {

std::uint64_t nouveauJeton() {
  static std::atomic<std::uint64_t> dernier{0};
  return ++dernier;
}

// The rows of a zone `Bloc` pixels wide or less, taken as that many from where they start (moved
// left where the row would end first), in one copy of a fixed size.
template <int Bloc>
void copierBlocs(const Pixel* source, Raster& cible, const Zone& z) {
  const int x0 = std::min(z.x0, cible.Width() - Bloc);
  const auto pas = static_cast<std::size_t>(cible.Width());
  const Pixel* de = source + std::size_t(z.y0) * pas + std::size_t(x0);
  for (int y = z.y0; y < z.y1; ++y, de += pas) std::memcpy(&cible.at(x0, y), de, Bloc * sizeof(Pixel));
}

// `source` holds a picture of the raster's size, row by row, and the raster holds it outside the
// zones painted since the mark. Most zones are a segment of a curve, a few pixels wide and a score
// of rows high, where one library call a row would cost more than its pixels: their rows are
// copied in fixed blocks the compiler writes out. A block reaching past its zone copies the
// picture's own pixels there, which every pixel holds again once all the zones are copied.
void copierZone(const Pixel* source, Raster& cible, const Zone& z) {
  const int largeur = z.x1 - z.x0;
  if (largeur <= 8 && cible.Width() >= 8) return copierBlocs<8>(source, cible, z);
  if (largeur <= 16 && cible.Width() >= 16) return copierBlocs<16>(source, cible, z);
  const auto pas = static_cast<std::size_t>(cible.Width());
  const Pixel* de = source + std::size_t(z.y0) * pas + std::size_t(z.x0);
  for (int y = z.y0; y < z.y1; ++y, de += pas) std::copy_n(de, std::size_t(largeur), &cible.at(z.x0, y));
}

// The zone but what lies in `recouvert`: up to four bands, above, below, left and right of it.
template <class Copie>
void horsDe(const Zone& z, const Zone& recouvert, Copie copier) {
  const Zone r{std::max(z.x0, recouvert.x0), std::max(z.y0, recouvert.y0), std::min(z.x1, recouvert.x1),
               std::min(z.y1, recouvert.y1)};
  if (r.Vide()) return copier(z);
  if (z.y0 < r.y0) copier({z.x0, z.y0, z.x1, r.y0});
  if (r.y1 < z.y1) copier({z.x0, r.y1, z.x1, z.y1});
  if (z.x0 < r.x0) copier({z.x0, r.y0, r.x0, r.y1});
  if (r.x1 < z.x1) copier({r.x1, r.y0, z.x1, r.y1});
}

EtatToile etatDe(const TCanvas& canvas) { return {canvas.Pen, canvas.Brush, canvas.Font, canvas.PenPos()}; }

void retablir(TCanvas& canvas, const EtatToile& etat) {
  canvas.Pen = etat.Pen;
  canvas.Brush = etat.Brush;
  canvas.Font = etat.Font;
  canvas.MoveTo(etat.Position.x, etat.Position.y);
}

}  // namespace

void ImageGardee::Garder(TCanvas& canvas, ImageGardee* dessous) {
  const Raster& raster = canvas.raster();
  assert(raster.Width() == largeur_ && raster.Height() == hauteur_);
  std::copy_n(raster.data(), std::size_t(largeur_) * std::size_t(hauteur_), pixels_.get());
  etat_ = etatDe(canvas);
  // Drawn over `dessous` as the canvas's mark says: the raster holds it but in the zones noted since.
  dessous_ = dessous;
  jetonDessous_ = 0;
  nombreZonesSurDessous_ = 0;
  if (dessous != nullptr && dessous->jeton_ != 0 && canvas.Modifiees.Jeton() == dessous->jeton_) {
    const auto zones = canvas.Modifiees.Zones();
    std::copy(zones.begin(), zones.end(), zonesSurDessous_.get());
    nombreZonesSurDessous_ = static_cast<int>(zones.size());
    jetonDessous_ = dessous->jeton_;
    dessous->dessus_ = this;
  }
  jeton_ = nouveauJeton();
  canvas.Modifiees.Marquer(jeton_);
}

void ImageGardee::Poser(TCanvas& canvas, const Zone& recouvert) const {
  Raster& raster = canvas.raster();
  assert(jeton_ != 0 && raster.Width() == largeur_ && raster.Height() == hauteur_);
  const std::uint64_t tenue = canvas.Modifiees.Jeton();
  // The zones where the picture the raster held at the mark differs from this one.
  std::span<const Zone> ecarts;
  bool parZones = tenue == jeton_;
  if (!parZones && tenue != 0 && SurDessous() && tenue == jetonDessous_) {
    ecarts = {zonesSurDessous_.get(), static_cast<std::size_t>(nombreZonesSurDessous_)};
    parZones = true;
  } else if (!parZones && tenue != 0 && dessus_ != nullptr && dessus_->SurDessous() && dessus_->dessous_ == this &&
             dessus_->jeton_ == tenue) {
    ecarts = {dessus_->zonesSurDessous_.get(), static_cast<std::size_t>(dessus_->nombreZonesSurDessous_)};
    parZones = true;
  }
  if (parZones) {
    const auto copier = [&](const Zone& z) { copierZone(pixels_.get(), raster, z); };
    for (const Zone& z : canvas.Modifiees.Zones()) horsDe(z, recouvert, copier);
    for (const Zone& z : ecarts) horsDe(z, recouvert, copier);
  } else {
    std::copy_n(pixels_.get(), std::size_t(largeur_) * std::size_t(hauteur_), raster.data());
  }
  retablir(canvas, etat_);
  canvas.Modifiees.Marquer(jeton_);
}
