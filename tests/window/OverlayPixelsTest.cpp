// How the full redraw and the time-cursor overlay share PaintBox1: the overlay is drawn after the
// redraw of its own handler, any later full redraw erases it, "Tracer-courbe(s)" draws over it,
// and "Nettoyage" leaves only the backgrounds.

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "controls/SurfaceDessin.h"
#include "panels/Oscillogram.h"
#include "panels/Phasors.h"

namespace {

class OverlayTest : public FenetreTest {
protected:
  static constexpr int Curseur = 210;     // between two ticks of the time axis
  static constexpr int LigneLibre = 100;  // a row that nothing black crosses at that column

  void SetUp() override {
    Demarrer();
    f.ScrollBar4.SetPosition(Curseur);
  }
  Pixel Noir() const { return PixelDe(clBlack); }
  int NoirsDansLaColonne() const {
    const Raster& r = f.PaintBox1.Boite.raster();
    int n = 0;
    for (int y = 0; y < r.Height(); ++y) n += r.at(Curseur, y) == Noir();
    return n;
  }
};

TEST_F(OverlayTest, CursorColumnIsBlackFromTopToBottom) { EXPECT_EQ(NoirsDansLaColonne(), f.PaintBox1.Height); }

TEST_F(OverlayTest, NextFullRedrawErasesTheOverlay) {
  f.RepeintSysteme();
  EXPECT_NE(f.PaintBox1.Boite.raster().at(Curseur, LigneLibre), Noir());
  EXPECT_LT(NoirsDansLaColonne(), 30);  // what is left is the axis and the graduation's texts

  f.ScrollBar4.SetPosition(Curseur + 3);
  f.OnTimer();  // the deferred redraw of that paint
  EXPECT_NE(f.PaintBox1.Boite.raster().at(Curseur + 3, LigneLibre), Noir());
}

TEST_F(OverlayTest, DrawingTheCurvesAgainKeepsTheOverlay) {
  f.BtnTracer_Courbes.Click();
  EXPECT_EQ(f.PaintBox1.Boite.raster().at(Curseur, LigneLibre), Noir());
}

// After "Nettoyage" each panel holds exactly what its background drawing gives on a blank box.
TEST_F(OverlayTest, CleaningLeavesOnlyTheBackgrounds) {
  f.CheckBoxPuissance.SetChecked(true);
  f.ScrollBar4.SetPosition(Curseur);
  f.BtnTracer_Axes.Click();

  SurfaceDessin oscillogramme(530, 501, palette), phaseurs(500, 501, palette);
  InitPaintBox1(oscillogramme.Canvas);
  InitPaintBox2(phaseurs.Canvas);
  EXPECT_TRUE(f.PaintBox1.Boite.raster() == oscillogramme.raster());
  EXPECT_TRUE(f.PaintBox2.Boite.raster() == phaseurs.raster());

  f.BtnTracer_Courbes.Click();
  EXPECT_FALSE(f.PaintBox1.Boite.raster() == oscillogramme.raster());
}

}  // namespace
