/*
 * Checks the three sample tables that CalculerTables fills from a signal's amplitude, phases and
 * pulsation. Samples are screen rows, with 250 as the zero line and positive values above it, at
 * smaller numbers. A power sample is 250 − (v − 250) × (i − 250) / 100, taken from the already
 * rounded rows of v and i, so their rounding carries into TableP.
 */
#include "model/SampleTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "StartState.h"

namespace {

struct Echantillon {
  int k;
  int attendu;
};

void verifier(const TableEchantillons& table, std::initializer_list<Echantillon> cas, const char* nom) {
  for (const auto& c : cas) EXPECT_EQ(table[c.k], c.attendu) << nom << "[" << c.k << "]";
}

// Smallest and largest row number in the table; the first is the curve's highest point on the
// screen.
std::pair<int, int> etendue(const TableEchantillons& t) {
  const auto [mn, mx] = std::minmax_element(t.valeurs().begin(), t.valeurs().end());
  return {*mn, *mx};
}

// Takes the state by value, so the caller's copy stays as it was and the result can be const.
EtatSignal calcule(EtatSignal e) {
  CalculerTables(e);
  return e;
}

}  // namespace

TEST(CalculerTables, StartValues) {
  const EtatSignal e = calcule(etatDeDepart());
  // At phase 0 the angle still starts 0.01 rad back: sample 1 is at 2π / 480 − 0.01 = 0.0031 rad,
  // and 250 − 230 × 0.0031 = 249.3 gives 249.
  verifier(e.TableV,
           {{1, 249},
            {2, 246},
            {3, 243},
            {4, 240},
            {5, 237},
            {6, 234},
            {7, 231},
            {8, 228},
            {9, 225},
            {10, 222},
            {120, 20},
            {240, 248},
            {360, 480},
            {480, 252},
            {512, 159}},
           "TableV");
  verifier(e.TableI,
           {{1, 250},
            {2, 249},
            {3, 248},
            {4, 247},
            {5, 246},
            {6, 245},
            {7, 244},
            {8, 243},
            {9, 242},
            {10, 241},
            {120, 173},
            {360, 327}},
           "TableI");
  verifier(e.TableP,
           {{1, 250},
            {2, 250},
            {3, 250},
            {4, 250},
            {5, 249},
            {6, 249},
            {7, 249},
            {8, 248},
            {9, 248},
            {10, 247},
            {120, 73},
            {67, 148}},
           "TableP");
  // v and i in phase: the power never goes below the zero line.
  EXPECT_EQ(etendue(e.TableP), std::make_pair(73, 250));
}

TEST(CalculerTables, PowerHalvesRoundToEven) {
  const EtatSignal e = calcule(etatDeDepart());
  // Sample 67: (75 − 250) × (192 − 250) = 10150, and 250 − 101.5 = 148.5 → 148.
  EXPECT_EQ(e.TableV[67], 75);
  EXPECT_EQ(e.TableI[67], 192);
  EXPECT_EQ(e.TableP[67], 148);

  // The samples whose product ends in 50 sit on a half and go to the even row. Rounding them
  // away from zero instead would move 10 of them by one pixel at the start values.
  int deplaces = 0;
  for (int k = 1; k <= 512; ++k) {
    const int n = (e.TableV[k] - 250) * (e.TableI[k] - 250);
    // The remainder takes the sign of the product, so both signs must be tested to catch the
    // halves below the zero line too.
    if (n % 100 != 50 && n % 100 != -50) continue;
    EXPECT_EQ(e.TableP[k] % 2, 0) << "TableP[" << k << "]";
    // Halves go up here, 148.5 to 149, which differs from the table when the lower neighbour is
    // the even one.
    const int loinDeZero = static_cast<int>(std::floor(250 - n / 100.0 + 0.5));
    if (e.TableP[k] != loinDeZero) ++deplaces;
  }
  EXPECT_EQ(deplaces, 10);
}

TEST(CalculerTables, ZeroAmplitudeIsFlatWhateverThePhasesAndPulsation) {
  for (double pulsation : {214.0, 314.0, 414.0}) {
    for (double phase : {-629.0, 0.0, 157.0, 629.0}) {
      EtatSignal e = etatDeDepart();
      e.Amplitude = 0;
      e.Pulsation = pulsation;
      e.PhaseV = phase;
      e.PhaseI = -phase;
      CalculerTables(e);
      for (const auto* t : {&e.TableV, &e.TableI, &e.TableP})
        EXPECT_EQ(etendue(*t), std::make_pair(250, 250)) << pulsation << " " << phase;
    }
  }
}

TEST(CalculerTables, FullAmplitudeInPhaseAndInOpposition) {
  EtatSignal e = etatDeDepart();
  e.Amplitude = -250;
  CalculerTables(e);
  // i peaks at 83 rows, so the largest product is 250 × 83 = 20750 and the top row is 250 − 207.5
  // = 42.5.
  EXPECT_EQ(etendue(e.TableP), std::make_pair(42, 250));  // 42.5 rounds to 42
  EXPECT_EQ(etendue(e.TableV), std::make_pair(0, 500));

  // Half a turn on i flips the sign of the product: 250 + 207.5 = 457.5 goes to the even row 458.
  e.PhaseI = 314;
  CalculerTables(e);
  EXPECT_EQ(etendue(e.TableP), std::make_pair(250, 458));
}

TEST(CalculerTables, TablesStayWithinTheirRangesAtTheExtremes) {
  for (int amplitude : {-250, -249, -1}) {
    for (double pulsation : {214.0, 414.0}) {
      for (double phase : {-629.0, -1.0, 629.0}) {
        EtatSignal e = etatDeDepart();
        e.Amplitude = amplitude;
        e.Pulsation = pulsation;
        e.PhaseV = phase;
        e.PhaseI = 314 - phase;
        CalculerTables(e);
        // i's peak in rows, rounded before use as the samples are: 250 / 3 gives 83, and 1 / 3
        // gives 0, which leaves i flat.
        const int hauteurI = static_cast<int>(std::nearbyint(-amplitude / 3.0));
        const auto [vMin, vMax] = etendue(e.TableV);
        const auto [iMin, iMax] = etendue(e.TableI);
        const auto [pMin, pMax] = etendue(e.TableP);
        EXPECT_GE(vMin, 250 + amplitude);
        EXPECT_LE(vMax, 250 - amplitude);
        EXPECT_GE(iMin, 250 - hauteurI);
        EXPECT_LE(iMax, 250 + hauteurI);
        EXPECT_GE(pMin, 42);
        EXPECT_LE(pMax, 458);
      }
    }
  }
}

TEST(CalculerTables, OverwritesTheWholeTablesEachCall) {
  EtatSignal e = etatDeDepart();
  CalculerTables(e);
  const EtatSignal premier = e;
  // The flat pass fills the tables with 250, so a sample skipped by the last call would differ
  // from the first result wherever the curve is off the zero line.
  e.Amplitude = 0;
  CalculerTables(e);
  e.Amplitude = -230;
  CalculerTables(e);
  EXPECT_EQ(e.TableV, premier.TableV);
  EXPECT_EQ(e.TableI, premier.TableI);
  EXPECT_EQ(e.TableP, premier.TableP);
}
