// The option "Oscilloscope"'s screen from the model: each trace's crest on the row its value
// reads on the divisions, every row inside the graticule at the automatic calibres, the readouts
// of the RMS and peak values with both separators.

#include "model/Oscilloscope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "StartState.h"
#include "model/SampleTables.h"

namespace {

int plusHaute(const TableEchantillons& t) { return *std::min_element(t.valeurs().begin(), t.valeurs().end()); }
int plusBasse(const TableEchantillons& t) { return *std::max_element(t.valeurs().begin(), t.valeurs().end()); }

}  // namespace

// 300 V of crest on 100 V/div: three divisions, row 100; 0.1 A on 50 mA/div: two, row 150; in
// phase, 30 W of crest on 10 W/div: three, row 100, and p never below the axis. The samples come
// within 0.004 rad of each crest at 314 rad/s, under a hundredth of a pixel.
TEST(Oscilloscope, EachCrestStandsOnItsDivisionRow) {
  EtatSignal etat = etatDeDepart();
  const double u = 300 / std::sqrt(2.0), i = 0.1 / std::sqrt(2.0);
  const EcranOscilloscope e = CalculerEcran({}, u, i, 0, 0, 314);
  ASSERT_EQ(ValeurCalibre(e.calibres.v), 100);
  ASSERT_EQ(ValeurCalibre(e.calibres.i), 0.05);
  ASSERT_EQ(ValeurCalibre(e.calibres.p), 10);
  CalculerTraces(etat, e);
  EXPECT_EQ(plusHaute(etat.TableV), 100);
  EXPECT_EQ(plusBasse(etat.TableV), 400);
  EXPECT_EQ(plusHaute(etat.TableI), 150);
  EXPECT_EQ(plusBasse(etat.TableI), 350);
  EXPECT_EQ(plusHaute(etat.TableP), 100);
  EXPECT_EQ(plusBasse(etat.TableP), 250);
  // The original's tables come back whole after it.
  EtatSignal original = etatDeDepart();
  CalculerTables(original);
  CalculerTables(etat);
  EXPECT_EQ(etat.TableV, original.TableV);
  EXPECT_EQ(etat.TableP, original.TableP);
}

// In quadrature p(t) swings ±Û·Î/2 about the axis; a short circuit draws i and p on the axis.
TEST(Oscilloscope, PowerInQuadratureAndTheShortCircuit) {
  EtatSignal etat = etatDeDepart();
  const double u = 300 / std::sqrt(2.0), i = 0.2 / std::sqrt(2.0);  // 30 W of crest
  const EcranOscilloscope e = CalculerEcran({}, u, i, 157, 0, 314);
  EXPECT_EQ(ValeurCalibre(e.calibres.p), 10);
  CalculerTraces(etat, e);
  EXPECT_EQ(plusHaute(etat.TableP), 100);
  EXPECT_EQ(plusBasse(etat.TableP), 400);
  const EcranOscilloscope court = CalculerEcran({}, u, std::numeric_limits<double>::infinity(), 0, 0, 314);
  EXPECT_FALSE(court.courantFini);
  CalculerTraces(etat, court);
  EXPECT_EQ(plusHaute(etat.TableI), 250);
  EXPECT_EQ(plusBasse(etat.TableP), 250);
}

// Over random values within the ranges, the automatic calibres hold each crest in four divisions
// (so the rows lie within 50 … 450 without their clamp).
TEST(Oscilloscope, AutomaticCalibresHoldEveryCrestInFourDivisions) {
  std::mt19937 alea(20261231u);
  for (int n = 0; n < 2000; ++n) {
    const double u = std::uniform_int_distribution<int>(0, 250)(alea);
    const double i = std::pow(10.0, std::uniform_real_distribution<double>(-6, 2.1)(alea));
    const double pv = std::uniform_int_distribution<int>(-629, 629)(alea);
    const double pi = std::uniform_int_distribution<int>(-629, 629)(alea);
    const EcranOscilloscope e = CalculerEcran({}, u, i, pv, pi, 314);
    ASSERT_LE(e.creteV, 4 * ValeurCalibre(e.calibres.v) * (1 + 1e-12)) << u;
    ASSERT_LE(e.creteI, 4 * ValeurCalibre(e.calibres.i) * (1 + 1e-12)) << i;
    ASSERT_LE(e.cretePuissance, 4 * ValeurCalibre(e.calibres.p) * (1 + 1e-12)) << u << " " << i;
    // And one calibre smaller would not.
    if (e.calibres.v > PlageDe(Voie::Tension).min) {
      ASSERT_GT(e.creteV, 4 * ValeurCalibre(e.calibres.v - 1)) << u;
    }
    if (e.calibres.i > PlageDe(Voie::Courant).min) {
      ASSERT_GT(e.creteI, 4 * ValeurCalibre(e.calibres.i - 1)) << i;
    }
  }
}

// Beyond the largest calibre (a series L, C near resonance), the trace runs along the graticule's
// edge, rows 50 and 450, and no further.
TEST(Oscilloscope, ACrestBeyondTheLargestCalibreStaysOnTheGraticulesEdge) {
  EtatSignal etat = etatDeDepart();
  CalculerTraces(etat, CalculerEcran({}, 230, 1e9, 0, 0, 314));
  EXPECT_EQ(plusHaute(etat.TableI), 50);
  EXPECT_EQ(plusBasse(etat.TableI), 450);
  EXPECT_EQ(plusHaute(etat.TableP), 50);
  EXPECT_LE(plusBasse(etat.TableP), 250);  // in phase p ≥ 0: never below the axis
}

TEST(Oscilloscope, ReadoutsGiveRmsAndPeakValues) {
  const EcranOscilloscope e = CalculerEcran({}, 230, 230.0 / 3000, 0, 0, 314);
  EXPECT_EQ(TexteTensionCrete(e, ","), "U = 230 V efficace ; Û = 325,3 V");
  EXPECT_EQ(TexteTensionCrete(e, "."), "U = 230 V efficace ; Û = 325.3 V");
  EXPECT_EQ(TexteCourantCrete(e, ","), "I = 76,7 mA efficace ; Î = 108,4 mA");
  const EcranOscilloscope fort = CalculerEcran({}, 230, 25, 0, 0, 314);
  EXPECT_EQ(TexteCourantCrete(fort, "."), "I = 25.00 A efficace ; Î = 35.36 A");
  // 0.8 A: the peak over 1 A stays in the RMS value's unit.
  EXPECT_EQ(TexteCourantCrete(CalculerEcran({}, 230, 0.8, 0, 0, 314), ","), "I = 800,0 mA efficace ; Î = 1131,4 mA");
  EXPECT_EQ(TexteTensionCrete(CalculerEcran({}, 0, 0, 0, 0, 314), ","), "U = 0 V efficace ; Û = 0,0 V");
}
