/*
 * Pins the exact strings of the signal readouts, so wording, rounding, dropped zeros and decimal
 * separator all count. Settings are laid over the start state and handed to the text builders,
 * whose results are compared with literals. Phases are held in hundredths of a radian, and the
 * amplitude is zero or negative while the texts show its magnitude. The phase shift builder also
 * stores its result in the state it receives, so it needs a modifiable one.
 */
#include "model/Readouts.h"

#include <gtest/gtest.h>

#include "StartState.h"

namespace {

// The defaults are the settings behind the first row of worked examples, so a case names just what
// it changes. Designated initializers must follow this declaration order.
struct Reglage {
  int amplitude = -230;
  double phaseV = 0, phaseI = 0, pulsation = 314;
};

EtatSignal etat(const Reglage& r) {
  EtatSignal e = etatDeDepart();
  e.Amplitude = r.amplitude;
  e.PhaseV = r.phaseV;
  e.PhaseI = r.phaseI;
  e.Pulsation = r.pulsation;
  return e;
}

}  // namespace

TEST(Readouts, WorkedExamplesOfTheExpressionsAndThePhaseShift) {
  struct Cas {
    Reglage reglage;
    const char* v;  // nullptr: the example does not concern this box
    const char* i;
    const char* dephasage;
  };
  // Worked through: i takes a third of the amplitude, 230 / 3 = 76.67, written 76.7. A phase of
  // 100 is 1 rad, and 100 × 180 / 314 = 57.32 gives 57.3°. With 10 and 3 the difference is 7: 0.07
  // rad and 4.01°, whose trailing zero is dropped.
  const Cas cas[] = {
      {{}, "v(t) = 230.Rac(2).sin(314.t+0)", "i(t) = 76.7.Rac(2).sin(314.t+0)", "(0rad) ou (0°)"},
      {{.phaseV = -157}, "v(t) = 230.Rac(2).sin(314.t-1.57)", nullptr, "(-1.57rad) ou (-90°)"},
      {{.phaseV = 157}, "v(t) = 230.Rac(2).sin(314.t+1.57)", nullptr, "(1.57rad) ou (90°)"},
      {{.phaseV = 100}, "v(t) = 230.Rac(2).sin(314.t+1)", nullptr, "(1rad) ou (57.3°)"},
      {{.phaseV = 1}, "v(t) = 230.Rac(2).sin(314.t+0.01)", nullptr, "(0.01rad) ou (0.6°)"},
      {{.phaseV = -1}, "v(t) = 230.Rac(2).sin(314.t-0.01)", nullptr, "(-0.01rad) ou (-0.6°)"},
      {{.phaseV = 10, .phaseI = 3}, nullptr, nullptr, "(0.07rad) ou (4°)"},
      {{.phaseV = 629, .phaseI = -629},
       "v(t) = 230.Rac(2).sin(314.t+6.29)",
       "i(t) = 76.7.Rac(2).sin(314.t-6.29)",
       "(12.58rad) ou (721.1°)"},
      {{.phaseV = -629, .phaseI = 629}, nullptr, nullptr, "(-12.58rad) ou (-721.1°)"},
      {{.amplitude = -250}, "v(t) = 250.Rac(2).sin(314.t+0)", "i(t) = 83.3.Rac(2).sin(314.t+0)", nullptr},
      {{.amplitude = -1}, "v(t) = 1.Rac(2).sin(314.t+0)", "i(t) = 0.3.Rac(2).sin(314.t+0)", nullptr},
      {{.amplitude = 0}, "v(t) = 0.Rac(2).sin(314.t+0)", "i(t) = 0.Rac(2).sin(314.t+0)", nullptr},
      {{.pulsation = 214}, "v(t) = 230.Rac(2).sin(214.t+0)", "i(t) = 76.7.Rac(2).sin(214.t+0)", nullptr},
  };
  for (const auto& c : cas) {
    EtatSignal e = etat(c.reglage);
    if (c.v) {
      EXPECT_EQ(ExpressionV(e), c.v);
    }
    if (c.i) {
      EXPECT_EQ(ExpressionI(e), c.i);
    }
    if (c.dephasage) {
      EXPECT_EQ(TexteDephasage(e), c.dephasage);
    }
  }
}

TEST(Readouts, FrequencyAndPeriod) {
  struct Cas {
    double pulsation;
    const char* frequence;
    const char* periode;
  };
  // The expected values take π as 3.14: 314 / 6.28 is exactly 50 Hz, and 6280 / 214 = 29.346 gives
  // 29.35 ms. A more precise π would break the round 50 and 20.
  const Cas cas[] = {
      {214, "Fréquence f(Hz) = 34.08", "Période T(ms) = 29.35"},
      {300, "Fréquence f(Hz) = 47.77", "Période T(ms) = 20.93"},
      {314, "Fréquence f(Hz) = 50", "Période T(ms) = 20"},
      {320, "Fréquence f(Hz) = 50.96", "Période T(ms) = 19.62"},  // exactly 19.625 ms
      {400, "Fréquence f(Hz) = 63.69", "Période T(ms) = 15.7"},
      {414, "Fréquence f(Hz) = 65.92", "Période T(ms) = 15.17"},
  };
  for (const auto& c : cas) {
    const EtatSignal e = etat({.pulsation = c.pulsation});
    EXPECT_EQ(TexteFrequence(e), c.frequence);
    EXPECT_EQ(TextePeriode(e), c.periode);
  }
}

TEST(Readouts, FixedStartTextsEqualTheBuildersAtTheStartPulsation) {
  const EtatSignal e = etatDeDepart();
  EXPECT_EQ(TexteFrequence(e), TexteFrequenceDepart());
  EXPECT_EQ(TextePeriode(e), TextePeriodeDepart());
}

// The dots that stand for multiplication, as in ".Rac(2).sin(314.t", must survive the comma.
TEST(Readouts, CommaSeparatorChangesOnlyTheNumbers) {
  EXPECT_EQ(ExpressionI(etatDeDepart(), ","), "i(t) = 76,7.Rac(2).sin(314.t+0)");
  EXPECT_EQ(ExpressionV(etat({.phaseV = -157}), ","), "v(t) = 230.Rac(2).sin(314.t-1,57)");
  EtatSignal e = etat({.phaseV = 157});
  EXPECT_EQ(TexteDephasage(e, ","), "(1,57rad) ou (90°)");
  EXPECT_EQ(TexteFrequence(etat({.pulsation = 214}), ","), "Fréquence f(Hz) = 34,08");
  EXPECT_EQ(TextePeriode(etat({.pulsation = 214}), ","), "Période T(ms) = 29,35");
}

// The stored angle is neither rounded like the text nor folded into one turn: 628 gives 360, and
// 1258 × 180 / 314 stays 721.146…
TEST(Readouts, TexteDephasageSetsDephasage) {
  struct Cas {
    double phaseV, phaseI, degres;
  };
  for (const auto& c : {Cas{157, 0, 90}, Cas{0, 157, -90}, Cas{314, 0, 180}, Cas{628, 0, 360},
                        Cas{629, -629, 721.14649681528664}, Cas{-629, 629, -721.14649681528664}}) {
    EtatSignal e = etat({.phaseV = c.phaseV, .phaseI = c.phaseI});
    // A value no case expects, so a call that left the field untouched would fail.
    e.Dephasage = 12345;
    TexteDephasage(e);
    EXPECT_DOUBLE_EQ(e.Dephasage, c.degres) << c.phaseV << " " << c.phaseI;
  }
}

// With the circuit on the phase of i is no whole number of hundredths: the sign before it is the
// sign of the number as written, so a phase that rounds to zero reads "+0", never "t0".
TEST(Readouts, CircuitPhaseSignAsWritten) {
  struct Cas {
    double phaseI;
    const char* fin;
  };
  // The phase is written to three decimals of a radian: -0.04 is -0.0004 rad and rounds to 0,
  // while -0.06 is -0.0006 rad and rounds to -0.001.
  const Cas cas[] = {
      {0, ".t+0)"},        {-0.04, ".t+0)"},         {0.04, ".t+0)"},         {-0.06, ".t-0.001)"},
      {0.06, ".t+0.001)"}, {-157.0796, ".t-1.571)"}, {157.0796, ".t+1.571)"}, {-1e-12, ".t+0)"},
  };
  EtatSignal e;
  e.Amplitude = -230;
  e.Pulsation = 311;
  for (const Cas& c : cas) {
    e.PhaseI = c.phaseI;
    const std::string texte = ExpressionICircuit(e, 229.9, ".");
    // Compares just the tail, as long as the expected ending; a text shorter than that would make
    // substr throw.
    EXPECT_EQ(texte.substr(texte.size() - std::string(c.fin).size()), c.fin) << c.phaseI << " " << texte;
  }
}

// Near a short circuit the current passes every integer's range: it reads in engineering notation
// with its sign, never wrapped round (2^31 tenths of a mA once read "-214748364.8").
TEST(Readouts, CircuitCurrentNearTheIntegerLimits) {
  struct Cas {
    double courant;
    const char* texte;
  };
  // The switch to engineering notation follows the value rounded to tenths: 999999.94 stays
  // 999999.9, but 999999.96 rounds up to a million and reads 1.000E6. That notation keeps four
  // significant digits and exponents in multiples of three.
  const Cas cas[] = {
      {214748364.7, "214.7E6"}, {214748364.8, "214.7E6"}, {2147483648.0, "2.147E9"},
      {766666639549.0, "766.7E9"}, {999999.94, "999999.9"}, {999999.96, "1.000E6"},
      {1e6, "1.000E6"},          {0.04, "0"},              {229.9, "229.9"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteCourantCircuit(c.courant, "."), c.texte) << c.courant;
}
