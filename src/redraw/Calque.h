#pragma once
// A layer: one picture of a paint box kept aside, with the canvas state its drawing left, under
// the key of everything that drawing reads. Put back for the same key, it gives the raster and
// the canvas exactly what drawing the picture again would give.

#include <cstdint>
#include <memory>
#include <optional>

#include "canvas/Canvas.h"
#include "canvas/Raster.h"

// What a canvas keeps from one call to the next.
struct EtatToile {
  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint Position;
};

// The picture itself. Putting it back copies the whole raster, or, when the raster held this very
// picture at the canvas's last mark, only the zones the canvas painted since (an animation tick
// then copies back the few hundred pixels of the last cursor line and phasors).
//
// A picture drawn over another kept one (the layer below) notes where it was painted over it:
// the two then differ only there, so where the raster held either at the mark, the other goes
// back by those zones and the canvas's (a dragged pulsation puts back v's circle after a step
// that put back the whole background, and the background after one that drew i's circle anew).
class ImageGardee {
public:
  // The pixels are left as the allocator gives them (the system maps their pages only when they
  // are first written): nothing is read before Garder writes them all.
  ImageGardee(int largeur, int hauteur)
      : largeur_(largeur),
        hauteur_(hauteur),
        pixels_(new Pixel[std::size_t(largeur) * std::size_t(hauteur)]),
        zonesSurDessous_(new Zone[ZonesModifiees::Capacite]) {}

  // Keeps the raster and the canvas state as they are; the canvas is marked as holding it.
  // `dessous`, if given, is the picture this one is drawn over.
  void Garder(TCanvas& canvas, ImageGardee* dessous = nullptr);
  // `recouvert`: pixels the caller paints over, every one, before anything reads the raster; they
  // are left as they are where the picture goes back by zones.
  void Poser(TCanvas& canvas, const Zone& recouvert = {}) const;

private:
  // Whether this picture differs from `dessous_`'s only in its zones over it.
  bool SurDessous() const { return dessous_ != nullptr && jetonDessous_ != 0 && dessous_->jeton_ == jetonDessous_; }

  int largeur_, hauteur_;
  std::unique_ptr<Pixel[]> pixels_;
  EtatToile etat_;
  std::uint64_t jeton_ = 0;  // names this content among all kept pictures; 0 until kept
  // The picture below when this one was kept, by its content's name (0: none), and where the
  // canvas had painted over it then; the last picture kept over this one.
  const ImageGardee* dessous_ = nullptr;
  std::uint64_t jetonDessous_ = 0;
  std::unique_ptr<Zone[]> zonesSurDessous_;
  int nombreZonesSurDessous_ = 0;
  const ImageGardee* dessus_ = nullptr;
};

template <class Cle>
class Calque {
public:
  Calque(int largeur, int hauteur) : image_(largeur, hauteur) {}

  bool Tient(const Cle& cle) const { return gardee_ && *gardee_ == cle; }
  void Poser(TCanvas& canvas, const Zone& recouvert = {}) const { image_.Poser(canvas, recouvert); }

  // Told after the picture of `cle` was drawn from scratch on the canvas. A picture is kept once
  // it was drawn a few times in a row: a dragged slider draws a new one at every step, and keeping
  // each would cost a copy of the raster for nothing; and the start-up draws every picture up to
  // three times before its first frame (the show event, the window system's first exposures),
  // which the copies into fresh pages would delay by milliseconds. From the fourth time on (the
  // first tick), the picture is kept.
  // `dessous` is the layer whose picture it was drawn over, if any.
  template <class CleDessous = Cle>
  void Dessinee(TCanvas& canvas, const Cle& cle, Calque<CleDessous>* dessous = nullptr) {
    fois_ = derniere_ && *derniere_ == cle ? fois_ + 1 : 1;
    derniere_ = cle;
    if (fois_ < FoisAvantDeGarder) return;
    image_.Garder(canvas, dessous ? &dessous->image_ : nullptr);
    gardee_ = cle;
  }

private:
  template <class>
  friend class Calque;
  static constexpr int FoisAvantDeGarder = 4;
  ImageGardee image_;
  std::optional<Cle> gardee_, derniere_;
  int fois_ = 0;  // how many times in a row derniere_ was drawn
};
