#pragma once
// A small canvas on a raster of a colour no drawing uses, so "painted" means "changed".

#include <vector>

#include "canvas/Canvas.h"

inline constexpr Pixel kVierge = PixelDe(RGB(1, 2, 3));

struct Toile {
  Toile(int largeur, int hauteur) : raster(largeur, hauteur), canvas(raster, palette) { raster.fill(kVierge); }

  bool Peint(int x, int y) const { return raster.at(x, y) != kVierge; }
  Pixel At(int x, int y) const { return raster.at(x, y); }

  std::vector<TPoint> PixelsPeints() const {
    std::vector<TPoint> peints;
    for (int y = 0; y < raster.Height(); ++y)
      for (int x = 0; x < raster.Width(); ++x)
        if (Peint(x, y)) peints.push_back({x, y});
    return peints;
  }

  Palette palette;
  Raster raster;
  TCanvas canvas;
};

inline Pixel Px(TColor c) { return PixelDe(c); }
