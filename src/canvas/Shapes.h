#pragma once
// Filled shapes on a raster. Both cover x1 ≤ x < x2, y1 ≤ y < y2 (corners already ordered,
// x1 ≤ x2 and y1 ≤ y2), paint their outline band, `epaisseur` pixels thick and inside that
// area, in `trait`, and fill what the band encloses with `fond`. An empty area paints nothing.

#include "canvas/Clip.h"
#include "canvas/Raster.h"

void PeindreRectangle(Raster& raster, Pixel trait, Pixel fond, int epaisseur, int x1, int y1, int x2, int y2);

// The ellipse inscribed in the area: the pixels whose centres lie inside it, so it is symmetric
// about both of the area's middle lines. Its outline is the pixels of the ellipse with a
// neighbour (left, right, above, below) outside the ellipse shrunk by epaisseur − 1 on each side.
void PeindreEllipse(Raster& raster, Pixel trait, Pixel fond, int epaisseur, int x1, int y1, int x2, int y2);

// A rectangle on the raster that PeindreEllipse with this area paints wholly, whatever its pens
// and brush: the middle rows of the ellipse, as wide as the shortest of them (empty if none).
Zone RecouvertParEllipse(const Raster& raster, int x1, int y1, int x2, int y2);
