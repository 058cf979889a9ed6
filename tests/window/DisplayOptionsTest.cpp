// The display options through the window: off at start, a change redraws once and tells the
// front-ends, and an option that is off leaves every picture as the window always drew it.

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "model/Puissances.h"

namespace {

class OptionsTest : public FenetreTest {
protected:
  void SetUp() override {
    Demarrer();
    f.VueOptions = [this] { ++vues; };
  }
  int vues = 0;
};

bool memesPanneaux(const TForm1& a, const TForm1& b) {
  return a.PaintBox1.Boite.raster() == b.PaintBox1.Boite.raster() &&
         a.PaintBox2.Boite.raster() == b.PaintBox2.Boite.raster() &&
         a.PaintBox3.Boite.raster() == b.PaintBox3.Boite.raster();
}

}  // namespace

TEST_F(OptionsTest, OffAtStartAndAChangeRedrawsOnceAndTellsTheFrontEnds) {
  EXPECT_EQ(f.Options(), OptionsAffichage{});
  Enregistrer();
  f.ChangerOption(OptionAffichage::Puissances, true);
  EXPECT_TRUE(f.Options().Puissances);
  EXPECT_EQ(appels, (std::vector<Appel>{{"ChangerOption", 1, 0}}));
  EXPECT_EQ(Redessins(), 1);
  EXPECT_EQ(vues, 1);

  f.ChangerOption(OptionAffichage::Puissances, true);  // already on: nothing
  EXPECT_EQ(Redessins(), 1);
  EXPECT_EQ(vues, 1);
}

// Initialisation puts the setting back, not the choice of what to show.
TEST_F(OptionsTest, InitialisationKeepsTheOptions) {
  f.ChangerOption(OptionAffichage::Puissances, true);
  f.Btn_Init.Click();
  EXPECT_TRUE(f.Options().Puissances);
}

// Toggled on and off again, the window draws byte for byte what one never toggled draws, after
// the same actions; while on, only the oscillogram changes.
TEST_F(OptionsTest, OffAgainDrawsWhatTheWindowAlwaysDrew) {
  FaussePlateforme autrePlateforme;
  Palette autrePalette = palette;
  TForm1 temoin{autrePlateforme, autrePalette};
  temoin.FormCreate();
  temoin.RepeintSysteme();
  temoin.RepeintSysteme();
  temoin.OnTimer();
  for (TForm1* w : {&f, &temoin}) {
    w->CheckBoxPuissance.SetChecked(true);
    w->ScrollBar2.SetPosition(100);
  }
  f.ChangerOption(OptionAffichage::Puissances, true);
  EXPECT_NE(f.PaintBox1.Boite.raster(), temoin.PaintBox1.Boite.raster());
  EXPECT_EQ(f.PaintBox2.Boite.raster(), temoin.PaintBox2.Boite.raster());
  f.ChangerOption(OptionAffichage::Puissances, false);
  for (TForm1* w : {&f, &temoin}) w->ScrollBar4.SetPosition(120);
  EXPECT_TRUE(memesPanneaux(f, temoin));
}

// While on, every redraw draws the lines from the state of that moment: the phase slider's own
// redraw, which comes before the phase-shift box is rewritten, already shows the new powers, as
// turning the option on after the move does.
TEST_F(OptionsTest, LinesFollowTheSliders) {
  FaussePlateforme autrePlateforme;
  Palette autrePalette = palette;
  TForm1 apres{autrePlateforme, autrePalette};
  f.CheckBoxPuissance.SetChecked(true);
  f.ChangerOption(OptionAffichage::Puissances, true);
  f.ScrollBar2.SetPosition(157);
  apres.FormCreate();
  apres.CheckBoxPuissance.SetChecked(true);
  apres.ScrollBar2.SetPosition(157);
  apres.ChangerOption(OptionAffichage::Puissances, true);
  EXPECT_TRUE(memesPanneaux(f, apres));
}
