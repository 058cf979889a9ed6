/*
 * Checks, by whole-string comparison, the French sentences that put the oscillogram, the phasor
 * diagram, the time cursor and the sliders into words. A table of settings is turned into signal
 * states, and each state goes with a set of display flags to both description functions, so the
 * two texts must agree on one instant. Shorter tests then take the decimal separator and the
 * slider texts by themselves. Because the match is exact, a change of wording, rounding or
 * punctuation in the model has to be made here too.
 */
#include "model/Descriptions.h"

#include <gtest/gtest.h>

#include "StartState.h"

namespace {

// Slider positions in their raw units, with defaults that give the "start" case, so a case names
// only what it changes.
struct Reglage {
  // Phases are in hundredths of a radian (157 reads 1,57 rad) and positionT in 24ths of a
  // millisecond (120 / 24 = 5 ms).
  double phaseV = 0, phaseI = 0, positionT = 0;
  // The amplitude is held negative and shown without its sign: -230 reads 230 V.
  int amplitude = -230;
  double pulsation = 314;
};

// All five settings are overwritten, so for these the defaults of Reglage count and not those of
// the start state; whatever else the state holds stays as etatDeDepart gives it.
EtatSignal etat(const Reglage& r) {
  EtatSignal e = etatDeDepart();
  e.PhaseV = r.phaseV;
  e.PhaseI = r.phaseI;
  e.PositionT = r.positionT;
  e.Amplitude = r.amplitude;
  e.Pulsation = r.pulsation;
  return e;
}

// Flags in order, as the expected texts show: i(t) shown, p(t) shown, curves and vectors drawn,
// cursor drawn; a fifth, left out here, adds the powers.
constexpr VuePanneaux Seule{false, false, true, false};
constexpr VuePanneaux AvecI{true, false, true, false};

}  // namespace

// The start, the four special cases (each checks "courant i(t)"), the power shown with and
// without the current, the cursor drawn, the option "Puissances" with and without p(t), and the
// panels after "Nettoyage".
TEST(Descriptions, OscillogramAndPhasorsInWords) {
  struct Cas {
    // Names the case in a failure message; it takes no part in the comparison.
    const char* quoi;
    Reglage reglage;
    VuePanneaux vue;
    const char* oscillogramme;
    const char* diagramme;
  };
  // Two angle conventions meet in these texts. A shift is converted with π taken as 3.14 and keeps
  // its whole turns: 12.58 rad × 180 / 3.14 = 721,1°. A vector's angle uses the true π and is
  // brought into 0 to 360°, so -1.57 rad stands at 270° and 3.14 rad at 179,9°. Hiding i(t)
  // doesn't remove it from p: with phaseI at -157, t = 5 ms and 214 rad/s, i is about -56.5 mA,
  // and 310,1 V times that gives -17,5 W.
  const Cas cas[] = {
      {"start",
       {},
       Seule,
       "Axe des temps de 0 à 20 ms. v(t) : 230 V efficaces, 50 Hz, phase à l'origine 0 rad ; i(t) : masquée ; "
       "p(t) : masquée. Curseur de temps à t = 0 ms : v = 0 V.",
       "À t = 0 ms, vecteur V : 230 V à 0° ; vecteur I : masqué."},
      {"en phase",
       {},
       AvecI,
       "Axe des temps de 0 à 20 ms. v(t) : 230 V efficaces, 50 Hz, phase à l'origine 0 rad ; i(t) : 76,7 mA "
       "efficaces, en phase avec v(t) ; p(t) : masquée. Curseur de temps à t = 0 ms : v = 0 V, i = 0 mA.",
       "À t = 0 ms, vecteur V : 230 V à 0° ; vecteur I : 76,7 mA à 0°, en phase avec V."},
      {"quadrature AV",
       {.phaseV = 157},
       AvecI,
       "Axe des temps de 0 à 20 ms. v(t) : 230 V efficaces, 50 Hz, phase à l'origine 1,57 rad ; i(t) : 76,7 mA "
       "efficaces, en retard de 90° sur v(t) ; p(t) : masquée. Curseur de temps à t = 0 ms : v = 325,3 V, "
       "i = 0 mA.",
       "À t = 0 ms, vecteur V : 230 V à 90° ; vecteur I : 76,7 mA à 0°, en retard de 90° sur V."},
      {"quadrature AR",
       {.phaseV = -157},
       AvecI,
       "Axe des temps de 0 à 20 ms. v(t) : 230 V efficaces, 50 Hz, phase à l'origine -1,57 rad ; i(t) : 76,7 mA "
       "efficaces, en avance de 90° sur v(t) ; p(t) : masquée. Curseur de temps à t = 0 ms : v = -325,3 V, "
       "i = 0 mA.",
       "À t = 0 ms, vecteur V : 230 V à 270° ; vecteur I : 76,7 mA à 0°, en avance de 90° sur V."},
      // 314 stands for 100π: the phasor of v sits at 3.14 rad, just short of a half turn.
      {"opposition",
       {.phaseV = 314},
       AvecI,
       "Axe des temps de 0 à 20 ms. v(t) : 230 V efficaces, 50 Hz, phase à l'origine 3,14 rad ; i(t) : 76,7 mA "
       "efficaces, en opposition de phase avec v(t) ; p(t) : masquée. Curseur de temps à t = 0 ms : v = 0,5 V, "
       "i = 0 mA.",
       "À t = 0 ms, vecteur V : 230 V à 179,9° ; vecteur I : 76,7 mA à 0°, en opposition de phase avec V."},
      {"power and cursor drawn",
       {.positionT = 120},
       {true, true, true, true},
       "Axe des temps de 0 à 20 ms. v(t) : 230 V efficaces, 50 Hz, phase à l'origine 0 rad ; i(t) : 76,7 mA "
       "efficaces, en phase avec v(t) ; p(t) : affichée. Curseur de temps tracé à t = 5 ms : v = 325,3 V, "
       "i = 108,4 mA, p = 35,3 W.",
       "À t = 5 ms, vecteur V : 230 V à 90° ; vecteur I : 76,7 mA à 90°, en phase avec V."},
      {"power without the current",
       {.phaseI = -157, .positionT = 120, .amplitude = -250, .pulsation = 214},
       {false, true, true, false},
       "Axe des temps de 0 à 20 ms. v(t) : 250 V efficaces, 34,08 Hz, phase à l'origine 0 rad ; i(t) : masquée ; "
       "p(t) : affichée. Curseur de temps à t = 5 ms : v = 310,1 V, p = -17,5 W.",
       "À t = 5 ms, vecteur V : 250 V à 61,3° ; vecteur I : masqué."},
      {"widest shift, both ends",
       {.phaseV = 629, .phaseI = -629, .positionT = 333, .amplitude = -1, .pulsation = 414},
       {true, true, true, false},
       "Axe des temps de 0 à 20 ms. v(t) : 1 V efficaces, 65,92 Hz, phase à l'origine 6,29 rad ; i(t) : 0,3 mA "
       "efficaces, en retard de 721,1° sur v(t) ; p(t) : affichée. Curseur de temps à t = 13,87 ms : v = -0,7 V, "
       "i = -0,2 mA, p = 0 W.",
       "À t = 13,87 ms, vecteur V : 1 V à 329,5° ; vecteur I : 0,3 mA à 328,7°, en retard de 721,1° sur V."},
      {"powers, p(t) shown, in phase",
       {},
       {true, true, true, false, true},
       "Axe des temps de 0 à 20 ms. v(t) : 230 V efficaces, 50 Hz, phase à l'origine 0 rad ; i(t) : 76,7 mA "
       "efficaces, en phase avec v(t) ; p(t) : affichée. Moyenne de p(t) tracée en tirets (P moy) : 17,63 W ; p(t) : graduation 30 = 4,4 W. "
       "Puissances : P = U.I.cos φ = 17,63 W ; Q = U.I.sin φ = 0,00 var ; S = U.I = 17,63 VA ; cos φ = 1,0000. "
       "Curseur de temps à t = 0 ms : v = 0 V, i = 0 mA, p = 0 W.",
       "À t = 0 ms, vecteur V : 230 V à 0° ; vecteur I : 76,7 mA à 0°, en phase avec V."},
      {"powers, p(t) hidden: no mean line; a lead gives Q < 0",
       {.phaseV = -100, .amplitude = -250},
       {true, false, true, false, true},
       "Axe des temps de 0 à 20 ms. v(t) : 250 V efficaces, 50 Hz, phase à l'origine -1 rad ; i(t) : 83,3 mA "
       "efficaces, en avance de 57,3° sur v(t) ; p(t) : masquée. Puissances : P = U.I.cos φ = 11,25 W ; "
       "Q = U.I.sin φ = -17,54 var ; S = U.I = 20,83 VA ; cos φ = 0,5399. Curseur de temps à t = 0 ms : "
       "v = -297,5 V, i = 0 mA.",
       "À t = 0 ms, vecteur V : 250 V à 302,7° ; vecteur I : 83,3 mA à 0°, en avance de 57,3° sur V."},
      {"after Nettoyage",
       {.phaseV = 157},
       {true, true, false, false, true},
       "Axe des temps de 0 à 20 ms. Courbes effacées : « Tracer-courbe(s) » les trace à nouveau.",
       "Axes seuls : les vecteurs ont été effacés."},
  };
  // The expectations don't stop the loop, so one wrong text still lets the remaining cases run.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    const EtatSignal e = etat(c.reglage);
    EXPECT_EQ(DescriptionOscillogramme(e, c.vue, ","), c.oscillogramme);
    EXPECT_EQ(DescriptionDiagramme(e, c.vue, ","), c.diagramme);
  }
}

// The window's separator, wherever a number has decimals; the scale's text has none.
TEST(Descriptions, FollowTheDecimalSeparator) {
  // One step of the cursor is 1 / 24 ms, written 0.04. There ωt is about 0.013 rad, so v = 325.3 ×
  // sin(-1.557) = -325.2 V and i = 108.4 × sin(0.013) = 1.4 mA.
  const EtatSignal e = etat({.phaseV = -157, .positionT = 1});
  EXPECT_EQ(PhraseInstant(e, AvecI, "."), "t = 0.04 ms : v = -325.2 V, i = 1.4 mA");
  EXPECT_EQ(DescriptionEchelle(), "Graduation verticale de -330 à 330 par pas de 30, le zéro sur l'axe des temps.");
}

TEST(Descriptions, SliderValuesInTheUsersUnits) {
  EXPECT_EQ(TexteValeurAmplitude(-230), "230 V");
  // Zero is the edge of the sign change: it must not come out as "-0 V".
  EXPECT_EQ(TexteValeurAmplitude(0), "0 V");
  EXPECT_EQ(TexteValeurAmplitude(-250), "250 V");
  struct Cas {
    int position;
    const char* phase;
  };
  // Radians keep two decimals while degrees drop a zero one, hence "1,57 rad (90°)". The degrees
  // again take π as 3.14: 6.29 × 180 / 3.14 = 360,6, where the true π would give 360,4.
  for (const auto& c : {Cas{0, "0,00 rad (0°)"}, Cas{1, "0,01 rad (0,6°)"}, Cas{-1, "-0,01 rad (-0,6°)"},
                        Cas{157, "1,57 rad (90°)"}, Cas{-157, "-1,57 rad (-90°)"}, Cas{100, "1,00 rad (57,3°)"},
                        Cas{629, "6,29 rad (360,6°)"}, Cas{-629, "-6,29 rad (-360,6°)"}})
    EXPECT_EQ(TexteValeurPhase(c.position, ","), c.phase);
  // Unlike the descriptions, which write "5 ms", the slider's text keeps both decimals even when
  // they are zeros.
  EXPECT_EQ(TexteValeurInstant(0, ","), "0,00 ms");
  EXPECT_EQ(TexteValeurInstant(1, ","), "0,04 ms");
  EXPECT_EQ(TexteValeurInstant(120, ","), "5,00 ms");
  EXPECT_EQ(TexteValeurInstant(480, "."), "20.00 ms");
  // The frequency is scaled from 314 rad/s as exactly 50 Hz: 214 / 314 × 50 = 34,08. Dividing by
  // 2π instead would give 34,06 and fail here.
  EXPECT_EQ(TexteValeurPulsation(314, ","), "50 Hz");
  EXPECT_EQ(TexteValeurPulsation(214, ","), "34,08 Hz");
  EXPECT_EQ(TexteValeurPulsation(414, "."), "65.92 Hz");
}
