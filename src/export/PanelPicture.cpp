/*
 * Builds pictures by filling a raster with the button-face colour and copying finished rasters
 * onto it, clipped to its edges. ImageFenetre gathers the visible drawing areas of the shown
 * panels and passes them, with ImagePanel1's result, to ImageAvecDessins, which sets them in a
 * column. ComposerPanel1 is given its three rasters, while ImagePanel1 finds them among the form's
 * controls.
 */
#include "export/PanelPicture.h"

#include <algorithm>

#include "canvas/Clip.h"

namespace {

// Copies `source` with its top-left corner at (gauche, haut), clipped to `cible`.
void copier(Raster& cible, const Raster& source, int gauche, int haut) {
  // The far corner is summed in 64 bits, so a large offset plus the size cannot overflow int
  // before the clip.
  const Zone z = Decouper(cible, gauche, haut, std::int64_t{gauche} + source.Width(), std::int64_t{haut} + source.Height());
  if (z.Vide()) return;
  for (int y = z.y0; y < z.y1; ++y) {
    // Back from target to source coordinates: with gauche = -5 and a zone starting at x0 = 0, the
    // copy starts at source column 5.
    const Pixel* ligne = source.data() + static_cast<std::size_t>(y - haut) * static_cast<std::size_t>(source.Width()) +
                         (z.x0 - gauche);
    std::copy(ligne, ligne + (z.x1 - z.x0), &cible.at(z.x0, y));
  }
}

void copier(Raster& cible, const Raster& source, const Cadre& cadre) { copier(cible, source, cadre.Left, cadre.Top); }

}  // namespace

void ComposerPanel1(Raster& panel, const Raster& paintBox2, const Raster& paintBox3, const Raster& paintBox1,
                    const Palette& palette) {
  panel.fill(PixelDe(palette.Resoudre(clBtnFace)));
  copier(panel, paintBox2, CadrePaintBox2);
  copier(panel, paintBox3, CadrePaintBox3);
  copier(panel, paintBox1, CadrePaintBox1);
}

// The layout's paint boxes that are shown (Panel1 holds them all), each at its place there.
Raster ImagePanel1(const TForm1& f, const Palette& palette) {
  Raster panel(Panel1Largeur, Panel1Hauteur);
  panel.fill(PixelDe(palette.Resoudre(clBtnFace)));
  for (const TControl* c : f.Controles())
    if (c->Type == TypeControle::PaintBox && c->Visible)
      copier(panel, static_cast<const TPaintBox*>(c)->Boite.raster(), c->Left, c->Top);
  return panel;
}

Raster ImageAvecDessins(const Raster& panel1, const std::vector<const Raster*>& dessins, const Palette& palette) {
  if (dessins.empty()) return panel1;
  // The height starts with the top margin and each drawing adds its own plus one margin: heights
  // 100 and 50 give 8 + 108 + 58 = 174.
  int largeur = 0, hauteur = MargeDessins;
  for (const Raster* d : dessins) {
    largeur = std::max(largeur, d->Width());
    hauteur += d->Height() + MargeDessins;
  }
  Raster image(panel1.Width() + largeur + 2 * MargeDessins, std::max(panel1.Height(), hauteur));
  image.fill(PixelDe(palette.Resoudre(clBtnFace)));
  copier(image, panel1, 0, 0);
  int haut = MargeDessins;
  for (const Raster* d : dessins) {
    copier(image, *d, panel1.Width() + MargeDessins, haut);
    haut += d->Height() + MargeDessins;
  }
  return image;
}

Raster ImageFenetre(const TForm1& f, const Palette& palette, const PanneauxLateraux& panneaux) {
  // Owns the rasters that `dessins` points to, so it must live until the final picture is
  // composed.
  std::vector<std::unique_ptr<DessinsPanneau>> surfaces;
  std::vector<const Raster*> dessins;
  for (const auto& p : panneaux) {
    if (!p->Montre()) continue;
    p->Suivre();
    auto& s = surfaces.emplace_back(std::make_unique<DessinsPanneau>(*p, palette));
    for (const std::size_t i : s->Actualiser())
      if (p->Vue(i).visible) dessins.push_back(&s->Surface(i)->raster());  // a hidden row is not in the picture
  }
  return ImageAvecDessins(ImagePanel1(f, palette), dessins, palette);
}
