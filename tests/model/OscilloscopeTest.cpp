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
  ASSERT_EQ(ValeurCalibre(e.calibreV), 100);
  ASSERT_EQ(ValeurCalibre(e.calibreI), 0.05);
  ASSERT_EQ(ValeurCalibre(e.calibreP), 10);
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
  EXPECT_EQ(ValeurCalibre(e.calibreP), 10);
  CalculerTraces(etat, e);
  EXPECT_EQ(plusHaute(etat.TableP), 100);
  EXPECT_EQ(plusBasse(etat.TableP), 400);
  const EcranOscilloscope court = CalculerEcran({}, u, std::numeric_limits<double>::infinity(), 0, 0, 314);
  EXPECT_FALSE(court.courantFini);
  CalculerTraces(etat, court);
  EXPECT_EQ(plusHaute(etat.TableI), 250);
  EXPECT_EQ(plusBasse(etat.TableP), 250);
}

// Over random settings, the automatic calibres keep every row within the four divisions.
TEST(Oscilloscope, AutomaticCalibresKeepEveryRowInsideTheGraticule) {
  std::mt19937 alea(20261231u);
  EtatSignal etat = etatDeDepart();
  for (int n = 0; n < 2000; ++n) {
    const double u = std::uniform_int_distribution<int>(0, 250)(alea);
    const double i = std::pow(10.0, std::uniform_real_distribution<double>(-6, 2.1)(alea));
    const double pv = std::uniform_int_distribution<int>(-629, 629)(alea);
    const double pi = std::uniform_int_distribution<int>(-629, 629)(alea);
    const double w = std::uniform_int_distribution<int>(214, 414)(alea);
    CalculerTraces(etat, CalculerEcran({}, u, i, pv, pi, w));
    for (const TableEchantillons* t : {&etat.TableV, &etat.TableI, &etat.TableP}) {
      ASSERT_GE(plusHaute(*t), 50) << "u " << u << " i " << i << " phases " << pv << " " << pi << " ω " << w;
      ASSERT_LE(plusBasse(*t), 450) << "u " << u << " i " << i << " phases " << pv << " " << pi << " ω " << w;
    }
  }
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
