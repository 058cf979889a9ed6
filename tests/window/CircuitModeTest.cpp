// The window with the circuit R, L, C on: the phase of i and the current follow from the
// components, the controls it disables, the special cases with components, the chain of the
// components' phasors on the panel, the short circuit, and the way back to the original.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "WindowFixture.h"
#include "model/CircuitReadouts.h"
#include "panels/CircuitChain.h"
#include "panels/Phasors.h"

namespace {

class CircuitModeTest : public FenetreTest {
protected:
  // The figures below are those of the course's worked table: 1 kΩ, 4,7 H and 2,2 µF.
  void SetUp() override {
    Demarrer();
    EtatCircuit c = f.Circuit();
    c.R = 1000, c.L = 4.7, c.C = 2.2e-6;
    f.ChangerCircuit(c);
  }

  void Mode(ModeCircuit m) {
    EtatCircuit c = f.Circuit();
    c.ChangerMode(m);
    f.ChangerCircuit(c);
  }
  void Composants(bool r, bool l, bool c) {
    EtatCircuit e = f.Circuit();
    e.AvecR = r;
    e.AvecL = l;
    e.AvecC = c;
    f.ChangerCircuit(e);
  }
  int PixelsRouges(const TPaintBox& boite) const {
    int n = 0;
    for (int y = 0; y < boite.Boite.Height(); ++y)
      for (int x = 0; x < boite.Boite.Width(); ++x) n += boite.Boite.raster().at(x, y) == PixelDe(clRed);
    return n;
  }
};

TEST_F(CircuitModeTest, PhaseOfIAndControlsFollowTheCircuit) {
  Enregistrer();
  const std::string bulleI = f.ScrollBar3.Hint;
  Mode(ModeCircuit::Serie);
  EXPECT_EQ(Redessins(), 1);
  EXPECT_NEAR(f.Etat.Dephasage, 1.615485266, 1e-8);  // φ in the window's degrees
  EXPECT_DOUBLE_EQ(f.Etat.PhaseI, -1.615485266487456 * 314 / 180);
  EXPECT_EQ(f.ScrollBar3.Position(), -3);  // the nearest whole position, shown only
  EXPECT_FALSE(f.ScrollBar3.Enabled);
  EXPECT_NE(f.ScrollBar3.Hint.find("Inaccessible avec le circuit R, L, C"), std::string::npos);  // not "Bouger le curseur"
  EXPECT_FALSE(f.ButtonEnOppo.Enabled);
  EXPECT_NE(f.ButtonEnOppo.Hint.find("|φ| ≤ 90°"), std::string::npos);
  EXPECT_EQ(f.Edit3_I.Text(), "i(t) = 229.9.Rac(2).sin(314.t-0.028)");
  EXPECT_EQ(f.Edit2_Dephasage.Text(), "(0.028rad) ou (1.6°)");

  // The readouts that depend on φ follow the pulsation and the phase of v.
  f.ScrollBar8.SetPosition(214);
  EXPECT_EQ(f.Edit2_Dephasage.Text(), "(-0.841rad) ou (-48.2°)");
  f.ScrollBar2.SetPosition(100);
  EXPECT_EQ(f.Edit3_I.Text(), "i(t) = 153.3.Rac(2).sin(214.t+1.841)");

  // The disabled button does nothing; the state of the same circuit is no change.
  const int avant = f.RedessinsComplets();
  f.ButtonEnOppo.Click();
  f.ChangerCircuit(f.Circuit());
  EXPECT_EQ(f.RedessinsComplets(), avant);

  Mode(ModeCircuit::Eteint);
  EXPECT_TRUE(f.ScrollBar3.Enabled);
  EXPECT_EQ(f.ScrollBar3.Hint, bulleI);
  EXPECT_TRUE(f.ButtonEnOppo.Enabled);
  EXPECT_EQ(f.ButtonEnOppo.Hint, "");
  EXPECT_EQ(f.Etat.PhaseI, f.ScrollBar3.Position());
  EXPECT_EQ(f.Edit3_I.Text(), "i(t) = 76.7.Rac(2).sin(214.t+1.84)");
}

// Turning the circuit on or off selects its mode or the original's; the components stay as they
// were, and changing them while the circuit is off leaves the original's mode selected.
TEST_F(CircuitModeTest, OnAndOffSelectTheModeAndKeepTheComponents) {
  EXPECT_EQ(f.ModeChoisi(), ModeFenetre::Original);
  Mode(ModeCircuit::Parallele);
  Composants(true, false, true);
  EXPECT_EQ(f.ModeChoisi(), ModeFenetre::Circuit);
  EXPECT_TRUE(f.Circuit().Actif);
  EXPECT_FALSE(f.ModeActuel().PhaseIReglable());

  Mode(ModeCircuit::Eteint);
  EXPECT_EQ(f.ModeChoisi(), ModeFenetre::Original);
  EXPECT_FALSE(f.Circuit().Actif);
  EXPECT_TRUE(f.ModeActuel().PhaseIReglable());
  EXPECT_EQ(NomComposants(f.Circuit()), "rc");
  EXPECT_EQ(f.Circuit().Branchement, Montage::Parallele);

  Composants(false, true, false);
  EXPECT_EQ(f.ModeChoisi(), ModeFenetre::Original);
  Mode(ModeCircuit::Parallele);
  EXPECT_EQ(NomComposants(f.Circuit()), "l");
  EXPECT_DOUBLE_EQ(f.Etat.Dephasage, 90);  // L alone, in the circuit's mode again
}

TEST_F(CircuitModeTest, SpecialCasesWithComponents) {
  Mode(ModeCircuit::Serie);
  f.ScrollBar4.SetPosition(100);
  f.ButtonEnPhase.Click();
  EXPECT_EQ(f.Etat.Pulsation, 311);  // ω₀ = 310.985 rad/s
  EXPECT_EQ(f.Etat.PositionT, 0);
  EXPECT_TRUE(f.CheckBoxCourant.Checked());
  EXPECT_LT(std::fabs(f.Etat.Dephasage), 0.5);

  f.ButtonQuadratureAV.Click();
  EXPECT_EQ(NomComposants(f.Circuit()), "l");
  EXPECT_DOUBLE_EQ(f.Etat.Dephasage, 90);
  f.ButtonQuadratureAR.Click();
  EXPECT_EQ(NomComposants(f.Circuit()), "c");
  EXPECT_DOUBLE_EQ(f.Etat.Dephasage, -90);

  Composants(false, false, false);  // one component at least stays
  EXPECT_EQ(NomComposants(f.Circuit()), "r");
}

// "v(t) ; i(t) en phase" never changes the components: it tunes the pulsation to a resonance the
// slider reaches, leaves R alone as it is (in phase at every pulsation), and otherwise is disabled
// with a hint that says why. Off, it is the original's button again.
TEST_F(CircuitModeTest, InPhaseKeepsTheComponentsAndSaysWhy) {
  struct Cas {
    const char* composants;
    Montage montage;
    double L, C;
    bool active;
    std::string bulle;
    int pulsation;  // after the click (from 250)
  };
  const std::vector<Cas> cas = {
      {"rlc", Montage::Serie, 4.7, 2.2e-6, true, "Accorde la pulsation sur la résonance du circuit : ω = 311 rad/s.", 311},
      {"rlc", Montage::Parallele, 4.7, 2.2e-6, true, "Accorde la pulsation sur la résonance du circuit : ω = 311 rad/s.",
       311},
      {"rlc", Montage::Serie, 10e-3, 100e-9, false,
       "Inaccessible avec ces valeurs : la résonance, ω₀ = 31623 rad/s, est hors de la plage de la pulsation (214 à 414 "
       "rad/s).",
       250},
      {"rlc", Montage::Serie, 10, 100e-6, false,
       "Inaccessible avec ces valeurs : la résonance, ω₀ = 32 rad/s, est hors de la plage de la pulsation (214 à 414 "
       "rad/s).",
       250},
      {"lc", Montage::Serie, 4.7, 2.2e-6, false,
       "Inaccessible avec L et C seuls : φ = ±90° hors de la résonance, où le courant est illimité (court-circuit).", 250},
      {"lc", Montage::Parallele, 4.7, 2.2e-6, false,
       "Inaccessible avec L et C seuls : φ = ±90° hors de la résonance, où le courant est nul (circuit bouchon).", 250},
      {"rl", Montage::Serie, 4.7, 2.2e-6, false,
       "Inaccessible avec R et L : i(t) reste en retard sur v(t) à toute pulsation ; il faut aussi C pour une résonance.",
       250},
      {"rc", Montage::Parallele, 4.7, 2.2e-6, false,
       "Inaccessible avec R et C : i(t) reste en avance sur v(t) à toute pulsation ; il faut aussi L pour une résonance.",
       250},
      {"l", Montage::Serie, 4.7, 2.2e-6, false, "Inaccessible avec L seul : φ = 90° à toute pulsation.", 250},
      {"c", Montage::Serie, 4.7, 2.2e-6, false, "Inaccessible avec C seul : φ = -90° à toute pulsation.", 250},
      {"r", Montage::Serie, 4.7, 2.2e-6, true, "", 250},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.composants) + (c.montage == Montage::Serie ? " serie " : " parallele ") +
                 std::to_string(c.L) + " " + std::to_string(c.C));
    EtatCircuit e = f.Circuit();
    e.ChangerMode(c.montage == Montage::Serie ? ModeCircuit::Serie : ModeCircuit::Parallele);
    const std::string nom = c.composants;
    e.AvecR = nom.find('r') != std::string::npos;
    e.AvecL = nom.find('l') != std::string::npos;
    e.AvecC = nom.find('c') != std::string::npos;
    e.L = c.L;
    e.C = c.C;
    f.ChangerCircuit(e);
    f.ScrollBar8.SetPosition(250);
    f.ScrollBar4.SetPosition(100);
    f.CheckBoxCourant.SetChecked(false);
    EXPECT_EQ(f.ButtonEnPhase.Enabled, c.active);
    EXPECT_EQ(f.ButtonEnPhase.Hint, c.bulle);
    const int redessins = f.RedessinsComplets();
    f.ButtonEnPhase.Click();
    EXPECT_EQ(f.Circuit(), e);
    EXPECT_EQ(f.Etat.Pulsation, c.pulsation);
    if (c.active) {
      EXPECT_EQ(f.Etat.PositionT, 0);
      EXPECT_TRUE(f.CheckBoxCourant.Checked());
      EXPECT_LT(std::fabs(f.Etat.Dephasage), 0.5);
    } else {
      EXPECT_EQ(f.RedessinsComplets(), redessins);
      EXPECT_EQ(f.Etat.PositionT, 100);
      EXPECT_FALSE(f.CheckBoxCourant.Checked());
    }
  }
  Mode(ModeCircuit::Eteint);
  EXPECT_TRUE(f.ButtonEnPhase.Enabled);
  EXPECT_EQ(f.ButtonEnPhase.Hint, "");
}

// At every instant the chain drawn from the centre ends within a pixel of the tip of v (series)
// or of i (parallel), at the start values where the diagram is halved and in parallel.
TEST_F(CircuitModeTest, DrawnChainClosesOnItsPhasor) {
  f.CheckBoxCourant.SetChecked(true);
  for (ModeCircuit m : {ModeCircuit::Serie, ModeCircuit::Parallele}) {
    Mode(m);
    for (int t = 0; t <= 480; t += 5) {
      f.ScrollBar4.SetPosition(t);
      const DessinCircuit d = PreparerDiagramme(f.Etat, f.Circuit(), f.Grandeurs(), true);
      double x = 0, y = 0;
      for (const auto& v : d.chaine.vecteurs) {
        x += v.x;
        y += v.y;
      }
      const bool serie = m == ModeCircuit::Serie;
      EXPECT_LE(std::abs(std::lround(250 + x) - (serie ? f.Etat.XPointeV : f.Etat.XPointeI)), 1) << t;
      EXPECT_LE(std::abs(std::lround(250 - y) - (serie ? f.Etat.YPointeV : f.Etat.YPointeI)), 1) << t;
    }
  }
}

TEST_F(CircuitModeTest, CurrentCurveScaledAndLegendsSaySo) {
  f.CheckBoxCourant.SetChecked(true);
  EtatCircuit c = f.Circuit();
  c.ChangerMode(ModeCircuit::Parallele);
  c.R = 100;
  c.L = 0.47;
  c.C = 10e-6;
  f.ChangerCircuit(c);
  int haut = 250;
  for (int v : f.Etat.TableI.valeurs()) haut = std::min(haut, v);
  EXPECT_EQ(250 - haut, 122);  // 2447.3 mA ÷ 20
  // The legend goes on with " ÷ 20" where the original's ends, at column 75.
  const Raster& r = f.PaintBox1.Boite.raster();
  int encre = 0;
  for (int y = 15; y < 28; ++y)
    for (int x = 75; x < 110; ++x) encre += r.at(x, y) != r.at(300, 20);  // (300, 20): background
  EXPECT_GT(encre, 10);
}

// Series L and C alone at resonance: no finite current and no phase shift. Every readout, curve,
// marker and description says so, with every option on; one step of the pulsation off the
// resonance brings them all back.
TEST_F(CircuitModeTest, AShortCircuitSaysTheSameEverywhere) {
  f.CheckBoxCourant.SetChecked(true);
  f.CheckBoxPuissance.SetChecked(true);
  f.ChangerOption(OptionAffichage::Puissances, true);
  f.ChangerOption(OptionAffichage::Mesure, true);
  const auto pixels = [&](TColor couleur, int hautMin) {
    const Raster& r = f.PaintBox1.Boite.raster();
    int n = 0;
    for (int y = hautMin; y < f.PaintBox1.Boite.Height(); ++y)
      for (int x = 0; x < f.PaintBox1.Boite.Width(); ++x) n += r.at(x, y) == PixelDe(couleur);
    return n;
  };
  Mode(ModeCircuit::Eteint);
  const int rougesOriginal = pixels(clRed, 0);
  EtatCircuit c = f.Circuit();
  c.ChangerMode(ModeCircuit::Serie);
  c.AvecR = false;
  c.L = 1;
  c.C = 16e-6;
  f.ChangerCircuit(c);
  f.ScrollBar8.SetPosition(250);
  ASSERT_TRUE(f.Grandeurs().CourtCircuit);

  EXPECT_EQ(f.Edit3_I.Text(), "i(t) : courant illimité (court-circuit)");
  EXPECT_EQ(f.Edit2_Dephasage.Text(), "φ indéterminé (court-circuit)");
  const std::vector<std::string> lectures = LecturesCircuit(f.Circuit(), f.Grandeurs());
  for (const char* ligne : {"φ indéterminé", "court-circuit : courant illimité", "résonance"})
    EXPECT_NE(std::find(lectures.begin(), lectures.end(), ligne), lectures.end()) << ligne;
  using Textes = std::array<std::string, 4>;
  EXPECT_EQ(TextesPuissances(f.PuissancesAffichees()), (Textes{"P = U.I.cos φ : indéterminée", "Q = U.I.sin φ : indéterminée",
                                                               "S = U.I : illimitée", "cos φ : indéterminé"}));
  // The measure has v's marker only, and no Δt or φ to read.
  const MesureDephasage m = f.Mesure();
  EXPECT_FALSE(m.colonneI || m.dtMs || m.phiDegres);
  EXPECT_TRUE(f.MarqueurAffiche(Courbe::V));
  EXPECT_FALSE(f.MarqueurAffiche(Courbe::I));
  // No curve of i or p, no mean line: red and green stay in the legends and the figures above.
  EXPECT_LT(pixels(clRed, 0), rougesOriginal / 4);
  EXPECT_EQ(pixels(clGreen, 100), 0);
  const std::string oscillogramme = f.DescriptionPanneau(f.PaintBox1);
  EXPECT_NE(oscillogramme.find("i(t) : non tracée, courant illimité (court-circuit) ; p(t) : non tracée, courant illimité"),
            std::string::npos)
      << oscillogramme;
  EXPECT_EQ(oscillogramme.find("Moyenne de p(t)"), std::string::npos) << oscillogramme;
  EXPECT_EQ(oscillogramme.find("repère de i(t)"), std::string::npos) << oscillogramme;
  EXPECT_NE(oscillogramme.find("cos φ : indéterminé"), std::string::npos) << oscillogramme;

  f.ScrollBar8.SetPosition(251);
  ASSERT_FALSE(f.Grandeurs().CourtCircuit);
  EXPECT_EQ(f.Edit3_I.Text().rfind("i(t) = ", 0), 0u) << f.Edit3_I.Text();
  EXPECT_EQ(f.Edit2_Dephasage.Text(), "(1.57rad) ou (90°)");  // above the resonance, L wins
  EXPECT_TRUE(f.Mesure().dtMs.has_value());
  EXPECT_TRUE(f.MarqueurAffiche(Courbe::I));
  EXPECT_GT(pixels(clGreen, 100), 100);
  EXPECT_GT(pixels(clRed, 0), rougesOriginal / 4);
}

}  // namespace

// The option "Puissances" with the circuit on: the true U·I, and the dashed mean drawn on the row
// of the mean of the p(t) drawn at its own factor (kP = 50 here, written in its legend), which the
// original's |Amplitude| / 3 misses.
TEST_F(CircuitModeTest, PowersFollowTheCircuit) {
  f.ChangerOption(OptionAffichage::Puissances, true);
  f.CheckBoxPuissance.SetChecked(true);
  EtatCircuit c = f.Circuit();
  c.ChangerMode(ModeCircuit::Parallele);
  c.R = 100, c.L = 0.47, c.C = 10e-6;
  f.ChangerCircuit(c);
  const Puissances p = f.PuissancesAffichees();
  EXPECT_NEAR(p.I, 2447.317, 1e-3);
  EXPECT_NEAR(p.P, 230.0 * 230 / 100, 1e-9);  // U² / R, in W
  double somme = 0;
  for (int k = 1; k <= 480; ++k) somme += f.Etat.TableP[k];
  EXPECT_NEAR(p.LigneMoyenne, somme / 480, 1.0);
  EXPECT_EQ(p.FacteurP, 50);
  EXPECT_NEAR(p.LigneMoyenne, 250 - 230.0 * 2447.317 * p.CosPhi / (200 * 50), 1.0);
  EXPECT_EQ(f.PaintBox1.Boite.raster().at(0, p.LigneMoyenne), PixelDe(clGreen));
  // The oscillogram in words says the powers it shows.
  const std::string description = f.DescriptionPanneau(f.PaintBox1);
  for (const std::string& ligne : TextesPuissances(p, f.SeparateurDecimal()))
    EXPECT_NE(description.find(ligne), std::string::npos) << ligne << " in " << description;
  Mode(ModeCircuit::Eteint);
  EXPECT_EQ(f.PuissancesAffichees().I, 230 / 3.0);
}

// The panels in words follow the circuit: its current, and its readouts after the phasors; a
// short circuit's current is said to be unbounded, not a number.
TEST_F(CircuitModeTest, DescriptionsSayTheCircuit) {
  f.CheckBoxCourant.SetChecked(true);
  const std::string avant = f.DescriptionPanneau(f.PaintBox2);
  Mode(ModeCircuit::Serie);
  EXPECT_NE(f.DescriptionPanneau(f.PaintBox1).find("i(t) : 229.9 mA efficaces"), std::string::npos);
  const std::string diagramme = f.DescriptionPanneau(f.PaintBox2);
  EXPECT_NE(diagramme.find("vecteur I : 229.9 mA"), std::string::npos) << diagramme;
  EXPECT_NE(diagramme.find(" Circuit R, L, C en série : X_L = 1475.8 Ω, X_C = 1447.6 Ω"), std::string::npos)
      << diagramme;
  EXPECT_NE(diagramme.find("f₀ = 49.49 Hz, facteur de qualité Q = 1.462, circuit inductif."), std::string::npos) << diagramme;
  Composants(false, true, true);
  EtatCircuit c = f.Circuit();
  c.L = 1, c.C = 1 / (314.0 * 314.0);
  f.ChangerCircuit(c);
  ASSERT_TRUE(f.Grandeurs().CourtCircuit);
  EXPECT_NE(f.DescriptionPanneau(f.PaintBox1).find("non tracée, courant illimité"), std::string::npos);
  Mode(ModeCircuit::Eteint);
  Composants(true, true, true);
  EXPECT_EQ(f.DescriptionPanneau(f.PaintBox2), avant);
}
