#pragma once
// The one clipping helper of the canvas. Every primitive turns what it would cover into a
// half-open rectangle of 64-bit coordinates (a shape far outside the raster, or one spanning
// ±2^31, cannot overflow here) and draws only the part this returns, so no loop ever runs over
// pixels outside the raster and no pixel write needs a bounds check.

#include <algorithm>
#include <cstdint>

#include "canvas/Raster.h"

struct Zone {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 ≤ x < x1, y0 ≤ y < y1, inside the raster
  bool Vide() const { return x0 >= x1 || y0 >= y1; }
};

// The part of x0 ≤ x < x1, y0 ≤ y < y1 that lies on the raster (empty if none).
inline Zone Decouper(const Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  Zone z;
  z.x0 = static_cast<int>(std::clamp<std::int64_t>(x0, 0, raster.Width()));
  z.x1 = static_cast<int>(std::clamp<std::int64_t>(x1, 0, raster.Width()));
  z.y0 = static_cast<int>(std::clamp<std::int64_t>(y0, 0, raster.Height()));
  z.y1 = static_cast<int>(std::clamp<std::int64_t>(y1, 0, raster.Height()));
  return z;
}
