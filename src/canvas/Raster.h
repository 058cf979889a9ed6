#pragma once
// A plain grid of pixels, row by row from the top-left corner, no padding between rows.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "canvas/Colour.h"

class Raster {
public:
  Raster(int largeur, int hauteur)
      : largeur_(largeur),
        hauteur_(hauteur),
        pixels_(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur), PixelDe(clWhite)) {}

  int Width() const { return largeur_; }
  int Height() const { return hauteur_; }

  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }

  // Unchecked: callers clip first.
  Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
  Pixel at(int x, int y) const { return pixels_[index(x, y)]; }

  void fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

  bool operator==(const Raster&) const = default;

private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_) + static_cast<std::size_t>(x);
  }
  int largeur_, hauteur_;
  std::vector<Pixel> pixels_;
};
