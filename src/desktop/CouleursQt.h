#pragma once
// Colours and fonts of the window's controls, turned into Qt's.

#include <QColor>
#include <QFont>
#include <QPalette>

#include "canvas/Colour.h"
#include "controls/Controls.h"

// The three system colours the window uses, read from the toolkit's palette: the button face, the
// window text and the background of edit boxes.
Palette PaletteDepuis(const QPalette& qt);

// A colour as the desktop shows it, system colours looked up in `palette`.
QColor CouleurQt(TColor couleur, const Palette& palette);

// An ordinary colour ($00BBGGRR) as it is, without the palette.
QColor CouleurRgbQt(TColor couleur);

// A sans face at the control's character height in pixels, bold where the layout says so.
QFont PoliceQt(const TControlFont& police);
