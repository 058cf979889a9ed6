// What the window tells screen readers as the user works, and the "Contraste élevé" option.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "window/Announcements.h"

namespace {

std::vector<Pixel> pixels(const TPaintBox& p) {
  const Raster& r = p.Boite.raster();
  return {r.data(), r.data() + static_cast<std::size_t>(r.Width()) * static_cast<std::size_t>(r.Height())};
}

}  // namespace

TEST_F(FenetreTest, EachSliderSaysItsValueInItsUnit) {
  Demarrer();
  f.SetSeparateurDecimal(",");
  f.ScrollBar4.SetPosition(120);
  EXPECT_EQ(f.TexteValeur(f.ScrollBar1), "230 V");
  EXPECT_EQ(f.TexteValeur(f.ScrollBar2), "0,00 rad (0°)");
  EXPECT_EQ(f.TexteValeur(f.ScrollBar3), "0,00 rad (0°)");
  EXPECT_EQ(f.TexteValeur(f.ScrollBar4), "5,00 ms");
  EXPECT_EQ(f.TexteValeur(f.ScrollBar8), "50 Hz");
}

// Each paint box is described by what it is, and each slider's value by what it sets: a box or
// a slider that the layout adds without its own is caught here, not described as another.
TEST_F(FenetreTest, EveryPaintBoxAndSliderIsDescribedAsItself) {
  Demarrer();
  std::vector<std::string> descriptions;
  for (const TControl* c : f.Controles()) {
    if (c->Type == TypeControle::PaintBox) {
      const auto& boite = static_cast<const TPaintBox&>(*c);
      EXPECT_TRUE(boite.Description) << c->Name;
      descriptions.push_back(f.DescriptionPanneau(boite));
    }
    if (c->Type == TypeControle::ScrollBar) {
      EXPECT_TRUE(static_cast<const TScrollBar&>(*c).TexteValeur) << c->Name;
    }
  }
  std::sort(descriptions.begin(), descriptions.end());
  EXPECT_EQ(std::adjacent_find(descriptions.begin(), descriptions.end()), descriptions.end());
  EXPECT_EQ(f.FacteurUnite(f.ScrollBar1), -1);
  EXPECT_EQ(f.FacteurUnite(f.ScrollBar4), 1.0 / 24);
  EXPECT_EQ(f.FacteurUnite(f.ScrollBar8), 100.0 / 628);
  EXPECT_EQ(f.FacteurUnite(f.ScrollBar3), 1.0 / 100);
  // A box the layout does not describe says nothing rather than what another shows.
  Palette palette;
  const TPaintBox nouvelle(10, 10, palette);
  EXPECT_EQ(f.DescriptionPanneau(nouvelle), "");
}

// The description follows what the panels show: "Nettoyage" leaves the axes alone, a move of the
// cursor draws its line, and the next full redraw takes both back.
TEST_F(FenetreTest, DescriptionsFollowWhatThePanelsShow) {
  Demarrer();
  EXPECT_EQ(f.DescriptionPanneau(f.PaintBox3), DescriptionEchelle());
  f.BtnTracer_Axes.Click();
  EXPECT_EQ(f.DescriptionPanneau(f.PaintBox1),
            "Axe des temps de 0 à 20 ms. Courbes effacées : « Tracer-courbe(s) » les trace à nouveau.");
  EXPECT_EQ(f.DescriptionPanneau(f.PaintBox2), "Axes seuls : les vecteurs ont été effacés.");
  f.BtnTracer_Courbes.Click();
  EXPECT_EQ(f.DescriptionPanneau(f.PaintBox1), DescriptionOscillogramme(f.Etat, {false, false, true, false}));
  f.ScrollBar4.SetPosition(120);
  EXPECT_NE(f.DescriptionPanneau(f.PaintBox1).find("Curseur de temps tracé à t = 5 ms"), std::string::npos);
  f.CheckBoxPuissance.Click();  // a full redraw: the overlay goes
  EXPECT_NE(
      f.DescriptionPanneau(f.PaintBox1).find("Curseur de temps à t = 5 ms : v = 325.3 V, i = 108.4 mA, p = 35.3 W"),
      std::string::npos);
  // The option "Puissances" adds its figures, in the window's separator, and takes them back.
  f.SetSeparateurDecimal(",");
  f.ChangerOption(OptionAffichage::Puissances, true);
  EXPECT_NE(f.DescriptionPanneau(f.PaintBox1).find("(P moy) : 17,63 W ; p(t) : graduation 30 = 4,4 W. Puissances : P = U.I.cos φ = 17,63 W ;"),
            std::string::npos);
  f.ChangerOption(OptionAffichage::Puissances, false);
  EXPECT_EQ(f.DescriptionPanneau(f.PaintBox1).find("Puissances"), std::string::npos);
}

TEST_F(FenetreTest, AnnouncementSaysWhatTheUsersChangeChanged) {
  Demarrer();
  const auto annonce = [this](auto action) {
    const Constat avant = ConstatDe(f);
    action();
    return TexteAnnonce(avant, ConstatDe(f));
  };
  EXPECT_EQ(annonce([&] { f.ScrollBar2.SetPosition(1); }), "v(t) = 230.Rac(2).sin(314.t+0.01) ; (0.01rad) ou (0.6°)");
  EXPECT_EQ(annonce([&] { f.ScrollBar8.SetPosition(214); }),
            "v(t) = 230.Rac(2).sin(214.t+0.01) ; i(t) = 76.7.Rac(2).sin(214.t+0) ; Fréquence f(Hz) = 34.08 ; "
            "Période T(ms) = 29.35");
  EXPECT_EQ(annonce([&] { f.CheckBoxPuissance.Click(); }), "i(t) affichée ; p(t) affichée");
  EXPECT_EQ(annonce([&] { f.ScrollBar4.SetPosition(120); }), "t = 5 ms : v = 286.9 V, i = 95.1 mA, p = 27.3 W");
  EXPECT_EQ(annonce([&] { f.BtnTracer_Axes.Click(); }), "Courbes effacées");
  EXPECT_EQ(annonce([&] { f.BtnTracer_Courbes.Click(); }), "Courbes tracées");
  EXPECT_EQ(annonce([&] { f.BtnTracer_Courbes.Click(); }), "");  // nothing changed: nothing said
  EXPECT_EQ(annonce([&] { f.CheckBoxAuto.Click(); }), "Animation en marche");
  EXPECT_EQ(annonce([&] { f.CheckBoxAuto.Click(); }), "Animation arrêtée");
  // The resonance curve: its figures when it shows and when they change, not at a step of the
  // pulsation, whose readouts say the point.
  EtatCircuit c = f.Circuit();
  c.ChangerMode(ModeCircuit::Serie);
  f.ChangerCircuit(c);
  const std::string courbe = annonce([&] { f.ChangerOption(OptionAffichage::CourbeResonance, true); });
  EXPECT_EQ(courbe.rfind("Courbe de résonance, I en fonction de f de 16.78 à 151.0 Hz", 0), 0u) << courbe;
  EXPECT_NE(courbe.find("f 0 = 50.33 Hz"), std::string::npos) << courbe;
  EXPECT_EQ(annonce([&] { f.ScrollBar8.SetPosition(300); }).find("Courbe de résonance"), std::string::npos);
  c.R = 100;
  EXPECT_NE(annonce([&] { f.ChangerCircuit(c); }).find("Q = f 0/(f 2−f 1) = 3.162"), std::string::npos);
}

// One announcement per change while the animation is off; with it on, at most one a second, and
// the latest held back comes when its second is over; nothing without a change of the user's.
TEST(Annonceur, AtMostOneASecondDuringTheAnimation) {
  Annonceur a;
  EXPECT_EQ(a.Proposer("a", false, 0), "a");
  EXPECT_EQ(a.Proposer("b", false, 10), "b");
  EXPECT_EQ(a.Proposer("", false, 20), std::nullopt);
  EXPECT_EQ(a.Proposer("c", true, 30), std::nullopt);
  EXPECT_EQ(a.Proposer("d", true, 500), std::nullopt);
  EXPECT_EQ(a.Echeance(900), std::nullopt);
  EXPECT_EQ(a.Echeance(1010), "d");
  EXPECT_EQ(a.Echeance(5000), std::nullopt);
  EXPECT_EQ(a.Proposer("e", true, 5000), "e");
}

// Off, the option changes no pixel; on, the panels take the high-contrast colours; off again,
// the panels come back byte for byte.
TEST_F(FenetreTest, HighContrastRepaintsAndComesBackToTheOriginalPixels) {
  Demarrer();
  f.CheckBoxPuissance.Click();
  const auto avant1 = pixels(f.PaintBox1), avant2 = pixels(f.PaintBox2), avant3 = pixels(f.PaintBox3);
  EXPECT_FALSE(f.ContrasteEleve());
  f.SetContrasteEleve(false);
  EXPECT_EQ(pixels(f.PaintBox1), avant1);

  f.SetContrasteEleve(true);
  EXPECT_TRUE(f.ContrasteEleve());
  EXPECT_EQ(f.PaintBox1.Boite.raster().at(0, 0), PixelDe(RGB(0xFF, 0xFF, 0xFF)));
  // The red of i(t) and the green of p(t) become their darker kin, everywhere.
  const auto image = pixels(f.PaintBox1);
  const auto compte = [&](TColor c) { return std::count(image.begin(), image.end(), PixelDe(c)); };
  EXPECT_EQ(compte(RGB(0xFF, 0, 0)), 0);
  EXPECT_EQ(compte(RGB(0, 0x80, 0)), 0);
  EXPECT_GT(compte(RGB(0xB0, 0, 0)), 500);
  EXPECT_GT(compte(RGB(0, 0x60, 0)), 500);

  f.SetContrasteEleve(false);
  f.OnTimer();  // the deferred redraw of the repaint
  EXPECT_EQ(pixels(f.PaintBox1), avant1);
  EXPECT_EQ(pixels(f.PaintBox2), avant2);
  EXPECT_EQ(pixels(f.PaintBox3), avant3);
}
