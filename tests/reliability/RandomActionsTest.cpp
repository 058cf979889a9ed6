// Students press everything, in any order, for hours. Seeded random sequences of every user
// action (and of what the desktop does: repaints, the about box's loop, a change of the regional
// settings) are run on fresh windows, and after every action the window must agree with its model
// and keep its invariants. The same runs again with the circuit R, L, C's actions among them; the
// model does not predict the circuit, so from its first action on only the invariants that need
// no model are checked. The sequences are split into shards that ctest runs in parallel.
//
//   DEPHASAGE_RANDOM_SEQUENCES  how many sequences in all (default 10000; a quarter with the circuit)
//   DEPHASAGE_RANDOM_SEED       the seed of the first one; sequence i has seed SEED + i (default 1)
//   DEPHASAGE_RANDOM_TWIN       one sequence in this many (by seed) also runs the twin that draws
//                               from scratch (default 4; 1: all). The redraw's keys are proved
//                               layer by layer in tests/redraw; the twin checks whole windows.

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "Execution.h"

namespace {

constexpr int Tranches = 8;

std::optional<std::uint64_t> lireEnvironnement(const char* nom, std::uint64_t parDefaut, std::string& erreur) {
  const char* texte = std::getenv(nom);
  if (!texte || !*texte) return parDefaut;
  const std::string_view mot(texte);
  std::uint64_t valeur = 0;
  const auto [fin, code] = std::from_chars(mot.data(), mot.data() + mot.size(), valeur);
  if (code != std::errc{} || fin != mot.data() + mot.size()) {
    erreur = std::string(nom) + "=\"" + texte + "\" is not a whole number";
    return std::nullopt;
  }
  return valeur;
}

// Sequence i of the run goes to shard i mod Tranches. With the circuit, a quarter as many
// sequences draw its actions too, and from the first one on the window is held to the rules that
// need no model.
void executerTranche(int tranche, bool avecCircuit, const char* filtre) {
  std::string erreur;
  const auto sequences = lireEnvironnement("DEPHASAGE_RANDOM_SEQUENCES", 10000, erreur);
  const auto graine = lireEnvironnement("DEPHASAGE_RANDOM_SEED", 1, erreur);
  const auto jumeau = lireEnvironnement("DEPHASAGE_RANDOM_TWIN", 4, erreur);
  ASSERT_TRUE(sequences && graine && jumeau) << erreur;
  ASSERT_GT(*jumeau, 0u) << "DEPHASAGE_RANDOM_TWIN must be 1 or more";

  long long faites = 0, actions = 0, redessins = 0;
  const std::uint64_t nombre = avecCircuit ? (*sequences + 3) / 4 : *sequences;
  for (std::uint64_t i = std::uint64_t(tranche); i < nombre; i += Tranches) {
    const std::uint64_t g = *graine + i;
    const Sequence s = TirerSequence(g, 50, avecCircuit);
    const Bilan bilan = Executer(s, g % *jumeau == 0);
    ++faites;
    actions += bilan.actions;
    redessins += bilan.redessins;
    if (bilan.echec) {
      const std::string relancer = "DEPHASAGE_RANDOM_SEED=" + std::to_string(g) +
                                   " DEPHASAGE_RANDOM_SEQUENCES=1 tests/reliability/reliability_tests"
                                   " --gtest_filter='" +
                                   filtre + "' (in the build folder)";
      FAIL() << RapportDEchec(g, relancer, s, *bilan.echec);
    }
  }
  std::cout << "shard " << tranche << (avecCircuit ? " with the circuit" : "") << ": " << faites
            << " sequences from seed " << *graine << ", " << actions << " actions, " << redessins << " full redraws\n";
}

class RandomActions : public ::testing::TestWithParam<int> {};

TEST_P(RandomActions, EveryActionKeepsTheWindowConsistent) {
  executerTranche(GetParam(), false, "Shard/RandomActions.EveryAction*/0");
}

TEST_P(RandomActions, CircuitActionsKeepTheWindowsInvariants) {
  executerTranche(GetParam(), true, "Shard/RandomActions.Circuit*/0");
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomActions, ::testing::Range(0, Tranches));

}  // namespace
