#include "panels/MeasureMarkers.h"

#include <algorithm>
#include <cstdlib>

#include "panels/Oscillogram.h"
#include "panels/PanelErase.h"

namespace {

constexpr int Tiret = 4;
constexpr int Pointe = 3;  // the arrow heads' length and half height

void tracerMarqueur(TCanvas& canvas, int colonne, TColor couleur, bool puissances) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = couleur;
  const int haut = puissances && colonne >= XLegendePuissance ? HautMarqueursSousPuissances : HautMarqueurs;
  for (int y = haut; y < BasMarqueurs; y += 2 * Tiret) {
    canvas.MoveTo(colonne, y);
    canvas.LineTo(colonne, std::min(y + Tiret, BasMarqueurs));  // paints y … y + 3
  }
}

// From a to b at the arrow's row, with a head at each end; the end pixels are painted.
void tracerFleche(TCanvas& canvas, int a, int b) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(a, LigneFleche);
  canvas.LineTo(b, LigneFleche);
  const int sens = b >= a ? 1 : -1;
  for (const auto& [bout, vers] : {std::pair{a, sens}, std::pair{b, -sens}})
    for (const int dy : {-Pointe + 1, Pointe - 1}) {
      canvas.MoveTo(bout + vers * Pointe, LigneFleche + dy);
      canvas.LineTo(bout, LigneFleche);
    }
  canvas.MoveTo(b, LigneFleche);
  canvas.LineTo(b + sens, LigneFleche);
}

void ecrireCentre(TCanvas& canvas, int milieu, int haut, const std::string& texte) {
  const int largeur = canvas.TextWidth(texte);
  const int x = std::clamp(milieu - largeur / 2, 0, LargeurPanneau(canvas) - largeur);
  canvas.TextOut(x, haut, texte);
}

}  // namespace

void TraceMesure(TCanvas& canvas, const MesureDephasage& m, bool puissances, std::string_view separateur) {
  tracerMarqueur(canvas, m.colonneV, clBlue, puissances);
  if (!m.colonneI) return;
  tracerMarqueur(canvas, *m.colonneI, clRed, puissances);
  tracerFleche(canvas, m.colonneV, *m.colonneI);

  const auto textes = TextesMesure(m, separateur);
  const int largeur = LargeurPanneau(canvas);
  const int milieu = (std::clamp(m.colonneV, 0, largeur) + std::clamp(*m.colonneI, 0, largeur)) / 2;
  canvas.Font.Color = clBlack;
  TCanvas::SansFond sansFond(canvas);
  ecrireCentre(canvas, milieu, HautTexteDt, textes[0]);
  ecrireCentre(canvas, milieu, HautTextePhi, textes[1]);
}
