#pragma once
// The option "XY (Lissajous)": i(t) against v(t), the ellipse method of the lab sheets.
//
//   X = 50 · v(t) / calibre of v,   Y = 50 · i(t) / calibre of i     pixels from the centre, Y up
//   v = Û sin θ,  i = Î sin(θ − φ),   φ = φv − φi (the curves' phases, in radians)
//
// Over a period the point runs round an ellipse (a line in phase or in opposition). It crosses the
// Y axis (X = 0) at ±b = ±Î |sin φ| and reaches ±B = ±Î at its height, so sin |φ| = b / B. Where
// the figure leans back (its highest point at X < 0, cos φ < 0), |φ| is beyond 90°: 180° less the
// arcsine. The sense of travel tells the sign: v on X and i on Y, the point runs counterclockwise
// on the screen when i lags (φ > 0) and clockwise when i leads (φ < 0).

#include <string>
#include <string_view>

#include "model/Oscilloscope.h"

// The figure's centre on the oscillogram: the middle of the curves' columns, on the time axis.
inline constexpr int XCentreXY = 256;
inline constexpr int YCentreXY = LigneAxeOscilloscope;

struct PointXY {
  int x, y;  // panel pixels
  bool operator==(const PointXY&) const = default;
};

// The ellipse method's values: b and B in amperes (the Y axis is i), sin |φ| = b / B (0 without a
// current), |φ| in degrees, and the sense of travel: +1 counterclockwise on the screen (i lags),
// −1 clockwise (i leads), 0 a line (no turn: in phase, in opposition, or no current).
struct MethodeEllipse {
  double b = 0, B = 0;
  double sinPhi = 0, phiDegres = 0;
  int sens = 0;
  bool operator==(const MethodeEllipse&) const = default;
};
MethodeEllipse CalculerMethodeEllipse(const EcranOscilloscope& e);

// The figure's point at column k of the time axis (the sample tables' angle at k), to the pixel.
PointXY PointDeLaFigure(const EcranOscilloscope& e, double k);
// b and B in pixels on the i calibre, from the centre, at most the graticule's 4 divisions.
double PixelsSurI(const EcranOscilloscope& e, double amperes);

// "sin |φ| = b / B = 0,500 → |φ| = 30,0°", and what the sense of travel says.
std::string TexteMethodeEllipse(const MethodeEllipse& m, std::string_view separateur);
std::string_view TexteSensDeParcours(const MethodeEllipse& m);
