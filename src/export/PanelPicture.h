#pragma once
// The picture of Panel1 as the window shows it: the panel colour, with the three paint boxes in
// the places the layout gives them (window/Disposition.h).

#include "canvas/Colour.h"
#include "canvas/Raster.h"
#include "window/Disposition.h"
#include "window/TForm1.h"

inline constexpr int Panel1Largeur = CadrePanel1.Width;
inline constexpr int Panel1Hauteur = CadrePanel1.Height;

// Writes into `panel` (which must be Panel1Largeur × Panel1Hauteur); allocates nothing.
void ComposerPanel1(Raster& panel, const Raster& paintBox2, const Raster& paintBox3, const Raster& paintBox1,
                    const Palette& palette);

// Panel1 as the window's paint boxes stand now.
Raster ImagePanel1(const TForm1& fenetre, const Palette& palette);
