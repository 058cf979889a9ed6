#pragma once
// The arithmetic every formula of the model uses: extended precision (x87, 64-bit significand on
// x86-64), one operation at a time, results stored as doubles where they are stored.
//
// Where long double is only a double (MSVC, ARM64 Darwin) the build still works, but samples that
// sit within an ulp of an exact half may round the other way and move a curve by one pixel; the
// readout texts come out the same in either precision. Where long double is wider (IEEE quad, as
// in WebAssembly) the same holds for the tables.

using Etendu = long double;

// 2π as the nearest extended-precision value; the curves use a true 2π, unlike the readouts' 6.28.
inline constexpr Etendu DeuxPi = 6.283185307179586476925286766559005768L;
