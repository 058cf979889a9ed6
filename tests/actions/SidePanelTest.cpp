// A side panel's rows as every front-end uses them: a change handed over by the row's kind, and a
// drawing area's raster drawn by our canvas, again only when its view or the contrast changed.

#include <gtest/gtest.h>

#include "PanneauEssai.h"

namespace {

bool rouge(const SurfaceDessin& s, int x, int y) { return s.raster().at(x, y) == PixelDe(clRed); }

}  // namespace

TEST(PanneauLateral, ACommandGoesToTheHandlerOfItsRowsKind) {
  PanneauEssai p;
  EXPECT_EQ(p.Commande(0, 0, ""), "ligne 3");  // the button
  EXPECT_EQ(p.Commande(1, 1, "x"), "");        // a drawing area takes no change
  EXPECT_EQ(p.Commande(2, 1, "x"), "");        // past the rows
  EXPECT_EQ(p.ligne, 3);
}

TEST(DessinsPanneau, DrawnOnceThenAgainWhenItsViewOrTheContrastChanges) {
  Palette palette;
  PanneauEssai p;
  DessinsPanneau d(p, palette);
  EXPECT_EQ(d.Surface(0), nullptr);  // a button has no raster
  ASSERT_NE(d.Surface(1), nullptr);
  EXPECT_EQ(d.Surface(1)->Width(), PanneauEssai::Largeur);
  EXPECT_EQ(d.Surface(1)->Height(), PanneauEssai::Hauteur);

  EXPECT_EQ(d.Actualiser(), std::vector<std::size_t>{1});
  const SurfaceDessin& s = *d.Surface(1);
  EXPECT_TRUE(rouge(s, 0, 2));
  EXPECT_TRUE(rouge(s, PanneauEssai::Largeur - 2, 2));
  EXPECT_FALSE(rouge(s, PanneauEssai::Largeur - 1, 2));  // a line leaves its end pixel unpainted
  EXPECT_EQ(s.raster().at(0, 3), PixelDe(palette.Resoudre(clBtnFace)));

  EXPECT_TRUE(d.Actualiser().empty());  // nothing changed: the raster is kept
  EXPECT_EQ(p.dessins, 1);

  p.Presser(0);  // the line moves down: wiped and drawn again
  EXPECT_EQ(d.Actualiser(), std::vector<std::size_t>{1});
  EXPECT_FALSE(rouge(s, 0, 2));
  EXPECT_TRUE(rouge(s, 0, 3));

  palette.ContrasteEleve = true;
  EXPECT_EQ(d.Actualiser(), std::vector<std::size_t>{1});
  EXPECT_EQ(d.Actualiser(true), std::vector<std::size_t>{1});  // the window's colours changed
  EXPECT_EQ(p.dessins, 4);
}
