// The about box and the link label.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "WindowFixture.h"

namespace {

// Calls the window's handlers directly and reads what the fixture's plateforme recorded: the boxes
// shown and the addresses opened. One test also runs timer and paint handlers from inside the box,
// through pendantLaBoite, and checks their order and nesting in appels.
TEST_F(FenetreTest, AboutBoxNamesTheAuthorAndThePage) {
  f.proposde1Click();
  ASSERT_EQ(plateforme.boites.size(), 1u);
  EXPECT_EQ(plateforme.boites[0].texte, "Un programme de ORVIN     " + std::string(AdressePageAuteur));
  EXPECT_EQ(plateforme.boites[0].titre, "À propos de Déphasage");
  EXPECT_EQ(plateforme.boites[0].drapeaux, 64);
  EXPECT_TRUE(plateforme.adresses.empty());
}

// The box's own loop goes on ticking: the animation moves behind it.
TEST_F(FenetreTest, AnimationRunsOnBehindTheAboutBox) {
  Demarrer();
  f.CheckBoxAuto.Click();
  plateforme.pendantLaBoite = [this] {
    f.OnTimer();
    f.RepeintSysteme();
    f.OnTimer();
    f.OnTimer();
  };
  // Started only now, so that appels begins with proposde1Click and leaves out the calls made
  // while setting up.
  Enregistrer();
  f.proposde1Click();
  EXPECT_EQ(f.ScrollBar4.Position(), 6);
  // Three ticks give two ScrollBar4Change calls, under the first and the third; the one right
  // after the repaint moves nothing.
  EXPECT_THAT(appels,
              ::testing::ElementsAre(Appel{"proposde1Click", 1, 0}, Appel{"OnTimer", 2, 0},
                                     Appel{"ScrollBar4Change", 3, 0}, Appel{"OnPaint", 2, 1}, Appel{"OnTimer", 2, 2},
                                     Appel{"OnTimer", 2, 3}, Appel{"ScrollBar4Change", 3, 3}));
  EXPECT_EQ(f.ReentreesDetectees(), 0);
}

TEST_F(FenetreTest, LinkOpensThePageAndShowsNoBox) {
  f.Label12.OnClick();
  EXPECT_EQ(plateforme.adresses, std::vector<std::string>{std::string(AdressePageAuteur)});
  EXPECT_TRUE(plateforme.boites.empty());
}

TEST_F(FenetreTest, LinkTurnsBlueUnderTheMouseAndRedAway) {
  int vues = 0;
  f.Label12.Vue = [&] { ++vues; };
  f.Label12.OnMouseEnter();
  EXPECT_EQ(f.Label12.Font.Color, clBlue);
  f.Label12.OnMouseLeave();
  EXPECT_EQ(f.Label12.Font.Color, clRed);
  // One call of Vue for each change of colour.
  EXPECT_EQ(vues, 2);
}

}  // namespace
