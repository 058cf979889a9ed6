#include "window/JsonTriphase.h"

#include <gtest/gtest.h>

// The `threePhase` object: unrounded values, the coupling's name, nulls where currents are unbounded.
TEST(TriphaseEnJson, ValuesNamesAndNulls) {
  EtatTriphase e;
  e.Branchement = Couplage::Triangle;
  e.Charges[0] = {true, false, false, 100, 1, 1};
  const nlohmann::ordered_json j = TriphaseEnJson(e, CalculerTriphase(e, 230, 0, 314), true);
  EXPECT_EQ(j["coupling"], "triangle");
  EXPECT_EQ(j["balanced"], true);
  EXPECT_EQ(j["phases"].size(), 3u);
  EXPECT_NEAR(j["phases"][1]["J"]["rms"].get<double>(), std::sqrt(3.0) * 2.3, 1e-12);
  EXPECT_NEAR(j["phases"][1]["V"]["degrees"].get<double>(), -120, 1e-12);
  EXPECT_NEAR(j["phases"][0]["U"]["degrees"].get<double>(), 30, 1e-12);
  EXPECT_NEAR(j["P"].get<double>(), 3 * 3 * 230.0 * 230 / 100, 1e-9);
  EXPECT_NEAR(j["Pbalanced"].get<double>(), j["P"].get<double>(), 1e-9);
  EXPECT_EQ(j["phases"][2]["R"], 100.0);  // balanced: every phase takes the first one's load

  e.Branchement = Couplage::EtoileNeutre;
  e.Equilibre = false;
  e.Charges[1] = {false, true, true, 1, 1 / 314.0, 1 / 314.0};  // L and C alone at resonance
  const nlohmann::ordered_json court = TriphaseEnJson(e, CalculerTriphase(e, 230, 0, 314), false);
  EXPECT_EQ(court["coupling"], "off");
  EXPECT_EQ(court["unbounded"], true);
  EXPECT_TRUE(court["IN"].is_null());
  EXPECT_TRUE(court["phases"][0]["I"].is_null());
  EXPECT_TRUE(court["Pbalanced"].is_null());
  EXPECT_FALSE(court["phases"][0]["V"].is_null());
}
