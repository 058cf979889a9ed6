// The page's address: its settings with the page's French messages, the bounds on what one address
// may ask, and the address the page writes, which must give the same window back.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Apercu.h"
#include "actions/ApplyAction.h"
#include "actions/ReadAction.h"
#include "web/Reglages.h"
#include "window/FenetreSansAffichage.h"

namespace {

// Decodes %XX pairs and copies the rest as it stands, a plus sign included. A percent sign with
// fewer than two characters after it is copied too. "%26" gives "&": stoi reads "26" in base 16,
// and i skips the two digits.
std::string decoderPourcent(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i] == '%' && i + 2 < s.size()) {
      r += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      r += s[i];
    }
  return r;
}

// Splits a query into name and value pairs, in their order and with repeats kept: "time=1&time=0"
// must stay two settings, applied one after the other. An empty query gives an empty list, which
// is how the address of a window at its start is reopened.
std::vector<std::pair<std::string, std::string>> paires(const std::string& requete) {
  std::vector<std::pair<std::string, std::string>> liste;
  std::size_t debut = 0;
  while (debut < requete.size()) {
    std::size_t fin = requete.find('&', debut);
    if (fin == std::string::npos) fin = requete.size();
    const std::string morceau = requete.substr(debut, fin - debut);
    const std::size_t egal = morceau.find('=');
    // Decoding comes after the split, so that an encoded "&" inside a value does not cut it in
    // two. Names are taken undecoded. A piece without "=" serves as both name and value, since
    // npos + 1 wraps round to 0.
    liste.emplace_back(morceau.substr(0, egal), decoderPourcent(morceau.substr(egal + 1)));
    // For the last piece fin is the query's size, so this steps past the end and stops the loop.
    debut = fin + 1;
  }
  return liste;
}

// A fresh window opened at the query, as the page opens it; every setting must be accepted.
struct Reouverte {
  // The separator is looked up in the list before the settings are applied, because the window
  // takes it at construction.
  explicit Reouverte(const std::string& requete) : liste(paires(requete)), fenetre(separateurDe(liste)) {
    fenetre.DemarrerCommeLaBoucle();
    // One tally serves the whole list, so the bounds on ticks and on the number of settings apply
    // to the address as a whole, as they would in the page.
    TravailAdresse fait;
    for (const auto& [nom, valeur] : liste) {
      const std::string message = AppliquerReglage(fenetre.Fenetre(), nom, valeur, fait);
      EXPECT_EQ(message, "") << requete;
    }
  }
  // The first separator in the list wins, and "." stands in when there is none. The setting still
  // goes through the loop above with the others and must be accepted there.
  static std::string separateurDe(const std::vector<std::pair<std::string, std::string>>& l) {
    for (const auto& [nom, valeur] : l)
      if (nom == NomSeparateur) return valeur;
    return ".";
  }
  // Must stay declared before fenetre: members are initialised in declaration order, and the
  // window's separator is read from this list.
  std::vector<std::pair<std::string, std::string>> liste;
  FenetreSansAffichage fenetre;
};

// Applies one setting with a tally of its own, so successive calls do not add up towards the
// address's bounds. Returns the refusal message, empty when the setting is accepted.
std::string appliquer(TForm1& f, const std::string& nom, const std::string& valeur) {
  TravailAdresse fait;
  return AppliquerReglage(f, nom, valeur, fait);
}

struct CasMessage {
  std::string nom, valeur, message;
};

TEST(Adresse, BadSettingsAreRefusedInFrench) {
  const std::string liste =
      "(amplitude, phase-v, phase-i, time, pulsation, current, power, animation, mean-power, high-contrast, measure, "
      "oscilloscope, xy, schematic, resonance-curve, marker-v, marker-i, volts-per-div, amps-per-div, watts-per-div, "
      "time-per-div, click, ticks, circuit, resistance, inductance, capacitance, coil-resistance, components, voltage, "
      "frequency, phase-v-degrees, phase-i-degrees, mains, target-power-factor, exercise, count, seed, answer, "
      "three-phase, balanced, line-voltages, resistance-1, inductance-1, capacitance-1, components-1, resistance-2, "
      "inductance-2, capacitance-2, components-2, resistance-3, inductance-3, capacitance-3, components-3, "
      "decimal-separator).";
  // The strings holding a NUL are built with an explicit length, as a plain literal would stop at
  // it. The long values stand on both sides of the 65536-byte bound: 60000 digits are still judged
  // as a number, while 100000 digits, or a name of 65537 letters, are refused for their size. In
  // each of these the message quotes the first 32 characters and an ellipsis.
  const std::vector<CasMessage> cas = {
      {"amplitude", "999", "Réglage « amplitude » ignoré : « 999 » n'est pas un nombre entier de 0 à 250."},
      {"power", "maybe", "Réglage « power » ignoré : « maybe » n'est pas on ou off."},
      {"time", "", "Réglage « time » ignoré : «  » n'est pas un nombre entier de 0 à 480."},
      {"foo", "1", "Réglage ignoré : « foo » n'est pas un réglage connu " + liste},
      {"circuit", "on", "Réglage « circuit » ignoré : « on » n'est pas off, serie, parallele ou compensation."},
      {"resistance", "1kk",
       "Réglage « resistance » ignoré : « 1kk » n'est pas une valeur de 10 à 100k ohms, avec ou sans préfixe SI "
       "(par ex. 1k)."},
      {"capacitance", "0",
       "Réglage « capacitance » ignoré : « 0 » n'est pas une valeur de 10n à 100µ farads, avec ou sans préfixe SI "
       "(par ex. 2.2µ)."},
      {"components", "rr",
       "Réglage « components » ignoré : « rr » n'est pas une ou plusieurs des lettres r, l et c, chacune une fois "
       "(par ex. rlc, rl, c)."},
      {"phase-v", " 157", "Réglage « phase-v » ignoré : « ␠157 » n'est pas un nombre entier de -629 à 629."},
      {"amplitude", "230 ", "Réglage « amplitude » ignoré : « 230␠ » n'est pas un nombre entier de 0 à 250."},
      {"amplitude", std::string("100\0abc", 7),
       "Réglage ignoré : « amplitude=100\\x00abc » contient un caractère de contrôle."},
      {"power", std::string("on\0", 3), "Réglage ignoré : « power=on\\x00 » contient un caractère de contrôle."},
      {std::string("amplitude\0junk", 14), "100",
       "Réglage ignoré : « amplitude\\x00junk=100 » contient un caractère de contrôle."},
      {"click", "tracer\u0085", "Réglage ignoré : « click=tracer\\u0085 » contient un caractère de contrôle."},
      {"phase-i", std::string(60000, '9'),
       "Réglage « phase-i » ignoré : « " + std::string(32, '9') + "… » n'est pas un nombre entier de -629 à 629."},
      // beyond what the page hands on to its module, whatever the word
      {"phase-i", std::string(100000, '9'), "Réglage « phase-i » ignoré : « " + std::string(32, '9') + "… » dépasse 65536 octets."},
      {std::string(65537, 'x'), "1", "Réglage ignoré : « " + std::string(32, 'x') + "… » dépasse 65536 octets."},
  };
  for (const auto& c : cas) {
    // Cut to 20 characters, since some names and values run to tens of thousands.
    SCOPED_TRACE(c.nom.substr(0, 20) + "=" + c.valeur.substr(0, 20));
    FenetreSansAffichage fenetre;
    fenetre.DemarrerCommeLaBoucle();
    // A refusal must leave the window as it was, so the snapshot taken here is compared after the
    // call. A window of its own for each case keeps one case from hiding another's effect.
    const Apercu avant = ApercuDe(fenetre.Fenetre());
    EXPECT_EQ(appliquer(fenetre.Fenetre(), c.nom, c.valeur), c.message);
    EXPECT_TRUE(ApercuDe(fenetre.Fenetre()) == avant);
  }
  // The separator has its own check, whose second argument says that one was already given: with
  // true, even the comma is refused, as a repeat.
  EXPECT_EQ(RefusSeparateur("1", false),
            "Réglage « decimal-separator » ignoré : « 1 » n'est pas un seul caractère qui ne se lise pas dans un "
            "nombre (ni chiffre, ni signe, ni espace, ni e, ni préfixe, ni unité).");
  EXPECT_EQ(RefusSeparateur(",", true),
            "Réglage « decimal-separator » ignoré : donné deux fois (une seule fois suffit).");
  EXPECT_EQ(RefusSeparateur("\t", false),
            "Réglage ignoré : « decimal-separator=\\x09 » contient un caractère de contrôle.");
  // This separator takes two bytes in UTF-8 but is one character, so the check must count
  // characters rather than bytes.
  EXPECT_EQ(RefusSeparateur("٫", false), "");
}

// A component's value takes the window's separator, and its message writes the example with it,
// as the field opens: a French page says "2,2µ".
TEST(Adresse, AComponentsValueFollowsTheWindowsSeparator) {
  // The second separator is written by its two UTF-8 bytes, to cover one that does not fit in a
  // single char.
  for (const char* separateur : {",", "\xD9\xAB"}) {
    SCOPED_TRACE(separateur);
    FenetreSansAffichage fenetre(separateur);
    fenetre.DemarrerCommeLaBoucle();
    const std::string s = separateur;
    EXPECT_EQ(appliquer(fenetre.Fenetre(), "capacitance", "0"),
              "Réglage « capacitance » ignoré : « 0 » n'est pas une valeur de 10n à 100µ farads, avec ou sans "
              "préfixe SI (par ex. 2" + s + "2µ).");
    EXPECT_EQ(appliquer(fenetre.Fenetre(), "inductance", "0" + s + "47"), "");
    // EXPECT_EQ on doubles is exact: the value read must be the very double of the literal 0.47,
    // with no rounding left by the parsing. The same holds for 4.7e-6 below, where a prefix scales
    // the number.
    EXPECT_EQ(fenetre.Fenetre().Circuit().L, 0.47);
    // The point is still read as a decimal separator in a window that uses another one.
    EXPECT_EQ(appliquer(fenetre.Fenetre(), "capacitance", "4.7u"), "");
    EXPECT_EQ(fenetre.Fenetre().Circuit().C, 4.7e-6);
  }
}

// Form encoding reads a plus as a space, and a leading space is refused for phase-v; here the plus
// must reach the number as its sign.
TEST(Adresse, APlusSignIsANumbersSign) {
  FenetreSansAffichage fenetre;
  fenetre.DemarrerCommeLaBoucle();
  EXPECT_EQ(appliquer(fenetre.Fenetre(), "phase-v", "+157"), "");
  EXPECT_EQ(fenetre.Fenetre().ScrollBar2.Position(), 157);
}

TEST(Adresse, OneAddressAsksABoundedWork) {
  FenetreSansAffichage fenetre;
  fenetre.DemarrerCommeLaBoucle();
  TForm1& f = fenetre.Fenetre();
  TravailAdresse fait;
  EXPECT_EQ(AppliquerReglage(f, "animation", "on", fait), "");
  // Each run is cut to 1 + 99999 % 160 = 160 ticks on the cursor's cycle: two fit, not a third.
  for (int k = 0; k < 2; ++k) EXPECT_EQ(AppliquerReglage(f, "ticks", "100000", fait), "") << k;
  // 320 ticks are spent by now, so a third run of 160 would make 480, over the 400 allowed. The
  // snapshot shows that the refused run does not go part of the way.
  const Apercu avant = ApercuDe(f);
  EXPECT_EQ(AppliquerReglage(f, "ticks", "100000", fait),
            "Réglage « ticks » ignoré : l'adresse demande plus de 400 tics de l'horloge en tout, l'animation "
            "comprise.");
  EXPECT_TRUE(ApercuDe(f) == avant);
  // 400 - 320 = 80: the refused run took nothing from the allowance. This one uses it up, so that
  // a single further tick is refused.
  EXPECT_EQ(AppliquerReglage(f, "ticks", "80", fait), "");  // what is left still runs
  EXPECT_NE(AppliquerReglage(f, "ticks", "1", fait), "");

  // A new tally on the same window: the counts belong to the address being applied, not to the
  // window.
  TravailAdresse reglages;
  EXPECT_NE(AppliquerReglage(f, "foo", "1", reglages), "");  // a refused setting counts too
  // With the refused setting counted as the first, this loop brings the tally exactly to
  // ReglagesMax, the 100 of the message below. Alternating 0 and 1 makes each setting a real
  // change of position.
  for (int k = 1; k < ReglagesMax; ++k) EXPECT_EQ(AppliquerReglage(f, "time", std::to_string(k % 2), reglages), "");
  EXPECT_EQ(AppliquerReglage(f, "time", "7", reglages),
            "Réglage « time » ignoré : l'adresse porte plus de 100 réglages.");
  // The last accepted setting was k = 99, and 99 % 2 = 1; the refused 7 did not move the slider.
  EXPECT_EQ(f.ScrollBar4.Position(), 1);
}

// The address after each of the steps the written address once lost.
TEST(Adresse, TheWrittenAddressGivesTheSamePicture) {
  // The gestures run on a fresh window, and adresse is the exact text expected from them, order of
  // settings included, since that order decides which picture the reopened window ends with.
  struct Cas {
    std::string nom;
    std::function<void(TForm1&)> gestes;
    std::string adresse;
  };
  const std::vector<Cas> cas = {
      {"start", [](TForm1&) {}, ""},
      {"panels cleared", [](TForm1& f) { f.BtnTracer_Axes.Click(); }, "click=nettoyage"},
      {"the time, then the power",
       [](TForm1& f) {
         // Ticking the box redraws the panels and so removes the time cursor's overlay. The
         // address must therefore write the time before the power; the other way round, the
         // overlay would remain.
         f.ScrollBar4.SetPosition(120);
         f.CheckBoxPuissance.Click();
       },
       "time=120&power=on"},
      {"the time alone, then a redraw",
       [](TForm1& f) {
         // Two clicks leave the box as it was but redraw the panels without the overlay. No
         // setting differs to cause that redraw, so the address presses the two drawing buttons:
         // clearing first matters, because the curves button alone would draw over the overlay, as
         // in the case of the curves over the cursor.
         f.ScrollBar4.SetPosition(120);
         f.CheckBoxCourant.Click();
         f.CheckBoxCourant.Click();
       },
       "time=120&click=nettoyage&click=tracer"},
      {"the time back to 0",
       [](TForm1& f) {
         // The slider is back at its start, but the overlay is now drawn at 0. Writing time=0
         // alone would ask for no move, so the address goes through 1 first.
         f.ScrollBar4.SetPosition(40);
         f.ScrollBar4.SetPosition(0);
       },
       "time=1&time=0"},
      {"the curves over the cursor",
       [](TForm1& f) {
         f.ScrollBar4.SetPosition(200);
         f.BtnTracer_Courbes.Click();
       },
       "time=200&click=tracer"},
      {"a marker of the measure moved by hand, with the cursor's overlay kept",
       [](TForm1& f) {
         // The marker is written after the phase and the current, since a change of either puts
         // the markers back on the crossings. The time can follow it, as moving the cursor leaves
         // a marker placed by hand where it is.
         f.ScrollBar2.SetPosition(157);
         f.ChangerOption(OptionAffichage::Mesure, true);
         f.CheckBoxCourant.SetChecked(true);
         f.ScrollBar4.SetPosition(200);
         f.DeplacerMarqueur(Courbe::I, 470);
       },
       "phase-v=157&current=on&measure=on&marker-i=470&time=200"},
      {"the circuit in parallel, R and L",
       [](TForm1& f) {
         EtatCircuit c = f.Circuit();
         c.ChangerMode(ModeCircuit::Parallele);
         // The values come back with SI prefixes, 4700 as 4.7k and 0.47 as 470m, and the missing C
         // shows in the letters rl. The mode is written last, once its components are in place.
         c.R = 4700, c.L = 0.47, c.AvecC = false;
         f.ChangerCircuit(c);
       },
       "resistance=4.7k&inductance=470m&components=rl&circuit=parallele"},
      {"the circuit off: its values written, not its wiring",
       [](TForm1& f) {
         EtatCircuit c = f.Circuit();
         c.ChangerMode(ModeCircuit::Parallele);
         // More digits than a usual component value, so that the address is held to the exact
         // number: 1.2345678e-7 must be written 123.45678n, not rounded.
         c.C = 1.2345678e-7;
         f.ChangerCircuit(c);
         // Leaving the circuit keeps the phase of i it had put on the slider, hence phase-i=-21.
         // Moving that slider turns the current on, as the case of the moved phase of i shows, so
         // current=off has to follow it.
         c.ChangerMode(ModeCircuit::Eteint);
         f.ChangerCircuit(c);
       },
       "capacitance=123.45678n&phase-i=-21&current=off"},
      {"the coil's resistance",
       [](TForm1& f) {
         EtatCircuit c = f.Circuit();
         c.ChangerMode(ModeCircuit::Serie);
         c.RBobine = 22;
         f.ChangerCircuit(c);
       },
       "coil-resistance=22&circuit=serie"},
      {"the compensation sized for its target by its button",
       [](TForm1& f) {
         EtatCircuit c = f.Circuit();
         c.ChangerMode(ModeCircuit::Compensation);
         c.R = 19, c.L = 80.9e-3, c.FacteurCible = 0.95;
         f.ChangerCircuit(c);
         // The button computes C from the load and the target, which gives a value with no short
         // form. The address carries 17 significant digits so that reading it back gives the same
         // double, compared exactly below.
         AppliquerAction(f, PoserCapacite{});
       },
       "resistance=19&inductance=80.9m&capacitance=60.629982234205374u&target-power-factor=0.95&"
       "circuit=compensation"},
      {"the circuit on over a moved phase of i",
       [](TForm1& f) {
         // The 100 does not appear in the address, because the circuit imposes its own phase of i.
         // What remains of the move is the current it turned on; the circuit cases that leave this
         // slider alone have no current=on.
         f.ScrollBar3.SetPosition(100);
         EtatCircuit c = f.Circuit();
         c.ChangerMode(ModeCircuit::Serie);
         f.ChangerCircuit(c);
       },
       "circuit=serie&current=on"},
      {"the three-phase mode in delta, unbalanced, with the line voltages",
       [](TForm1& f) {
         EtatTriphase t = f.Triphase();
         t.Branchement = Couplage::Triangle;
         t.Equilibre = false;
         t.Composees = true;
         // Charges counts from 0 and the settings from 1: Charges[1] is written resistance-2,
         // Charges[2] is written with -3.
         t.Charges[1].R = 220;
         t.Charges[2].AvecL = true, t.Charges[2].L = 0.47;
         f.ChangerTriphase(t, true);
       },
       "resistance-2=220&inductance-3=470m&components-3=rl&balanced=off&line-voltages=on&three-phase=triangle"},
      {"the three-phase mode left: its loads written, not its coupling",
       [](TForm1& f) {
         EtatTriphase t = f.Triphase();
         t.Charges[0].R = 47;
         f.ChangerTriphase(t, true);
         // Left with the mode off, the coupling is not written. The full comparison of the
         // three-phase state below still holds because this case keeps the coupling at its start
         // value.
         f.ChangerTriphase(t, false);
       },
       "resistance-1=47"},
      {"the circuit over the three-phase mode",
       [](TForm1& f) {
         f.ChangerTriphase(f.Triphase(), true);
         // The window is in one mode at a time, so choosing the circuit leaves the three-phase
         // mode, and the address names only the circuit.
         f.ChoisirMode(ModeFenetre::Circuit);
       },
       "circuit=serie"},
      {"the curves over cleared panels",
       [](TForm1& f) {
         f.ScrollBar2.SetPosition(30);
         // The two buttons in a row amount to the full redraw, so nothing of the clearing needs
         // writing: phase-v=30 redraws the panels to the same picture.
         f.BtnTracer_Axes.Click();
         f.BtnTracer_Courbes.Click();
       },
       "phase-v=30"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    FenetreSansAffichage fenetre;
    fenetre.DemarrerCommeLaBoucle();
    c.gestes(fenetre.Fenetre());
    const std::string adresse = ReglageEnAdresse(fenetre.Fenetre());
    EXPECT_EQ(adresse, c.adresse);
    // Reopens the address actually written rather than the expected one, so the round trip is
    // tested even when the text differs.
    Reouverte copie(adresse);
    const Apercu attendu = ApercuDe(fenetre.Fenetre()), obtenu = ApercuDe(copie.fenetre.Fenetre());
    EXPECT_TRUE(obtenu == attendu) << Difference(obtenu, attendu);
    // Components and loads are also compared directly: while their mode is off the panels do not
    // show them, and a lost value would go unnoticed in the picture.
    EXPECT_EQ(NomComposants(copie.fenetre.Fenetre().Circuit()), NomComposants(fenetre.Fenetre().Circuit()));
    EXPECT_EQ(copie.fenetre.Fenetre().Circuit().Mode(), fenetre.Fenetre().Circuit().Mode());
    EXPECT_EQ(copie.fenetre.Fenetre().Circuit().C, fenetre.Fenetre().Circuit().C);
    EXPECT_EQ(copie.fenetre.Fenetre().Circuit().RBobine, fenetre.Fenetre().Circuit().RBobine);
    EXPECT_TRUE(copie.fenetre.Fenetre().Triphase() == fenetre.Fenetre().Triphase());
    EXPECT_EQ(copie.fenetre.Fenetre().TriphaseActif(), fenetre.Fenetre().TriphaseActif());
  }
}

// Random runs of what a user does, each followed by the address it leaves, opened afresh.
TEST(Adresse, AfterRandomRunsTheAddressReopensTheSameWindow) {
  // Fixed seeds make a failing run repeatable with the same standard library; the distributions'
  // results are left to the implementation, so another library may draw other gestures.
  std::mt19937 hasard(20240613);
  const auto tirer = [&](int min, int max) { return std::uniform_int_distribution<int>(min, max)(hasard); };
  std::mt19937 hasardTri(27);
  const auto tri = [&](int min, int max) { return std::uniform_int_distribution<int>(min, max)(hasardTri); };
  for (int essai = 0; essai < 150; ++essai) {
    FenetreSansAffichage fenetre;
    fenetre.DemarrerCommeLaBoucle();
    TForm1& f = fenetre.Fenetre();
    // The draws below index these three arrays with fixed bounds (0 to 4, 0 to 2, 0 to 6): a
    // control added here is not tried until its bound is raised too.
    TScrollBar* glissieres[] = {&f.ScrollBar1, &f.ScrollBar2, &f.ScrollBar3, &f.ScrollBar4, &f.ScrollBar8};
    TCheckBox* cases[] = {&f.CheckBoxCourant, &f.CheckBoxPuissance, &f.CheckBoxAuto};
    TButton* boutons[] = {&f.BtnTracer_Axes,     &f.Btn_Init,           &f.BtnTracer_Courbes, &f.ButtonEnPhase,
                          &f.ButtonQuadratureAV, &f.ButtonQuadratureAR, &f.ButtonEnOppo};
    // Collects the kind of each gesture, for the trace of a failing run.
    std::string gestes;
    for (int n = tirer(1, 12); n > 0; --n) {
      switch (tirer(0, 9)) {
        case 0:
        case 1: {
          TScrollBar& g = *glissieres[tirer(0, 4)];
          // Three times in four a nudge of at most 3, which may be 0 or, near an end, ask for a
          // position outside the range; otherwise any position between Min and Max.
          const int p = tirer(0, 3) ? g.Position() + tirer(-3, 3) : tirer(g.Min, g.Max);
          g.SetPosition(p);
          gestes += " slider";
          break;
        }
        case 2:
          cases[tirer(0, 2)]->Click();
          gestes += " box";
          break;
        case 3:
          boutons[tirer(0, 6)]->Click();
          gestes += " button";
          break;
        case 4:
          for (int t = tirer(1, 6); t > 0; --t) f.Timer1.Tick();
          gestes += " ticks";
          break;
        case 5:
          f.RepeintSysteme();
          gestes += " repaint";
          break;
        case 6:
          f.ChangerOption(OptionAffichage::Puissances, !f.Options().Active(OptionAffichage::Puissances));
          gestes += " option";
          break;
        case 7:
          f.ChangerOption(OptionAffichage::Mesure, !f.Options().Active(OptionAffichage::Mesure));
          gestes += " measure";
          break;
        case 8: {
          const Courbe c = tirer(0, 1) ? Courbe::I : Courbe::V;
          const int colonne = f.ColonneMarqueur(c) + tirer(-30, 30);
          // Either a move, which leaves the marker on the column asked for, or a release, which
          // snaps onto a crossing within 4 columns. With the measure off the marker is not shown
          // and the gesture does nothing.
          tirer(0, 1) ? f.DeplacerMarqueur(c, colonne) : f.LacherMarqueur(c, colonne);
          gestes += " marker";
          break;
        }
        case 9: {
          // Any value a field takes, not only the E12 ones: up to six digits and a prefix.
          EtatCircuit c = f.Circuit();
          // Writes a random number as a user would type it and reads it back. The "e" is only a
          // mark between digits and prefix, not an exponent: 47123 with "n" makes "47123en", and a
          // point after two digits gives "47.123n". The point may also fall after the last digit.
          // A text the reader refuses, out of range for instance, leaves the present value.
          const auto valeur = [&](Composant k, double actuelle) {
            static constexpr const char* prefixes[] = {"n", "u", "m", "", "k"};
            const std::string texte = std::to_string(tirer(1, 999999)) + "e" + prefixes[tirer(0, 4)];
            const std::string decimal = texte.substr(0, texte.find('e'));
            const std::size_t virgule = static_cast<std::size_t>(tirer(1, static_cast<int>(decimal.size())));
            const std::string ecrit =
                decimal.substr(0, virgule) + "." + decimal.substr(virgule) + texte.substr(texte.find('e') + 1);
            const auto lu = LireValeurComposant(k, ecrit, ".");
            return std::holds_alternative<double>(lu) ? std::get<double>(lu) : actuelle;
          };
          switch (tirer(0, 4)) {
            case 0: c.ChangerMode(static_cast<ModeCircuit>(tirer(0, 2))); break;
            case 1: c.R = valeur(Composant::R, c.R); break;
            case 2: c.L = valeur(Composant::L, c.L); break;
            case 3: c.C = valeur(Composant::C, c.C); break;
            // The three may all come out false; ChangerCircuit keeps at least one component, so
            // the address is written from what it settled on, not from this draw.
            case 4: c.AvecR = tirer(0, 1), c.AvecL = tirer(0, 1), c.AvecC = tirer(0, 1); break;
          }
          f.ChangerCircuit(c);
          gestes += " circuit";
          break;
        }
      }
      // The mode's gestures come from a generator of their own, so that the others stay those
      // drawn before the mode existed.
      if (tri(0, 3) == 0) {
        EtatTriphase t = f.Triphase();
        ChargePhase& charge = t.Charges[static_cast<std::size_t>(tri(0, 2))];
        switch (tri(0, 5)) {
          case 0: t.Branchement = static_cast<Couplage>(tri(0, 2)); break;
          case 1: t.Equilibre = !t.Equilibre; break;
          case 2: t.Composees = !t.Composees; break;
          // Draws under 10 ohms lie below the range a resistance accepts, which also exercises the
          // bounding done by ChangerTriphase.
          case 3: charge.R = tri(1, 4700); break;
          case 4: charge.L = tri(1, 1000) * 1e-3; break;
          case 5: charge.AvecR = tri(0, 1), charge.AvecL = tri(0, 1), charge.AvecC = tri(0, 1); break;
        }
        // Four times in five the mode is selected; otherwise it is left, or stays off, while the
        // new loads are still stored.
        f.ChangerTriphase(t, tri(0, 4) != 0);
        gestes += " three-phase";
      }
    }
    const std::string adresse = ReglageEnAdresse(f);
    SCOPED_TRACE("run " + std::to_string(essai) + ":" + gestes + " -> ?" + adresse);
    Reouverte copie(adresse);
    const Apercu attendu = ApercuDe(f), obtenu = ApercuDe(copie.fenetre.Fenetre());
    // ASSERT stops at the first run that fails, whose number, gestures and address the trace
    // gives.
    ASSERT_TRUE(obtenu == attendu) << Difference(obtenu, attendu);
    // The same circuit, but for the wiring it keeps while off.
    EtatCircuit c = copie.fenetre.Fenetre().Circuit();
    // The address leaves out the wiring of a circuit that is off, so it is copied over before
    // comparing. With the circuit on it is not, and a wrong wiring fails the test.
    if (!f.Circuit().Actif) c.Branchement = f.Circuit().Branchement;
    ASSERT_TRUE(c == f.Circuit());
    EtatTriphase t = copie.fenetre.Fenetre().Triphase();
    // The same for the coupling, left out of the address while the three-phase mode is off.
    if (!f.TriphaseActif()) t.Branchement = f.Triphase().Branchement;
    ASSERT_TRUE(t == f.Triphase());
    ASSERT_EQ(copie.fenetre.Fenetre().TriphaseActif(), f.TriphaseActif());
  }
}

TEST(Adresse, TheAddresssSeparatorIsWrittenBack) {
  // The hardest separator for an address, as it is also the mark between settings: unencoded, it
  // would cut its own setting short.
  FenetreSansAffichage fenetre("&");
  fenetre.DemarrerCommeLaBoucle();
  fenetre.Fenetre().ScrollBar2.SetPosition(157);
  const std::string adresse = ReglageEnAdresse(fenetre.Fenetre(), "&");
  EXPECT_EQ(adresse, "decimal-separator=%26&phase-v=157");
  Reouverte copie(adresse);
  // The expression of v is written with the separator, so equal texts show that "&" came back
  // through the address as well as the phase.
  EXPECT_EQ(copie.fenetre.Fenetre().Edit1_U.Text(), fenetre.Fenetre().Edit1_U.Text());
}

}  // namespace
