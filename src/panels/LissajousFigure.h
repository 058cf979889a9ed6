#pragma once
// What the option "XY (Lissajous)" draws on the oscillogram in place of the curves against time:
// - the background: a graticule of 50-pixel divisions centred on (256, 250), dotted (a pixel in 3),
//   10 across and 8 high, its X and Y axes in black, the title at the top left and the calibres of
//   X (v) and Y (i) in their colours at the bottom (row 485);
// - the figure over one period, i against v at their calibres, in fuchsia, pen 3;
// - the ellipse method: black marks across the Y axis at ±b, labelled "+b" and "−b" at their right,
//   dashed lines at ±B over the figure's width, labelled "+B" and "−B" at their left ("+" above
//   its line, "−" below), the
//   reading "sin |φ| = b / B = … → |φ| = …°" and the sense of travel under the title (rows 15
//   and 30), and an arrow on the figure's highest point in the sense the point runs;
// - over all, at every redraw, the point of the time cursor's instant: a black disc of 7 pixels.

#include <string_view>

#include "canvas/Canvas.h"
#include "model/Lissajous.h"

inline constexpr int LigneLectureXY = 15;
inline constexpr int RayonPointXY = 3;

void InitPaintBox1XY(TCanvas& canvas, const CalibresEcran& c, std::string_view separateur);
void TraceFigureXY(TCanvas& canvas, const EcranOscilloscope& e, std::string_view separateur);
void TracePointXY(TCanvas& canvas, const EcranOscilloscope& e, double colonne);
