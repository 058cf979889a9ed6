// Values typed in (the desktop's dialog, the page's form, the address, the snapshot tool) moved
// onto the sliders' nearest positions, the refusals and their reasons, and the mains' presets.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "actions/ApplyAction.h"
#include "actions/ReadAction.h"
#include "actions/ValeursSaisies.h"
#include "actions/Wording.h"
#include "window/FenetreSansAffichage.h"

namespace {

constexpr GrandeurSaisie U = GrandeurSaisie::Tension, F = GrandeurSaisie::Frequence, P = GrandeurSaisie::Phase;
constexpr auto Refusee = RefusAction::Motif::ValeurRefusee, HorsPlage = RefusAction::Motif::HorsPlage;

struct Cas {
  GrandeurSaisie grandeur;
  const char* texte;
  const char* separateur;
  std::variant<int, RefusAction::Motif> attendu;  // the slider's position, or why it is refused
};

// The positions are the window's: Amplitude = −U, Pulsation = round(6.28 f) (f = ω / 6.28 on
// screen), phases in hundredths of a radian with 360° = 628 (π taken as 3.14).
TEST(TypedValues, OneTableOfAcceptedAndRefusedInputs) {
  const Cas cas[] = {
      // the voltage, unit written or not, either separator
      {U, "230", ".", -230},
      {U, "230V", ".", -230},
      {U, "230 V", ".", -230},
      {U, "229,6", ".", -230},
      {U, "229.4", ",", -229},
      {U, "120,5 V", ",", -121},  // a tie goes away from zero
      {U, "0", ".", 0},
      {U, "250", ".", -250},
      {U, "0,23kV", ",", -230},
      {U, "250.01", ".", HorsPlage},  // beyond the range even though it rounds to 250
      {U, "-5", ".", HorsPlage},
      {U, "1e3", ".", HorsPlage},
      {U, "230 Hz", ".", Refusee},  // another quantity's unit
      {U, "230VV", ".", Refusee},
      {U, "", ".", Refusee},
      {U, "deux cents", ".", Refusee},
      // the frequency: the window's own rounding
      {F, "50", ".", 314},
      {F, "50 Hz", ".", 314},
      {F, "50Hz", ".", 314},
      {F, "60", ".", 377},
      {F, "34", ".", 214},
      {F, "66", ".", 414},
      {F, "49,5", ".", 311},
      {F, "33.99", ".", HorsPlage},
      {F, "66.01 Hz", ".", HorsPlage},
      {F, "50 V", ".", Refusee},
      // the phases, in degrees unless "rad" is written; signs +, - and −
      {P, "30", ".", 52},
      {P, "30°", ".", 52},
      {P, "-30°", ".", -52},
      {P, "\u221230°", ".", -52},
      {P, "+90", ".", 157},
      {P, "-60", ".", -105},
      {P, "360", ".", 628},
      {P, "-360°", ".", -628},
      {P, "0.52rad", ".", 52},
      {P, "0,52 rad", ".", 52},
      {P, "-1,57rad", ",", -157},
      {P, "6.28rad", ".", 628},
      {P, "360.5", ".", HorsPlage},
      {P, "6.29rad", ".", HorsPlage},
      {P, "30 deg", ".", Refusee},
      {P, "--30", ".", Refusee},
      {P, "- 30", ".", Refusee},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.texte) + " with " + c.separateur);
    const auto lu = LirePositionSaisie(c.grandeur, c.texte, c.separateur);
    if (const int* position = std::get_if<int>(&c.attendu)) {
      ASSERT_TRUE(std::holds_alternative<int>(lu)) << DireRefus(std::get<RefusAction>(lu), Langue::Anglais);
      EXPECT_EQ(std::get<int>(lu), *position);
    } else {
      ASSERT_TRUE(std::holds_alternative<RefusAction>(lu)) << std::get<int>(lu);
      EXPECT_EQ(std::get<RefusAction>(lu).motif, std::get<RefusAction::Motif>(c.attendu));
    }
  }
}

// A field opens on the slider's value, which reads back to the same position, with either separator.
TEST(TypedValues, AFieldOpensOnTheSlidersValue) {
  EXPECT_EQ(TexteSaisie(U, -230), "230");
  EXPECT_EQ(TexteSaisie(F, 377, ","), "60,03");
  EXPECT_EQ(TexteSaisie(P, 52, ","), "29,8");
  EXPECT_EQ(TexteSaisie(P, -157), "-90");
  for (const char* sep : {".", ","}) {
    for (int p = PlageAmplitude.Min; p <= PlageAmplitude.Max; ++p)
      EXPECT_EQ(std::get<int>(LirePositionSaisie(U, TexteSaisie(U, p, sep), sep)), p);
    for (int p = PlagePulsation.Min; p <= PlagePulsation.Max; ++p)
      EXPECT_EQ(std::get<int>(LirePositionSaisie(F, TexteSaisie(F, p, sep), sep)), p);
    for (int p = -628; p <= 628; ++p) EXPECT_EQ(std::get<int>(LirePositionSaisie(P, TexteSaisie(P, p, sep), sep)), p);
  }
}

// The reason is said: what the value must be, or that it is outside the range, which names it.
TEST(TypedValues, RefusalsSayWhy) {
  const auto refus = [](GrandeurSaisie g, const char* texte, const char* separateur, Langue langue) {
    return DireRefus(std::get<RefusAction>(LirePositionSaisie(g, texte, separateur)), langue);
  };
  EXPECT_EQ(refus(U, "260 V", ",", Langue::Francais),
            "« 260 V » est hors de la plage de la tension efficace, de 0 à 250 V");
  EXPECT_EQ(refus(F, "70", ",", Langue::Francais), "« 70 » est hors de la plage de la fréquence, de 34 à 66 Hz");
  EXPECT_EQ(refus(P, "7rad", ",", Langue::Francais),
            "« 7rad » est hors de la plage de la phase, de −360° à 360° (−6,28 à 6,28 rad)");
  EXPECT_EQ(refus(P, "abc", ".", Langue::Francais),
            "« abc » n'est pas une phase de −360° à 360°, ou de −6.28 à 6.28 rad (par ex. -30° ou 0.52 rad)");
  EXPECT_EQ(refus(U, "x", ",", Langue::Francais),
            "« x » n'est pas une tension efficace de 0 à 250 V (par ex. 230 V)");
  EXPECT_EQ(refus(F, "70", ".", Langue::Anglais), "\"70\" is out of range: a frequency from 34 to 66 Hz (e.g. 50 or 50Hz)");
}

// The same names in the address and on the command line, read into the sliders' actions.
TEST(TypedValues, TheActionsAreTheSlidersPositions) {
  EXPECT_EQ(std::get<Action>(LireAction("voltage", "230 V")), Action(PositionnerGlissiere{Glissiere::ScrollBar1, -230}));
  EXPECT_EQ(std::get<Action>(LireAction("frequency", "60")), Action(PositionnerGlissiere{Glissiere::ScrollBar8, 377}));
  EXPECT_EQ(std::get<Action>(LireAction("phase-v-degrees", "30")), Action(PositionnerGlissiere{Glissiere::ScrollBar2, 52}));
  EXPECT_EQ(std::get<Action>(LireAction("phase-i-degrees", "-60")),
            Action(PositionnerGlissiere{Glissiere::ScrollBar3, -105}));
  EXPECT_EQ(std::get<Action>(LireAction("frequency", "50,5", ",")), Action(PositionnerGlissiere{Glissiere::ScrollBar8, 317}));
  EXPECT_EQ(std::get<Action>(LireAction("mains", "120-60")), Action(ChoisirSecteur{Secteur::Amerique}));
  EXPECT_TRUE(std::holds_alternative<RefusAction>(LireAction("mains", "230")));
  for (const auto& s : Secteurs) {
    const auto [nom, valeur] = EcrireAction(ChoisirSecteur{s.secteur});
    EXPECT_EQ(std::get<Action>(LireAction(nom, valeur)), Action(ChoisirSecteur{s.secteur}));
  }
}

// A preset is its values typed in; the phases and the circuit's components stay.
TEST(TypedValues, PresetsAreTheirValuesTypedInAndKeepTheRest) {
  for (const auto& s : Secteurs) {
    EXPECT_EQ(std::get<int>(LirePositionSaisie(U, std::to_string(s.tension))), -s.tension);
    EXPECT_EQ(std::get<int>(LirePositionSaisie(F, std::to_string(s.frequence))), s.pulsation);
  }
  EXPECT_EQ(NomDuSecteur(Secteur::Europe), "Secteur 230 V – 50 Hz");
  EXPECT_EQ(NomDuSecteur(Secteur::Amerique), "Secteur 120 V – 60 Hz");

  FenetreSansAffichage fenetre;
  fenetre.DemarrerCommeLaBoucle();
  TForm1& f = fenetre.Fenetre();
  EtatCircuit c = f.Circuit();
  c.ChangerMode(ModeCircuit::Parallele);
  c.R = 470;
  c.AvecC = false;
  f.ChangerCircuit(c);
  AppliquerAction(f, PositionnerGlissiere{Glissiere::ScrollBar2, 100});
  AppliquerAction(f, ChoisirSecteur{Secteur::Amerique});
  EXPECT_EQ(f.ScrollBar1.Position(), -120);
  EXPECT_EQ(f.ScrollBar8.Position(), 377);
  EXPECT_EQ(f.ScrollBar2.Position(), 100);
  EXPECT_EQ(f.Circuit(), c);
  AppliquerAction(f, ChoisirSecteur{Secteur::Europe});
  EXPECT_EQ(f.ScrollBar1.Position(), -230);
  EXPECT_EQ(f.ScrollBar8.Position(), 314);
  EXPECT_EQ(f.Circuit(), c);
}

}  // namespace
