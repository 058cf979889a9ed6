#pragma once
// Straight lines on a raster, clipped exactly: the pixels painted inside the raster are those the
// whole line would paint there, however far outside its ends lie.

#include <cstdint>

#include "canvas/Raster.h"

// The thin line from (x0, y0) towards (x1, y1), one pixel per step of the longer axis: the start
// pixel always, the end pixel only when avecFin. The other axis moves to the nearest pixel, an
// exact half moving away from the start.
void PeindreSegment(Raster& raster, Pixel p, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                    bool avecFin);

// A line of the given pen width: width 1 (or less) is the thin line without its end pixel; a
// wider pen stamps a round dot of that diameter on every pixel of the thin line, both ends
// included, which gives a band of that width with rounded ends (a width-3 dot is the centre
// pixel and its four neighbours).
void PeindreTrait(Raster& raster, Pixel p, int x0, int y0, int x1, int y1, int largeur);
