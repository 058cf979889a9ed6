#include "export/PanelPicture.h"

#include "../actions/PanneauEssai.h"
#include "window/FenetreSansAffichage.h"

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

// A shown panel's drawing areas stand at the right of Panel1, the column's margin around them;
// hidden, or with none, the picture is Panel1 alone.
TEST(ImageFenetre, AShownPanelsDrawingAreasAtTheRightOfPanel1) {
  Palette palette;
  palette.BtnFace = RGB(1, 2, 3);
  FenetreSansAffichage sansAffichage{","};
  sansAffichage.DemarrerCommeLaBoucle();
  PanneauxLateraux panneaux;
  auto* essai = static_cast<PanneauEssai*>(panneaux.emplace_back(std::make_unique<PanneauEssai>()).get());
  const Raster image = ImageFenetre(sansAffichage.Fenetre(), palette, panneaux);
  ASSERT_EQ(image.Width(), Panel1Largeur + PanneauEssai::Largeur + 2 * MargeDessins);
  ASSERT_EQ(image.Height(), Panel1Hauteur);
  const int x = Panel1Largeur + MargeDessins, y = MargeDessins + essai->ligne;
  const Pixel face = PixelDe(RGB(1, 2, 3)), rouge = PixelDe(clRed);
  EXPECT_EQ(image.at(x, y), rouge);
  EXPECT_EQ(image.at(x + PanneauEssai::Largeur - 2, y), rouge);
  EXPECT_EQ(image.at(x + PanneauEssai::Largeur - 1, y), face);  // the line's end pixel
  EXPECT_EQ(image.at(x - 1, y), face);
  EXPECT_EQ(image.at(x, y - 1), face);
  EXPECT_EQ(image.at(x + PanneauEssai::Largeur + MargeDessins - 1, y), face);

  essai->montre = false;
  const Raster seul = ImageFenetre(sansAffichage.Fenetre(), palette, panneaux);
  const Raster panel1 = ImagePanel1(sansAffichage.Fenetre(), palette);
  ASSERT_EQ(seul.Width(), Panel1Largeur);
  EXPECT_TRUE(std::equal(seul.data(), seul.data() + Panel1Largeur * Panel1Hauteur, panel1.data()));
}
