#include "export/PanelPicture.h"

#include <algorithm>

namespace {

// Copies `source` with its top-left corner at (x0, y0), clipped to `cible`.
void copier(Raster& cible, const Raster& source, int x0, int y0) {
  const int xDebut = std::max(0, -x0), xFin = std::min(source.Width(), cible.Width() - x0);
  const int yDebut = std::max(0, -y0), yFin = std::min(source.Height(), cible.Height() - y0);
  if (xDebut >= xFin) return;
  for (int y = yDebut; y < yFin; ++y) {
    const Pixel* ligne = source.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(source.Width());
    std::copy(ligne + xDebut, ligne + xFin, &cible.at(x0 + xDebut, y0 + y));
  }
}

}  // namespace

void ComposerPanel1(Raster& panel, const Raster& paintBox2, const Raster& paintBox3,
                    const Raster& paintBox1, const Palette& palette) {
  panel.fill(PixelDe(palette.Resoudre(clBtnFace)));
  copier(panel, paintBox2, 8, 5);
  copier(panel, paintBox3, 512, 5);
  copier(panel, paintBox1, 545, 5);
}
