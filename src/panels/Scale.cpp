#include "panels/Scale.h"

#include <string>

#include "model/NumberText.h"
#include "model/Rounding.h"
#include "panels/PanelErase.h"

namespace {

constexpr int LigneZero = 250;
constexpr int Pas = 22;  // 22 pixels per 30 units of the scale

// Drawn from just outside the right edge leftwards: of the painted columns W down to W − 4, the
// first is clipped away and the last one is the axis column, so the tick shows 4 pixels long.
void tracerMarque(TCanvas& canvas, int y) {
  const int largeur = LargeurPanneau(canvas);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(largeur, y);
  canvas.LineTo(largeur - 5, y);
}

}  // namespace

// Marks n = −15 … 15; the strip's 506 rows show only n = −11 … 11 (330 down to -330), the others
// fall wholly outside. The labels keep the font colour the paint box gives (window text).
void InitPaintBox3(TCanvas& canvas, double facteur, std::string_view separateur) {
  const int largeur = LargeurPanneau(canvas);
  EffacerPanneau(canvas);
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(0, LigneZero);
  canvas.LineTo(largeur, LigneZero);
  canvas.MoveTo(largeur - 1, 0);
  canvas.LineTo(largeur - 1, HauteurPanneau(canvas));

  for (int n = -15; n <= 15; ++n) {
    const int y = LigneZero + Pas * n;
    tracerMarque(canvas, y);
    // At most five characters: the short-string buffer holds them, nothing is allocated.
    const std::string texte =
        facteur == 1 ? EntierEnTexte(-30 * n) : ReelEnTexte(ArrondiDecimal(-30 * n * facteur, -2), separateur);
    canvas.TextOut(5, y - 7, texte);
  }
}
