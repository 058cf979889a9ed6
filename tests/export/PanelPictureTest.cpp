#include "export/PanelPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

Raster uni(int largeur, int hauteur, TColor c) {
  Raster r(largeur, hauteur);
  r.fill(PixelDe(c));
  return r;
}

// The smallest rectangle holding every pixel of value p: {x1, y1, x2, y2}, x2 and y2 excluded.
std::array<int, 4> etendue(const Raster& r, Pixel p) {
  std::array<int, 4> b{r.Width(), r.Height(), 0, 0};
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x)
      if (r.at(x, y) == p) b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x + 1), std::max(b[3], y + 1)};
  return b;
}

}  // namespace

TEST(ComposerPanel1, PaintBoxesInTheirPlacesOnThePanelColour) {
  Palette palette;
  palette.BtnFace = RGB(1, 2, 3);
  Raster panel(Panel1Largeur, Panel1Hauteur);
  ComposerPanel1(panel, uni(500, 501, clRed), uni(33, 506, clGreen), uni(530, 501, clBlue), palette);

  EXPECT_EQ(etendue(panel, PixelDe(clRed)), (std::array{8, 5, 508, 506}));
  EXPECT_EQ(etendue(panel, PixelDe(clGreen)), (std::array{512, 5, 545, 511}));
  EXPECT_EQ(etendue(panel, PixelDe(clBlue)), (std::array{545, 5, 1075, 506}));
  // Everything else is the panel colour as the palette gives it.
  const int peint = 500 * 501 + 33 * 506 + 530 * 501;
  int face = 0;
  for (int y = 0; y < Panel1Hauteur; ++y)
    for (int x = 0; x < Panel1Largeur; ++x) face += panel.at(x, y) == PixelDe(RGB(1, 2, 3));
  EXPECT_EQ(face, Panel1Largeur * Panel1Hauteur - peint);
}
