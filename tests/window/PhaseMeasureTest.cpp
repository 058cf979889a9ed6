// The markers of the phase measure in the window: they follow every change of the curves, the
// student moves them by hand, the buttons put them back, and moving one keeps the picture.

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "panels/MeasureMarkers.h"

namespace {

class MesureTest : public FenetreTest {
protected:
  void SetUp() override {
    Demarrer();
    f.VueMesure = [this] { ++vues; };
    f.ChangerOption(OptionAffichage::Mesure, true);
    f.CheckBoxCourant.SetChecked(true);
  }
  bool pointille(int colonne, TColor couleur) const {
    const Raster& r = f.PaintBox1.Boite.raster();
    return r.at(colonne, 300) == PixelDe(palette.Resoudre(couleur)) ||
           r.at(colonne, 304) == PixelDe(palette.Resoudre(couleur));
  }
  int vues = 0;
};

}  // namespace

TEST_F(MesureTest, MarkersFollowTheSlidersAndTheButtons) {
  EXPECT_TRUE(f.MarqueurAffiche(Courbe::V));
  EXPECT_TRUE(f.MarqueurAffiche(Courbe::I));
  f.ScrollBar2.SetPosition(157);
  EXPECT_EQ(f.ColonneMarqueur(Courbe::V), 361);
  EXPECT_EQ(f.ColonneMarqueur(Courbe::I), 481);
  EXPECT_TRUE(pointille(361, clBlue));
  EXPECT_DOUBLE_EQ(*f.Mesure().dtMs, 5);
  f.ButtonQuadratureAR.Click();
  EXPECT_EQ(f.ColonneMarqueur(Courbe::V), 121);
  EXPECT_EQ(f.ColonneMarqueur(Courbe::I), 1);
  f.ScrollBar8.SetPosition(214);
  EXPECT_NEAR(*f.Mesure().phiDegres, -90, 1e-9);
  EXPECT_GT(vues, 0);

  EXPECT_NE(f.DescriptionPanneau(f.PaintBox1).find("; φ = 360 × Δt / T = -90.0°."), std::string::npos);
  f.CheckBoxCourant.SetChecked(false);  // only v's marker, no Δt
  EXPECT_FALSE(f.MarqueurAffiche(Courbe::I));
  EXPECT_FALSE(f.Mesure().dtMs);
}

// Dragged, a marker follows the pointer column by column and snaps when released within 4
// columns of a crossing of its curve; the readouts follow. A change of the crossings, or any
// button, puts it back; the amplitude and the animation do not.
TEST_F(MesureTest, ByHandUntilTheCrossingsChange) {
  f.ScrollBar2.SetPosition(157);  // v rises at 360.8, i at 480.8
  f.DeplacerMarqueur(Courbe::I, 470);
  EXPECT_EQ(f.ColonneMarqueur(Courbe::I), 470);
  EXPECT_TRUE(pointille(470, clRed));
  EXPECT_FALSE(pointille(481, clRed));
  EXPECT_NEAR(*f.Mesure().dtMs, 1000 * TempsDeColonne(470) - 1000 * f.Mesure().tV, 1e-12);
  f.LacherMarqueur(Courbe::I, 477);
  EXPECT_EQ(f.ColonneMarqueur(Courbe::I), 481);
  EXPECT_DOUBLE_EQ(*f.Mesure().dtMs, 5);
  f.LacherMarqueur(Courbe::I, 476);  // 4.8 columns away: stays
  EXPECT_EQ(f.ColonneMarqueur(Courbe::I), 476);

  f.ScrollBar1.SetPosition(-100);
  f.CheckBoxAuto.SetChecked(true);
  f.Timer1.Tick();
  EXPECT_EQ(f.ColonneMarqueur(Courbe::I), 476);
  f.ScrollBar2.SetPosition(158);
  EXPECT_EQ(f.ColonneMarqueur(Courbe::I), 481);
  f.ScrollBar2.SetPosition(157);  // the setting again, but the hand position is gone
  EXPECT_EQ(f.ColonneMarqueur(Courbe::I), 481);

  for (TButton* b : {&f.BtnTracer_Courbes, &f.Btn_Init, &f.ButtonEnPhase, &f.BtnTracer_Axes}) {
    f.CheckBoxCourant.SetChecked(true);
    f.BtnTracer_Courbes.Click();
    const int avant = f.ColonneMarqueur(Courbe::V);
    f.DeplacerMarqueur(Courbe::V, avant + 20);
    ASSERT_EQ(f.ColonneMarqueur(Courbe::V), avant + 20);
    b->Click();
    f.BtnTracer_Courbes.Click();
    EXPECT_FALSE(f.MarqueurALaMain(Courbe::V)) << b->Caption;
  }
}

// The keys move a marker by one column; the time cursor's overlay, drawn by the time slider,
// stays on the picture, which is the one a fresh window draws for the same setting.
TEST_F(MesureTest, MovingAMarkerKeepsTheOverlay) {
  f.ScrollBar4.SetPosition(200);
  const int v = f.ColonneMarqueur(Courbe::V);
  Enregistrer();
  f.DeplacerMarqueur(Courbe::V, v + 1);
  EXPECT_EQ(f.ColonneMarqueur(Courbe::V), v + 1);
  EXPECT_EQ(appels, (std::vector<Appel>{{"DeplacerMarqueur", 1, 0}}));
  EXPECT_TRUE(pointille(v + 1, clBlue));
  EXPECT_EQ(f.PaintBox1.Boite.raster().at(200, 10), PixelDe(palette.Resoudre(clBlack)));

  FaussePlateforme autre;
  FenetreSansAffichage temoin{autre, "."};
  temoin.DemarrerCommeLaBoucle();
  TForm1& t = temoin.Fenetre();
  t.ChangerOption(OptionAffichage::Mesure, true);
  t.CheckBoxCourant.SetChecked(true);
  t.PlacerMarqueur(Courbe::V, v + 1);
  t.ScrollBar4.SetPosition(200);
  EXPECT_EQ(t.PaintBox1.Boite.raster(), f.PaintBox1.Boite.raster());
}

// Nothing to move while the markers are not on the picture: after "Nettoyage", with the option
// off, i's marker without the current.
TEST_F(MesureTest, HiddenMarkersDoNotMove) {
  f.BtnTracer_Axes.Click();
  EXPECT_FALSE(f.MarqueurAffiche(Courbe::V));
  Enregistrer();
  f.DeplacerMarqueur(Courbe::V, 100);
  f.LacherMarqueur(Courbe::V, 100);
  EXPECT_EQ(Redessins(), 0);
  EXPECT_FALSE(f.MarqueurALaMain(Courbe::V));
  f.BtnTracer_Courbes.Click();
  EXPECT_TRUE(f.MarqueurAffiche(Courbe::V));

  f.ChangerOption(OptionAffichage::Mesure, false);
  EXPECT_FALSE(f.MarqueurAffiche(Courbe::V));
  // The action places it all the same, for the option to show once it is on.
  f.PlacerMarqueur(Courbe::V, 100);
  f.ChangerOption(OptionAffichage::Mesure, true);
  EXPECT_EQ(f.ColonneMarqueur(Courbe::V), 100);
}
