#include "model/E12Series.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/SiPrefixes.h"

namespace {

constexpr std::array<int, 12> Mantisses{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// A range from 0 has 0 at position 0, then the E12 values from its first step.
bool depuisZero(const PlageComposant& p) { return p.Min == 0; }
double premiereValeur(const PlageComposant& p) { return depuisZero(p) ? p.PremierPas : p.Min; }

// The first E12 value is 10 × 10^b.
int exposantDeBase(const PlageComposant& p) { return static_cast<int>(std::lround(std::log10(premiereValeur(p)))) - 1; }

}  // namespace

int PositionsE12(const PlageComposant& p) {
  return 12 * static_cast<int>(std::lround(std::log10(p.Max / premiereValeur(p)))) + 1 + (depuisZero(p) ? 1 : 0);
}

// The nearest double to 47e-7, as a typed "4.7u" gives, not 47 × 10^-7 in two roundings.
double ValeurE12(const PlageComposant& p, int position) {
  position = std::clamp(position, 0, PositionsE12(p) - 1);
  if (depuisZero(p)) {
    if (position == 0) return 0;
    --position;
  }
  return DoubleDecimal(static_cast<std::uint64_t>(Mantisses[static_cast<std::size_t>(position % 12)]),
                       exposantDeBase(p) + position / 12);
}

// 0 (and a value nearer to 0 than to the first step on a linear scale) at 0 in a range from 0.
int PositionE12(const PlageComposant& p, double valeur) {
  int meilleure = 0;
  double ecart = INFINITY;
  if (!(valeur > 0)) return 0;
  if (depuisZero(p) && valeur < p.PremierPas / 2) return 0;
  for (int i = depuisZero(p) ? 1 : 0; i < PositionsE12(p); ++i) {
    const double d = std::fabs(std::log(valeur / ValeurE12(p, i)));
    if (d < ecart) {
      ecart = d;
      meilleure = i;
    }
  }
  return meilleure;
}
