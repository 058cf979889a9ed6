#include "model/Rounding.h"

#include <cmath>

std::int32_t ArrondiEntier(Etendu x) {
  // lrint follows the rounding mode, which nothing in the program changes from
  // round-to-nearest-even. Unlike nearbyint it does not save and restore the floating-point
  // environment, which made the extended type's rounding the costliest call of a redraw that
  // places labels.
  return static_cast<std::int32_t>(std::lrint(x));
}

std::int32_t ArrondiPixel(double x) { return static_cast<std::int32_t>(std::lrint(x)); }

double ArrondiDecimal(double x, int n) {
  Etendu puissance = 1;
  for (int i = 0; i < (n < 0 ? -n : n); ++i) puissance = puissance * 10;
  const double f = static_cast<double>(n < 0 ? 1 / puissance : puissance);
  const Etendu q = static_cast<Etendu>(x) / f;
  // Rounded as ArrondiEntier rounds, but kept in extended precision: a quotient beyond the range of
  // a 32-bit integer (a current of 10^9 mA in tenths) must not wrap round to a negative number.
  Etendu r = std::nearbyint(q);
  if (r == 0) r = 0;  // +0, as the integer gave
  return static_cast<double>(r * f);
}
