// The circuit's actions on the command line: the values they take, with an SI prefix and either
// decimal separator, and the values they refuse.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snapshot/Arguments.h"

namespace {

using Mots = std::vector<std::string>;

// A row gives one option and the single action it must produce. The expected values are in base
// units, so "470m" must give 0.47 and "4,7µ" must give 4.7e-6, with no tolerance allowed in the
// comparison. The letters of --components may come in any order: "cl" sets the second and third
// flags. --capacitance yields a different action for "target" than for a number.
TEST(CircuitArguments, ValuesRead) {
  const struct {
    Mots mots;
    Action action;
  } cas[] = {
      {{"--circuit", "serie"}, ChoisirCircuit{ModeCircuit::Serie}},
      {{"--circuit", "parallele"}, ChoisirCircuit{ModeCircuit::Parallele}},
      {{"--circuit", "off"}, ChoisirCircuit{ModeCircuit::Eteint}},
      {{"--resistance", "1k"}, ReglerComposant{Composant::R, 1000}},
      {{"--resistance", "10"}, ReglerComposant{Composant::R, 10}},
      {{"--resistance", "100k"}, ReglerComposant{Composant::R, 100e3}},
      {{"--inductance", "470m"}, ReglerComposant{Composant::L, 0.47}},
      {{"--inductance", "4,7"}, ReglerComposant{Composant::L, 4.7}},
      {{"--capacitance", "2.2u"}, ReglerComposant{Composant::C, 2.2e-6}},
      {{"--capacitance", "4,7µ"}, ReglerComposant{Composant::C, 4.7e-6}},
      {{"--capacitance", "10n"}, ReglerComposant{Composant::C, 10e-9}},
      {{"--coil-resistance", "0"}, ReglerComposant{Composant::RBobine, 0}},
      {{"--circuit", "compensation"}, ChoisirCircuit{ModeCircuit::Compensation}},
      {{"--target-power-factor", "0.95"}, ReglerFacteurCible{0.95}},
      {{"--target-power-factor", "1"}, ReglerFacteurCible{1}},
      {{"--capacitance", "target"}, PoserCapacite{}},
      {{"--coil-resistance", "22"}, ReglerComposant{Composant::RBobine, 22}},
      {{"--coil-resistance", "1kΩ"}, ReglerComposant{Composant::RBobine, 1000}},
      {{"--components", "rlc"}, ChoisirComposants{true, true, true}},
      {{"--components", "cl"}, ChoisirComposants{false, true, true}},
      {{"--components", "r"}, ChoisirComposants{true, false, false}},
  };
  for (const auto& c : cas) {
    const auto r = AnalyserArguments(c.mots);
    // ASSERT ends the test here, because std::get on a refusal would throw.
    ASSERT_TRUE(std::holds_alternative<Plan>(r)) << c.mots[1];
    // Comparing with a vector of one element also rules out an extra action.
    EXPECT_EQ(std::get<Plan>(r).actions, std::vector<Action>{c.action}) << c.mots[1];
  }
}

// Several rows sit just outside a limit: 9.9 and 100.1k for a resistance that accepts 10 and 100k,
// or 1.01 for a power factor that accepts 1. Others have a repeated letter, the wrong case or the
// unit of another quantity.
TEST(CircuitArguments, BadValuesRefused) {
  const std::string refuses[][2] = {
      {"--resistance", "0"},   {"--resistance", "-1k"}, {"--resistance", "9.9"}, {"--resistance", "100.1k"},
      {"--resistance", "1kk"}, {"--resistance", ""},    {"--resistance", "1e"}, {"--inductance", "1m"},
      {"--inductance", "11"},  {"--capacitance", "1n"}, {"--capacitance", "1m"}, {"--capacitance", "2.2 uH"},
      {"--circuit", "on"},     {"--circuit", "Serie"},  {"--components", ""},    {"--components", "rr"},
      {"--components", "rlx"}, {"--components", "RLC"},   {"--coil-resistance", "-1"}, {"--coil-resistance", "1.1k"},
      {"--coil-resistance", "2H"},  {"--target-power-factor", "0.79"}, {"--target-power-factor", "1.01"},
      {"--target-power-factor", "-0.9"}, {"--resistance", "target"},
  };
  for (const auto& m : refuses) {
    const auto r = AnalyserArguments({m[0], m[1]});
    ASSERT_TRUE(std::holds_alternative<ErreurArguments>(r)) << m[0] << " " << m[1];
    // The opening quote is part of the prefix, so an empty value must be reported as a bad value;
    // the message for a missing one has no quote there and would fail.
    EXPECT_TRUE(std::get<ErreurArguments>(r).message.starts_with(m[0] + ": \""))
        << std::get<ErreurArguments>(r).message;
  }
  // The loop checks only how messages begin, so these two calls pin the full wording, with the
  // range and example that belong to the option.
  EXPECT_EQ(std::get<ErreurArguments>(AnalyserArguments({"--resistance", "1kk"})).message,
            "--resistance: \"1kk\" is not a value from 10 to 100k ohms, with an SI prefix or none (e.g. 1k)");
  EXPECT_EQ(std::get<ErreurArguments>(AnalyserArguments({"--coil-resistance", "2k"})).message,
            "--coil-resistance: \"2k\" is not a value from 0 to 1k ohms, with an SI prefix or none (e.g. 4.7)");
}

}  // namespace
