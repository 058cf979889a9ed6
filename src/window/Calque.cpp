/*
 * Keeps a copy of a raster with its canvas state and puts both back later. Garder stamps the copy
 * and the canvas with one new token; Poser compares the two tokens to choose between copying zones
 * and copying everything, so it needs a Garder first.
 */
#include "window/Calque.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace {

// The first token is 1, so no kept picture gets the 0 of an empty one.
std::uint64_t nouveauJeton() {
  static std::atomic<std::uint64_t> dernier{0};
  return ++dernier;
}

// `source` holds a picture of the raster's size, row by row.
void copierZone(const Pixel* source, Raster& cible, const Zone& z) {
  // The zone is half open: x0 = 2 and x1 = 5 copy columns 2, 3 and 4.
  const auto largeur = static_cast<std::size_t>(z.x1 - z.x0), pas = static_cast<std::size_t>(cible.Width());
  const Pixel* de = source + std::size_t(z.y0) * pas + std::size_t(z.x0);
  for (int y = z.y0; y < z.y1; ++y, de += pas) std::copy_n(de, largeur, &cible.at(z.x0, y));
}

EtatToile etatDe(const TCanvas& canvas) { return {canvas.Pen, canvas.Brush, canvas.Font, canvas.PenPos()}; }

void retablir(TCanvas& canvas, const EtatToile& etat) {
  canvas.Pen = etat.Pen;
  canvas.Brush = etat.Brush;
  canvas.Font = etat.Font;
  canvas.MoveTo(etat.Position.x, etat.Position.y);
}

}  // namespace

void ImageGardee::Garder(TCanvas& canvas) {
  const Raster& raster = canvas.raster();
  assert(raster.Width() == largeur_ && raster.Height() == hauteur_);
  std::copy_n(raster.data(), std::size_t(largeur_) * std::size_t(hauteur_), pixels_.get());
  etat_ = etatDe(canvas);
  // A new token at each keeping: a canvas still marked with the old one gets the whole copy.
  jeton_ = nouveauJeton();
  canvas.Modifiees.Marquer(jeton_);
}

void ImageGardee::Poser(TCanvas& canvas) const {
  Raster& raster = canvas.raster();
  assert(jeton_ != 0 && raster.Width() == largeur_ && raster.Height() == hauteur_);
  if (canvas.Modifiees.Jeton() == jeton_) {
    for (const Zone& z : canvas.Modifiees.Zones()) copierZone(pixels_.get(), raster, z);
  } else {
    std::copy_n(pixels_.get(), std::size_t(largeur_) * std::size_t(hauteur_), raster.data());
  }
  retablir(canvas, etat_);
  canvas.Modifiees.Marquer(jeton_);
}
