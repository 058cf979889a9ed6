#pragma once
// Counts the calls of the global operator new of the whole program (every form: plain, array,
// nothrow, aligned). Linking AllocationCounter.cpp into a program replaces its operator new and
// delete; nothing else changes. Counting is one relaxed atomic increment per allocation, so a
// measured loop pays nothing when it allocates nothing.

#include <cstdint>

namespace compteur_allocations {

// Allocations since the program started.
std::uint64_t Total();

// Allocations made while it lives.
class Mesure {
public:
  Mesure() : debut_(Total()) {}
  std::uint64_t Allocations() const { return Total() - debut_; }

private:
  std::uint64_t debut_;
};

}  // namespace compteur_allocations
