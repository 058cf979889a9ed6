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
class ImageGardee {
public:
  // The pixels are left as the allocator gives them (the system maps their pages only when they
  // are first written): nothing is read before Garder writes them all.
  ImageGardee(int largeur, int hauteur)
      : largeur_(largeur), hauteur_(hauteur), pixels_(new Pixel[std::size_t(largeur) * std::size_t(hauteur)]) {}

  // Keeps the raster and the canvas state as they are; the canvas is marked as holding it.
  void Garder(TCanvas& canvas);
  void Poser(TCanvas& canvas) const;

private:
  int largeur_, hauteur_;
  std::unique_ptr<Pixel[]> pixels_;
  EtatToile etat_;
  std::uint64_t jeton_ = 0;  // names this content among all kept pictures; 0 until kept
};

template <class Cle>
class Calque {
public:
  Calque(int largeur, int hauteur) : image_(largeur, hauteur) {}

  bool Tient(const Cle& cle) const { return gardee_ && *gardee_ == cle; }
  void Poser(TCanvas& canvas) const { image_.Poser(canvas); }

  // Told after the picture of `cle` was drawn from scratch on the canvas. A picture is kept once
  // it was drawn a few times in a row: a dragged slider draws a new one at every step, and keeping
  // each would cost a copy of the raster for nothing; and the start-up draws every picture up to
  // three times before its first frame (the show event, the window system's first exposures),
  // which the copies into fresh pages would delay by milliseconds. From the fourth time on (the
  // first tick), the picture is kept.
  void Dessinee(TCanvas& canvas, const Cle& cle) {
    fois_ = derniere_ && *derniere_ == cle ? fois_ + 1 : 1;
    derniere_ = cle;
    if (fois_ < FoisAvantDeGarder) return;
    image_.Garder(canvas);
    gardee_ = cle;
  }

private:
  static constexpr int FoisAvantDeGarder = 4;
  ImageGardee image_;
  std::optional<Cle> gardee_, derniere_;
  int fois_ = 0;  // how many times in a row derniere_ was drawn
};
