/*
 * Turns the oscilloscope's crests, phases, pulsation and calibres into the XY figure's points and
 * the ellipse method's values and texts. Nothing is kept between calls. The two text functions
 * only word what CalculerMethodeEllipse returned.
 */
#include "model/Lissajous.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/NumberText.h"
#include "texts/Textes.h"

namespace {

// A turn smaller than this (sin φ of a hundredth of a degree) draws a line, with no sense.
constexpr double SinusDUneLigne = 1.7e-4;

double angle(double pulsation, double phase, double k) {
  // At pulsation 314, 480 columns make one turn. The 1 taken from both phases cancels in φ.
  return (((pulsation / 314) * 6.283185307179586 * k) / 480) + ((phase - 1) / 100);
}

}  // namespace

MethodeEllipse CalculerMethodeEllipse(const EcranOscilloscope& e) {
  MethodeEllipse m;
  const double phi = (e.phaseV - e.phaseI) / 100;
  const double s = std::sin(phi), c = std::cos(phi);
  m.B = e.creteI;
  m.b = e.creteI * std::abs(s);
  // Without either crest, ratio, angle and sense stay 0, and B never divides as zero.
  if (m.B <= 0 || e.creteV <= 0) return m;
  m.sinPhi = m.b / m.B;
  const double arcsinus = std::asin(std::min(m.sinPhi, 1.0)) * 180 / std::numbers::pi;
  // The arcsine stops at 90°, so the cosine picks the half: φ = 2.5 rad gives 36.8°, then 143.2°.
  m.phiDegres = c < 0 ? 180 - arcsinus : arcsinus;
  m.sens = std::abs(s) < SinusDUneLigne ? 0 : s > 0 ? 1 : -1;
  return m;
}

PointXY PointDeLaFigure(const EcranOscilloscope& e, double k) {
  const double v = e.creteV * std::sin(angle(e.pulsation, e.phaseV, k));
  const double i = e.creteI * std::sin(angle(e.pulsation, e.phaseI, k));
  // Within the graticule's ±4 divisions, as the rows (LigneSurCalibre).
  const double bord = DivisionsDemiHauteur * PixelsParDivision;
  // Clamped before rounding, so X stays within 56 … 456.
  const double x = std::clamp(PixelsParDivision * v / ValeurCalibre(e.calibres.v), -bord, bord);
  return {static_cast<int>(std::nearbyint(XCentreXY + x)), LigneSurCalibre(e, Voie::Courant, i)};
}

double PixelsSurI(const EcranOscilloscope& e, double amperes) {
  // Capped above only: b and B are not negative.
  return std::min(PixelsParDivision * amperes / ValeurCalibre(e.calibres.i), double(DivisionsDemiHauteur * PixelsParDivision));
}

std::string TexteMethodeEllipse(const MethodeEllipse& m, std::string_view sep) {
  return catalogue::xy::Lecture({.rapport = ReelAvecDecimales(m.sinPhi, 3, sep),
                                 .angle = ReelAvecDecimales(m.phiDegres, 1, sep)});
}

std::string_view TexteSensDeParcours(const MethodeEllipse& m) {
  if (m.sens > 0) return catalogue::xy::Retard();
  if (m.sens < 0) return catalogue::xy::Avance();
  return catalogue::xy::SansSens();
}
