// The calibres of the 1–2–5 series: the automatic one at the series' edges, at 0, at the window's
// values and at the circuit's largest currents; a chosen one, and how each is written.

#include "model/Calibres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

// The parallel circuit's RMS current from its admittance, computed apart from the model.
double courantParallele(double u, double r, double l, double c, double w) {
  const std::complex<double> y = 1 / r + std::complex<double>(0, w * c - 1 / (w * l));
  return u * std::abs(y);
}

}  // namespace

TEST(Calibres, TheSeriesRunsOneTwoFive) {
  EXPECT_EQ(ValeurCalibre(0), 1);
  EXPECT_EQ(ValeurCalibre(1), 2);
  EXPECT_EQ(ValeurCalibre(2), 5);
  EXPECT_EQ(ValeurCalibre(3), 10);
  EXPECT_EQ(ValeurCalibre(-1), 0.5);
  EXPECT_EQ(ValeurCalibre(-3), 0.1);
  EXPECT_EQ(ValeurCalibre(BaseDeTempsDepart), 0.002);
  EXPECT_EQ(ValeurCalibre(PlageDe(Voie::Tension).max), 200);
  EXPECT_EQ(ValeurCalibre(PlageDe(Voie::Courant).max), 50);
}

// The smallest calibre whose four divisions hold the crest.
TEST(Calibres, AutomaticTable) {
  const double r2 = std::sqrt(2.0);
  struct Cas {
    const char* nom;
    Voie voie;
    double crete, attendu;
  };
  const Cas cas[] = {
      {"no voltage: the series' lower edge", Voie::Tension, 0, 0.1},
      {"just inside the lower edge", Voie::Tension, 0.4, 0.1},
      {"just over it", Voie::Tension, 0.400001, 0.2},
      {"1 V", Voie::Tension, 1 * r2, 0.5},
      {"230 V", Voie::Tension, 230 * r2, 100},
      {"exactly four divisions", Voie::Tension, 400, 100},
      {"a hair over four", Voie::Tension, 400.0001, 200},
      {"250 V", Voie::Tension, 250 * r2, 100},
      {"beyond the upper edge", Voie::Tension, 1e6, 200},
      {"no current", Voie::Courant, 0, 1e-6},
      {"230 V / 3 kΩ", Voie::Courant, 230.0 / 3000 * r2, 0.05},
      {"1 V across 100 kΩ", Voie::Courant, 1e-5 * r2, 5e-6},
      {"series R = 10 Ω at resonance", Voie::Courant, 25 * r2, 10},
      {"parallel 10 Ω, 10 mH, 100 µF at 214 rad/s", Voie::Courant,
       courantParallele(250, 10, 10e-3, 100e-6, 214) * r2, 50},
      {"parallel 10 Ω, 10 mH alone", Voie::Courant, courantParallele(250, 10, 10e-3, 1e-30, 214) * r2, 50},
      {"the window's power in phase", Voie::Puissance, 2 * 230 * (230.0 / 3000), 10},
      {"no power", Voie::Puissance, 0, 1e-6},
      {"the parallel circuit's largest", Voie::Puissance, 2 * 250 * courantParallele(250, 10, 10e-3, 1e-30, 214),
       2e4},
  };
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(ValeurCalibre(CalibreAutomatique(c.voie, c.crete)), c.attendu) << c.nom;
}

// A chosen calibre stands while it holds the crest; a smaller one gives way to the automatic
// calibre, so the trace stays inside. The time base has no crest: the choice stands.
TEST(Calibres, AChosenCalibreNeverLetsTheTraceOut) {
  const double crete = 230 * std::sqrt(2.0);  // automatic: 100 V/div
  EXPECT_EQ(ValeurCalibre(CalibreEffectif(Voie::Tension, std::nullopt, crete)), 100);
  EXPECT_EQ(ValeurCalibre(CalibreEffectif(Voie::Tension, *IndiceCalibre(Voie::Tension, 200), crete)), 200);
  EXPECT_EQ(ValeurCalibre(CalibreEffectif(Voie::Tension, *IndiceCalibre(Voie::Tension, 50), crete)), 100);
  EXPECT_EQ(ValeurCalibre(CalibreEffectif(Voie::Temps, std::nullopt, 0)), 0.002);
  EXPECT_EQ(ValeurCalibre(CalibreEffectif(Voie::Temps, *IndiceCalibre(Voie::Temps, 0.0005), 0)), 0.0005);
}

TEST(Calibres, OnlyValuesOfTheSeriesInTheRangeAreCalibres) {
  EXPECT_TRUE(IndiceCalibre(Voie::Tension, 100));
  EXPECT_TRUE(IndiceCalibre(Voie::Tension, 0.1));
  EXPECT_TRUE(IndiceCalibre(Voie::Courant, 0.05));
  EXPECT_TRUE(IndiceCalibre(Voie::Temps, 0.01));
  EXPECT_FALSE(IndiceCalibre(Voie::Tension, 150));
  EXPECT_FALSE(IndiceCalibre(Voie::Tension, 500));   // beyond the range
  EXPECT_FALSE(IndiceCalibre(Voie::Tension, 0.05));  // below it
  EXPECT_FALSE(IndiceCalibre(Voie::Temps, 0.02));
  EXPECT_FALSE(IndiceCalibre(Voie::Courant, 0));
}

TEST(Calibres, WrittenInTheUnitThatReadsBest) {
  const auto texte = [](Voie voie, double valeur) { return TexteCalibre(voie, *IndiceCalibre(voie, valeur), ","); };
  EXPECT_EQ(texte(Voie::Tension, 100), "100 V/div");
  EXPECT_EQ(texte(Voie::Tension, 0.1), "100 mV/div");
  EXPECT_EQ(texte(Voie::Tension, 1), "1 V/div");
  EXPECT_EQ(texte(Voie::Courant, 0.05), "50 mA/div");
  EXPECT_EQ(texte(Voie::Courant, 5e-4), "500 µA/div");
  EXPECT_EQ(texte(Voie::Courant, 1e-3), "1 mA/div");
  EXPECT_EQ(texte(Voie::Courant, 50), "50 A/div");
  EXPECT_EQ(texte(Voie::Puissance, 20), "20 W/div");
  EXPECT_EQ(texte(Voie::Puissance, 2e4), "20 kW/div");
  EXPECT_EQ(texte(Voie::Puissance, 1e-6), "1 µW/div");
  EXPECT_EQ(texte(Voie::Temps, 0.002), "2 ms/div");
  EXPECT_EQ(texte(Voie::Temps, 0.0005), "500 µs/div");
  EXPECT_EQ(ValeurCalibreEcrite(*IndiceCalibre(Voie::Courant, 0.05)), "50m");
  EXPECT_EQ(ValeurCalibreEcrite(*IndiceCalibre(Voie::Tension, 100)), "100");
}
