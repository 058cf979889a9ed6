#pragma once
// The arithmetic every formula of the model uses: extended precision (x87, 64-bit significand on
// x86-64), one operation at a time, results stored as doubles where they are stored.
//
// Where long double is only a double (MSVC, ARM64 Darwin) the build still works, but samples that
// sit within an ulp of an exact half may round the other way and move a curve by one pixel; the
// readout texts come out the same in either precision. Where long double is wider (IEEE quad, as
// in WebAssembly), EnEtendu rounds each step to a 64-bit significand, so those samples come out
// as on x87.

#include <cfloat>
#include <cmath>

using Etendu = long double;

// x rounded to a 64-bit significand, halves to even, as an x87 operation stores its result. Does
// nothing where long double is x87 extended or narrower.
inline Etendu EnEtendu(Etendu x) {
  if constexpr (LDBL_MANT_DIG > 64) {
    if (x == 0 || !std::isfinite(x)) return x;
    int exposant = 0;
    const Etendu mantisse = std::frexp(x, &exposant);  // in [0.5, 1)
    return std::ldexp(std::nearbyint(std::ldexp(mantisse, 64)), exposant - 64);
  } else {
    return x;
  }
}

// 2π as the nearest extended-precision value; the curves use a true 2π, unlike the readouts' 6.28.
inline constexpr Etendu DeuxPi = 6.283185307179586476925286766559005768L;
