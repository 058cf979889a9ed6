#include "panels/PowerLines.h"

#include "panels/Oscillogram.h"

namespace {

constexpr int FinCourbes = 512;  // the curves' last column; the line leaves it unpainted
constexpr int Tiret = 4;

void tracerMoyenne(TCanvas& canvas, int ligne) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clGreen;
  for (int x = 0; x < FinCourbes; x += 2 * Tiret) {
    canvas.MoveTo(x, ligne);
    canvas.LineTo(x + Tiret, ligne);  // paints x … x + 3
  }
  // Above the line at the left edge: 31 pixels wide from column 1, it ends before the first
  // degree label (column 33) whatever the row, and far left of the curves' names (column 60).
  canvas.Font.Color = clGreen;
  TCanvas::SansFond sansFond(canvas);
  canvas.TextOut(1, ligne - TCanvas::TextHeight - 1, EtiquetteMoyenne);
}

}  // namespace

void TracePuissances(TCanvas& canvas, const Puissances& p, bool puissance, std::string_view separateur, bool avecEchelle) {
  if (puissance) tracerMoyenne(canvas, p.LigneMoyenne);

  // Without a box: the curves under the figures stay whole.
  canvas.Font.Color = clGreen;
  TCanvas::SansFond sansFond(canvas);
  const int bordDroit = XLegendePuissance + canvas.TextWidth(LegendePuissance());
  int y = HautPuissances;
  for (const std::string& texte : TextesPuissances(p, separateur)) {
    canvas.TextOut(bordDroit - canvas.TextWidth(texte), y, texte);
    y += PasPuissances;
  }
  // The voltage scale says nothing of watts: where the figures stand, what its graduations are
  // worth on p(t).
  if (!avecEchelle) return;
  const std::string echelle = TexteEchellePuissance(p, separateur);
  canvas.TextOut(bordDroit - canvas.TextWidth(echelle), y, echelle);
}
