#include "panels/LissajousFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "panels/PanelErase.h"
#include "texts/Textes.h"

namespace {

constexpr int Pointille = 3;
constexpr int Tiret = 4;
constexpr int DemiMarque = 5;
constexpr int PasDuTrace = 360;  // segments over the period
constexpr int Pointe = 9;
constexpr int FinTextesXY = LigneLectureXY + 15 + TCanvas::TextHeight;  // under the title, the reading and the sense        // the arrow head's length

void point(TCanvas& canvas, int x, int y) {
  canvas.MoveTo(x, y);
  canvas.LineTo(x + 1, y);
}

constexpr int DemiLargeur = 5 * PixelsParDivision, DemiHauteur = DivisionsDemiHauteur * PixelsParDivision;

void graticule(TCanvas& canvas) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clSilver;
  for (int m = -DivisionsDemiHauteur; m <= DivisionsDemiHauteur; ++m)
    for (int x = XCentreXY - DemiLargeur; x <= XCentreXY + DemiLargeur; x += Pointille)
      point(canvas, x, YCentreXY + m * PixelsParDivision);
  for (int n = -5; n <= 5; ++n)
    for (int y = YCentreXY - DemiHauteur; y <= YCentreXY + DemiHauteur; y += Pointille)
      point(canvas, XCentreXY + n * PixelsParDivision, y);
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(XCentreXY - DemiLargeur, YCentreXY);
  canvas.LineTo(XCentreXY + DemiLargeur + 1, YCentreXY);
  canvas.MoveTo(XCentreXY, YCentreXY - DemiHauteur);
  canvas.LineTo(XCentreXY, YCentreXY + DemiHauteur + 1);
}

void ecrire(TCanvas& canvas, int x, int y, TColor couleur, std::string_view texte) {
  canvas.Font.Color = couleur;
  canvas.TextOut(x, y, texte);
}

// The highest point of the figure, θ − φ = π/2: X = Û cos φ, and there the point moves along X
// as −sin φ, leftwards while i lags.
void fleche(TCanvas& canvas, const EcranOscilloscope& e, const MethodeEllipse& m) {
  if (m.sens == 0) return;
  const double phi = (e.phaseV - e.phaseI) / 100;
  const int x = static_cast<int>(std::nearbyint(
      XCentreXY + std::min(PixelsParDivision * e.creteV / ValeurCalibre(e.calibres.v), double(DemiHauteur)) * std::cos(phi)));
  const int y = static_cast<int>(std::nearbyint(YCentreXY - PixelsSurI(e, m.B)));
  const int vers = std::sin(phi) > 0 ? -1 : 1;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  for (const int dy : {-Pointe / 2, Pointe / 2}) {
    canvas.MoveTo(x - vers * Pointe, y + dy);
    canvas.LineTo(x, y);
  }
  canvas.MoveTo(x, y);
  canvas.LineTo(x + vers, y);  // the tip pixel
}

void marques(TCanvas& canvas, const EcranOscilloscope& e, const MethodeEllipse& m) {
  const int b = static_cast<int>(std::nearbyint(PixelsSurI(e, m.b)));
  const int B = static_cast<int>(std::nearbyint(PixelsSurI(e, m.B)));
  const int demiX = static_cast<int>(std::nearbyint(
      std::min(PixelsParDivision * e.creteV / ValeurCalibre(e.calibres.v), double(DemiHauteur))));
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  for (const int s : {-1, 1}) {
    canvas.MoveTo(XCentreXY - DemiMarque, YCentreXY - s * b);
    canvas.LineTo(XCentreXY + DemiMarque + 1, YCentreXY - s * b);
    for (int x = XCentreXY - demiX; x < XCentreXY + demiX; x += 2 * Tiret) {
      canvas.MoveTo(x, YCentreXY - s * B);
      canvas.LineTo(std::min(x + Tiret, XCentreXY + demiX), YCentreXY - s * B);
    }
  }
  TCanvas::SansFond sansFond(canvas);
  canvas.Font.Color = clBlack;
  using namespace catalogue::xy;
  // b's right of the Y axis, B's left of their lines, "+" above its line and "−" below: apart
  // whatever b, B (0 in phase) and the figure's width, and clear of the texts of "Puissances" at
  // the top right. A "+" label that would reach the reading's rows goes under its line, which
  // then stands far from the "−" one.
  const auto haut = [](int ligne) {
    return ligne - TCanvas::TextHeight - 1 < FinTextesXY ? ligne + 2 : ligne - TCanvas::TextHeight - 1;
  };
  for (const int s : {-1, 1}) {
    const std::string_view nb = s > 0 ? PlusB() : MoinsB();
    canvas.TextOut(XCentreXY + DemiMarque + 2, s > 0 ? haut(YCentreXY - b) : YCentreXY + b + 2, nb);
    const std::string_view nB = s > 0 ? PlusGrandB() : MoinsGrandB();
    canvas.TextOut(XCentreXY - demiX - 3 - canvas.TextWidth(nB), s > 0 ? haut(YCentreXY - B) : YCentreXY + B + 2, nB);
  }
}

}  // namespace

void InitPaintBox1XY(TCanvas& canvas, const CalibresEcran& c, std::string_view sep) {
  EffacerPanneau(canvas);
  graticule(canvas);
  using namespace catalogue::xy;
  ecrire(canvas, 10, 0, clBlack, Titre());
  const std::string x = AxeX({.calibre = TexteCalibre(Voie::Tension, c.v, sep)});
  ecrire(canvas, 5, 485, clBlue, x);
  ecrire(canvas, 5 + canvas.TextWidth(x) + 18, 485, clRed, AxeY({.calibre = TexteCalibre(Voie::Courant, c.i, sep)}));
}

void TraceFigureXY(TCanvas& canvas, const EcranOscilloscope& e, std::string_view sep) {
  const double periode = 480 * 314 / e.pulsation;  // columns of the time axis
  canvas.Pen.Width = 3;
  canvas.Pen.Color = clFuchsia;
  const PointXY depart = PointDeLaFigure(e, 0);
  canvas.MoveTo(depart.x, depart.y);
  for (int j = 1; j <= PasDuTrace; ++j) {
    const PointXY p = PointDeLaFigure(e, periode * j / PasDuTrace);
    canvas.LineTo(p.x, p.y);
  }
  const MethodeEllipse m = CalculerMethodeEllipse(e);
  marques(canvas, e, m);
  fleche(canvas, e, m);
  TCanvas::SansFond sansFond(canvas);
  ecrire(canvas, 10, LigneLectureXY, clBlack, TexteMethodeEllipse(m, sep));
  ecrire(canvas, 10, LigneLectureXY + 15, clBlack, TexteSensDeParcours(m));
}

void TracePointXY(TCanvas& canvas, const EcranOscilloscope& e, double colonne) {
  const PointXY p = PointDeLaFigure(e, colonne);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clBlack;
  canvas.Ellipse(p.x - RayonPointXY, p.y - RayonPointXY, p.x + RayonPointXY + 1, p.y + RayonPointXY + 1);
}
