// Creating the window, its creation handler and the first events of the event loop.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace {

using ::testing::ElementsAre;

bool EstVierge(const TPaintBox& p, const Palette& palette) {
  const Pixel fond = PixelDe(palette.Resoudre(clBtnFace));
  const Raster& r = p.Boite.raster();
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x)
      if (r.at(x, y) != fond) return false;
  return true;
}

TEST_F(FenetreTest, CreatingTheWindowPlacesStartValuesAndRunsNoHandler) {
  EXPECT_EQ(f.ProfondeurMaximale(), 0);
  EXPECT_EQ(f.RedessinsComplets(), 0);
  EXPECT_EQ(f.Etat.Amplitude, 0);  // no handler has copied a slider yet
  EXPECT_EQ(f.Etat.Pulsation, 0);

  EXPECT_EQ(f.ScrollBar1.Position(), -230);
  EXPECT_EQ(f.ScrollBar2.Position(), 0);
  EXPECT_EQ(f.ScrollBar3.Position(), 0);
  EXPECT_EQ(f.ScrollBar4.Position(), 0);
  EXPECT_EQ(f.ScrollBar8.Position(), 314);
  EXPECT_FALSE(f.CheckBoxCourant.Checked());
  EXPECT_FALSE(f.CheckBoxPuissance.Checked());
  EXPECT_FALSE(f.CheckBoxAuto.Checked());
  for (const TEdit* e : {&f.Edit1_U, &f.Edit2_Dephasage, &f.Edit3_I, &f.Edit4_freq, &f.Edit5_T})
    EXPECT_EQ(e->Text(), "") << e->Name;
  EXPECT_EQ(f.Timer1.Interval, 200);
  EXPECT_TRUE(f.Timer1.Enabled);
}

TEST_F(FenetreTest, FormCreateFillsStateAndBoxesAndDrawsNothing) {
  Enregistrer();
  f.FormCreate();

  ExpectEtatEtTextesDeDepart();
  EXPECT_EQ(f.Etat.RedessinEnAttente, 1);

  EXPECT_THAT(appels, ElementsAre(Appel{"FormCreate", 1, 0}));
  EXPECT_EQ(Redessins(), 0);
  EXPECT_TRUE(EstVierge(f.PaintBox1, palette));
  EXPECT_TRUE(EstVierge(f.PaintBox2, palette));
  EXPECT_TRUE(EstVierge(f.PaintBox3, palette));
}

// The show event and the first paint each redraw at once; the first tick redraws once more and
// clears the flag.
TEST_F(FenetreTest, StartSequenceRedrawsThreeTimesAndClearsTheFlag) {
  f.FormCreate();
  Enregistrer();
  f.RepeintSysteme();
  f.RepeintSysteme();
  EXPECT_EQ(f.Etat.RedessinEnAttente, 1);
  f.OnTimer();

  EXPECT_THAT(appels, ElementsAre(Appel{"OnPaint", 1, 0}, Appel{"OnPaint", 1, 1}, Appel{"OnTimer", 1, 2}));
  EXPECT_EQ(Redessins(), 3);
  EXPECT_EQ(f.Etat.RedessinEnAttente, 0);
  EXPECT_FALSE(EstVierge(f.PaintBox1, palette));
}

// A paint copies the sliders again but rewrites no readout.
TEST_F(FenetreTest, PaintCopiesTheSlidersWithoutRewritingReadouts) {
  Demarrer();
  f.Edit2_Dephasage.SetText("gardé");
  f.Etat.PhaseV = 99;
  f.Etat.Amplitude = -1;
  f.RepeintSysteme();
  EXPECT_EQ(f.Etat.PhaseV, 0);
  EXPECT_EQ(f.Etat.Amplitude, -230);
  EXPECT_EQ(f.Etat.RedessinEnAttente, 1);
  EXPECT_EQ(f.Edit2_Dephasage.Text(), "gardé");
}

}  // namespace
