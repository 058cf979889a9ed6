#pragma once
// Rounding as the whole program does it: to nearest, exact halves to the even neighbour.
// The power table produces exact halves at many samples; rounding them away from zero would
// move those samples by a pixel, so never use floor(x + 0.5) here.

#include <cstdint>

#include "model/Extended.h"

// Nearest integer, halves to even: 248.5 → 248, 249.5 → 250, −0.5 → 0.
std::int32_t ArrondiEntier(Etendu x);

// The same rounding of a position computed in doubles, without the conversion to the extended
// type: for drawing code that rounds many candidate places per redraw.
std::int32_t ArrondiPixel(double x);

// x rounded to a multiple of 10^n (n = −1 for tenths, −2 for hundredths). The power of ten is
// stored as a double, slightly above the exact value, so an exact half rounds towards zero:
// ArrondiDecimal(19.625, −2) is 19.62 and ArrondiDecimal(0.75, −1) is 0.7. Any finite x, however
// large, keeps its sign and size.
double ArrondiDecimal(double x, int n);
