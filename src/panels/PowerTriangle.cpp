#include "panels/PowerTriangle.h"

#include <algorithm>
#include <cmath>

#include "model/CircuitReadouts.h"
#include "model/GrandeursCircuit.h"
#include "panels/PanelErase.h"
#include "texts/Textes.h"

namespace {

// Room for the names left and right, the scale's line beneath.
constexpr int Marge = 6, Droite = 34, Bas = TCanvas::TextHeight + 4;

int arrondi(double x) { return static_cast<int>(std::lround(x)); }

void segment(TCanvas& canvas, TColor couleur, int x0, int y0, int x1, int y1) {
  canvas.Pen.Color = couleur;
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

// A name at (x, y), moved inside the area.
void nom(TCanvas& canvas, TColor couleur, int x, int y, std::string_view texte) {
  const int l = canvas.TextWidth(texte);
  x = std::clamp(x, 0, LargeurPanneau(canvas) - l);
  y = std::clamp(y, 0, HauteurPanneau(canvas) - Bas - TCanvas::TextHeight);
  canvas.Font.Color = couleur;
  canvas.TextOut(x, y, texte);
}

}  // namespace

TrianglePuissances PlacerTriangle(const BilanCompensation& b, int largeur, int hauteur) {
  TrianglePuissances t;
  const double haut = std::max({b.Q1, b.Q, 0.0}), bas = std::max(-std::min(b.Q, 0.0), 0.0);
  if (!(b.P > 0 || haut > 0 || bas > 0)) return t;
  t.vide = false;
  const double l = largeur - 2 * Marge - Droite, h = hauteur - 2 * Marge - Bas;
  // The smallest scale of the sequence that holds P across and Q₁ and Q up and down.
  t.echelle = std::max(FacteurUnDeuxCinq(b.P, l), FacteurUnDeuxCinq(haut + bas, h));
  t.ox = Marge;
  t.oy = Marge + arrondi(haut / t.echelle);
  t.px = t.ox + arrondi(b.P / t.echelle);
  t.q1y = t.oy - arrondi(b.Q1 / t.echelle);
  t.qy = t.oy - arrondi(b.Q / t.echelle);
  return t;
}

std::string TexteEchelleTriangle(double echelle, std::string_view sep) {
  return catalogue::circuit::EchelleTriangle(
      {.pixels = std::to_string(PasEchelleTriangle), .valeur = ReelEnTexte(echelle * PasEchelleTriangle, sep)});
}

void TracerTrianglePuissances(TCanvas& canvas, const BilanCompensation& b, std::string_view sep) {
  const int largeur = LargeurPanneau(canvas), hauteur = HauteurPanneau(canvas);
  const TrianglePuissances t = PlacerTriangle(b, largeur, hauteur);
  if (t.vide) return;
  canvas.Pen.Width = 1;
  TCanvas::SansFond sansFond(canvas);
  // S and S₁ first, so that P, Q₁ and Q_C stay whole over them.
  segment(canvas, clRed, t.ox, t.oy, t.px, t.qy);
  segment(canvas, clBlue, t.ox, t.oy, t.px, t.q1y);
  segment(canvas, clGreen, t.ox, t.oy, t.px, t.oy);
  segment(canvas, clFuchsia, t.px, t.oy, t.px, t.q1y);
  if (t.qy != t.q1y) segment(canvas, clTeal, t.px + 4, t.q1y, t.px + 4, t.qy);
  // P beneath its line, S above its end (near full compensation S lies along P), Q₁ and Q_C beside.
  nom(canvas, clGreen, (t.ox + t.px) / 2 - 3, t.oy + 2, "P");
  nom(canvas, clRed, t.px + 8, t.qy - TCanvas::TextHeight / 2, "S");
  nom(canvas, clBlue, (t.ox + t.px) / 2 - 20, (t.oy + t.q1y) / 2 - TCanvas::TextHeight, "S_1");
  nom(canvas, clFuchsia, t.px - canvas.TextWidth("Q_1") - 3, (t.oy + t.q1y) / 2 - TCanvas::TextHeight / 2, "Q_1");
  if (t.qy != t.q1y) nom(canvas, clTeal, t.px + 8, (t.q1y + t.qy) / 2 - TCanvas::TextHeight, "Q_C");
  const std::string echelle = TexteEchelleTriangle(t.echelle, sep);
  canvas.Font.Color = clWindowText;
  canvas.TextOut(Marge, hauteur - TCanvas::TextHeight - 1, echelle);
  // The scale's own bar, PasEchelleTriangle pixels long, after its text.
  const int x = std::min(Marge + canvas.TextWidth(echelle) + 4, largeur - PasEchelleTriangle - 1),
            y = hauteur - TCanvas::TextHeight / 2 - 1;
  segment(canvas, clWindowText, x, y, x + PasEchelleTriangle, y);
}
