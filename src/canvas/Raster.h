#pragma once
// A plain grid of pixels, row by row from the top-left corner, no padding between rows.

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <vector>

#include "canvas/Colour.h"

// `nombre` pixels from `debut` set to `p`. The C library's wide-character fill stores 32-bit
// values as fast as the processor can (vector stores chosen at run time), where a loop compiled
// for any x86-64 stores half as wide: a third less time for the erase of a panel, which is the
// largest part of a redraw. A wide character is a 32-bit value on every platform we build for.
inline void RemplirPixels(Pixel* debut, std::size_t nombre, Pixel p) {
  static_assert(sizeof(wchar_t) == sizeof(Pixel));
  std::wmemset(reinterpret_cast<wchar_t*>(debut), static_cast<wchar_t>(p), nombre);
}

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

  void fill(Pixel p) { RemplirPixels(pixels_.data(), pixels_.size(), p); }

  bool operator==(const Raster&) const = default;

private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_) + static_cast<std::size_t>(x);
  }
  int largeur_, hauteur_;
  std::vector<Pixel> pixels_;
};
