#pragma once
// The picture of Panel1 as the window shows it: 1097 × 513 in the panel colour, with PaintBox2 at
// (8, 5), PaintBox3 at (512, 5) and PaintBox1 at (545, 5).

#include "canvas/Colour.h"
#include "canvas/Raster.h"

inline constexpr int Panel1Largeur = 1097;
inline constexpr int Panel1Hauteur = 513;

// Writes into `panel` (which must be 1097 × 513); allocates nothing.
void ComposerPanel1(Raster& panel, const Raster& paintBox2, const Raster& paintBox3,
                    const Raster& paintBox1, const Palette& palette);
