#include "panels/Graticule.h"

#include <cmath>
#include <string>

#include "model/NumberText.h"
#include "model/Rounding.h"
#include "panels/PanelErase.h"
#include "texts/Textes.h"

namespace {

constexpr int Pointille = 3;  // a dot every third pixel
constexpr int Tiret = 4;

// One pixel: LineTo leaves its end pixel, so a line one pixel long paints its start alone.
void point(TCanvas& canvas, int x, int y) {
  canvas.MoveTo(x, y);
  canvas.LineTo(x + 1, y);
}

void tiretsHorizontaux(TCanvas& canvas, int ligne, TColor couleur) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = couleur;
  for (int x = 0; x < FinGraticule; x += 2 * Tiret) {
    canvas.MoveTo(x, ligne);
    canvas.LineTo(x + Tiret, ligne);
  }
}

// The calibres' texts in their order and colours, for the strip and for its boxes.
struct TexteColore {
  std::string texte;
  TColor couleur;
};
std::array<TexteColore, 4> textesCalibres(const CalibresEcran& c, std::string_view sep) {
  using namespace catalogue::oscilloscope;
  return {{{CalibreV({.calibre = TexteCalibre(Voie::Tension, c.v, sep)}), clBlue},
           {CalibreI({.calibre = TexteCalibre(Voie::Courant, c.i, sep)}), clRed},
           {CalibreP({.calibre = TexteCalibre(Voie::Puissance, c.p, sep)}), clGreen},
           {TexteCalibre(Voie::Temps, c.t, sep), clBlack}}};
}
constexpr int EspaceCalibres = 18;

}  // namespace

void TracerGraticule(TCanvas& canvas, const CalibresEcran& c) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clSilver;
  const int haut = LigneAxeOscilloscope - DivisionsDemiHauteur * PixelsParDivision;
  const int bas = LigneAxeOscilloscope + DivisionsDemiHauteur * PixelsParDivision;
  for (int m = -DivisionsDemiHauteur; m <= DivisionsDemiHauteur; ++m) {
    if (m == 0) continue;  // the time axis
    const int y = LigneAxeOscilloscope + m * PixelsParDivision;
    for (int x = 0; x <= FinGraticule; x += Pointille) point(canvas, x, y);
  }
  const double largeur = ValeurCalibre(c.t) * 1000 * PixelsParMilliseconde;
  for (int n = 0;; ++n) {
    const int x = static_cast<int>(std::lround(n * largeur));
    if (x > FinGraticule) break;
    for (int y = haut; y <= bas; y += Pointille) point(canvas, x, y);
  }
}

void EcrireCalibres(TCanvas& canvas, const CalibresEcran& c, std::string_view sep) {
  int x = 5;
  for (const TexteColore& t : textesCalibres(c, sep)) {
    canvas.Font.Color = t.couleur;
    canvas.TextOut(x, LigneCalibres, t.texte);
    x += canvas.TextWidth(t.texte) + EspaceCalibres;
  }
}

TextesCretes TextesDesCretes(const EcranOscilloscope& e, bool courant, std::string_view sep) {
  return {TexteTensionCrete(e, sep), courant ? TexteCourantCrete(e, sep) : std::string()};
}

void TracerCretes(TCanvas& canvas, const EcranOscilloscope& e, const TextesCretes& textes) {
  const bool courant = !textes.courant.empty();
  tiretsHorizontaux(canvas, LigneSurCalibre(e, Voie::Tension, e.creteV), clBlue);
  tiretsHorizontaux(canvas, LigneSurCalibre(e, Voie::Tension, -e.creteV), clBlue);
  if (courant) {
    tiretsHorizontaux(canvas, LigneSurCalibre(e, Voie::Courant, e.creteI), clRed);
    tiretsHorizontaux(canvas, LigneSurCalibre(e, Voie::Courant, -e.creteI), clRed);
  }
  TCanvas::SansFond sansFond(canvas);
  canvas.Font.Color = clBlue;
  canvas.TextOut(10, HautCretes, textes.tension);
  if (courant) {
    canvas.Font.Color = clRed;
    canvas.TextOut(10, HautCretes + PasCretes, textes.courant);
  }
}

// The calibres' row whole, whatever its texts' widths.
std::array<BoiteTexte, 3> BoitesOscilloscope(const TCanvas& canvas, const TextesCretes& textes) {
  const auto boite = [&](int y, const std::string& t) {
    return t.empty() ? BoiteTexte{} : BoiteTexte{10, y, 10 + canvas.TextWidth(t), y + TCanvas::TextHeight};
  };
  return {boite(HautCretes, textes.tension), boite(HautCretes + PasCretes, textes.courant),
          BoiteTexte{0, LigneCalibres, FinGraticule + 18, LigneCalibres + TCanvas::TextHeight}};
}

// Marks on every division the strip shows (rows 0 … 500: ±5), labels on ±4 within the graticule:
// n × the v calibre in volts, at most four characters ("-800", "-0,4"), so each ends by column 28.
void InitPaintBox3Oscilloscope(TCanvas& canvas, Voie voie, int calibreN, std::string_view sep) {
  const int largeur = LargeurPanneau(canvas);
  EffacerPanneau(canvas);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(0, LigneAxeOscilloscope);
  canvas.LineTo(largeur, LigneAxeOscilloscope);
  canvas.MoveTo(largeur - 1, 0);
  canvas.LineTo(largeur - 1, HauteurPanneau(canvas));
  // Volts as the original strip reads them; the current (the XY figure's Y axis) in the unit its
  // calibre is written in, so that "50 mA/div" reads 50, 100, 150, 200 up the strip.
  const double calibre = voie == Voie::Tension ? ValeurCalibre(calibreN) : NombreDansUnite(voie, calibreN);
  for (int n = -5; n <= 5; ++n) {
    const int y = LigneAxeOscilloscope - PixelsParDivision * n;
    canvas.MoveTo(largeur, y);
    canvas.LineTo(largeur - 6, y);
    if (std::abs(n) > DivisionsDemiHauteur) continue;
    // n × calibre rounded to the calibre's own digits: 3 × 0.1 reads "0,3", not 0.30000000000000004.
    canvas.TextOut(5, y - 7, ReelEnTexte(ArrondiDecimal(n * calibre, -1), sep));
  }
}
