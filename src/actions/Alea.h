#pragma once
// The exercises' seeded draws: SplitMix64, and whole numbers in a range taken from it by our own
// arithmetic. The standard library's distributions are left alone on purpose: their draws are
// not fixed by the standard and differ between the desktop's library and the page's, and one
// seed must give one series on the desktop, in the page and in the snapshot tool.

#include <cstdint>

class Alea {
public:
  explicit Alea(std::uint64_t graine) : etat_(graine) {}

  std::uint64_t Suivant() {
    std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // min … max, both included (max ≥ min). The remainder's bias is below 2⁻⁴⁰ for our ranges.
  int Entre(int min, int max) {
    const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Suivant() % n));
  }
  bool PileOuFace() { return (Suivant() >> 63) != 0; }
  template <typename T, std::size_t N>
  const T& Parmi(const T (&liste)[N]) {
    return liste[static_cast<std::size_t>(Entre(0, static_cast<int>(N) - 1))];
  }

private:
  std::uint64_t etat_;
};
