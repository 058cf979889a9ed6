#pragma once
// Runs a sequence of actions on a fresh window, started as the event loop starts it, and checks
// the window against its model after the start-up and after every action.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Actions.h"

struct Echec {
  int action = 0;  // 0: right after start-up; k: after the k-th action
  std::vector<std::string> ecarts;
};

struct Bilan {
  std::optional<Echec> echec;
  long long actions = 0;    // applied, up to the failure
  long long redessins = 0;  // full redraws, start-up included
};

// With `jumeau`, a twin window that draws everything from scratch receives the same actions, and
// both must hold the same pixels and canvas states after each.
Bilan Executer(const Sequence& sequence, bool jumeau = true);

// The shortest sequence found that still fails, its ticks cut down too.
Sequence ReduireEchec(const Sequence& sequence);

// The whole story of a failing sequence: its seed and how to run it again, where it failed, the
// shortened sequence and its failure, as a list one can read.
std::string RapportDEchec(std::uint64_t graine, const std::string& relancer, const Sequence& sequence,
                          const Echec& echec);
