/*
 * Composes one raster from three others: the ground takes the button-face colour, then each paint
 * box is copied to its fixed place, clipped to the panel. ImagePanel1 allocates the panel and
 * hands the form's rasters to ComposerPanel1, which can also refill a raster its caller keeps.
 */
#include "export/PanelPicture.h"

#include <algorithm>

#include "canvas/Clip.h"

namespace {

// Copies `source` with its top-left corner where `cadre` puts it, clipped to `cible`.
void copier(Raster& cible, const Raster& source, const Cadre& cadre) {
  // The far edges are summed in 64 bits, so they cannot overflow an int before the clipping.
  const Zone z = Decouper(cible, cadre.Left, cadre.Top, std::int64_t{cadre.Left} + source.Width(),
                          std::int64_t{cadre.Top} + source.Height());
  if (z.Vide()) return;
  for (int y = z.y0; y < z.y1; ++y) {
    // Skips the source rows and columns the clipping cut off: with Top = -3 and z.y0 = 0, copying
    // starts at source row 3.
    const Pixel* ligne = source.data() +
                         static_cast<std::size_t>(y - cadre.Top) * static_cast<std::size_t>(source.Width()) +
                         (z.x0 - cadre.Left);
    std::copy(ligne, ligne + (z.x1 - z.x0), &cible.at(z.x0, y));
  }
}

}  // namespace

void ComposerPanel1(Raster& panel, const Raster& paintBox2, const Raster& paintBox3, const Raster& paintBox1,
                    const Palette& palette) {
  panel.fill(PixelDe(palette.Resoudre(clBtnFace)));
  // The fill must come first, and where places overlap the later copy wins.
  copier(panel, paintBox2, CadrePaintBox2);
  copier(panel, paintBox3, CadrePaintBox3);
  copier(panel, paintBox1, CadrePaintBox1);
}

Raster ImagePanel1(const TForm1& f, const Palette& palette) {
  Raster panel(Panel1Largeur, Panel1Hauteur);
  ComposerPanel1(panel, f.PaintBox2.Boite.raster(), f.PaintBox3.Boite.raster(), f.PaintBox1.Boite.raster(), palette);
  return panel;
}
