#pragma once
// The picture of Panel1 as the window shows it: the panel colour, with the three paint boxes in
// the places the layout gives them (window/Disposition.h). With a side panel shown that holds
// drawing areas, the picture also holds them, at the right of Panel1 as the window shows the
// panel there: one under another in a column of the panel colour.

#include <vector>

#include "actions/PanneauxFenetre.h"
#include "canvas/Colour.h"
#include "canvas/Raster.h"
#include "window/Disposition.h"
#include "window/TForm1.h"

inline constexpr int Panel1Largeur = CadrePanel1.Width;
inline constexpr int Panel1Hauteur = CadrePanel1.Height;
// Around and between the drawing areas of the column at the right.
inline constexpr int MargeDessins = 8;

// Writes into `panel` (which must be Panel1Largeur × Panel1Hauteur); allocates nothing.
void ComposerPanel1(Raster& panel, const Raster& paintBox2, const Raster& paintBox3, const Raster& paintBox1,
                    const Palette& palette);

// Panel1 as the window's paint boxes stand now.
Raster ImagePanel1(const TForm1& fenetre, const Palette& palette);

// Panel1, and at its right the drawing areas of the shown panels, in the panels' and the rows'
// order, each as its panel draws it now; Panel1 alone, byte for byte, when there are none.
Raster ImageFenetre(const TForm1& fenetre, const Palette& palette, const PanneauxLateraux& panneaux);
// Panel1 and the given rasters (the drawing areas as a front-end shows them) in that column.
Raster ImageAvecDessins(const Raster& panel1, const std::vector<const Raster*>& dessins, const Palette& palette);
