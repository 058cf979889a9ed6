#include "panels/MeasureMarkers.h"

#include <algorithm>
#include <cstdlib>

#include "panels/Oscillogram.h"
#include "panels/PanelErase.h"

namespace {

constexpr int Tiret = 4;
constexpr int Pointe = 3;  // the arrow heads' length and half height

// A crossing beyond the panel's columns leaves its marker unseen: nothing is drawn for it.
void tracerMarqueur(TCanvas& canvas, int colonne, TColor couleur, bool puissances) {
  if (colonne < 0 || colonne >= LargeurPanneau(canvas)) return;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = couleur;
  const int haut = puissances && colonne >= XLegendePuissance ? HautMarqueursSousPuissances : HautMarqueurs;
  for (int y = haut; y < BasMarqueurs; y += 2 * Tiret) {
    canvas.MoveTo(colonne, y);
    canvas.LineTo(colonne, std::min(y + Tiret, BasMarqueurs));  // paints y … y + 3
  }
}

// From a to b at the arrow's row, with a head at each end; the end pixels are painted. An end
// beyond the panel's columns (its marker unseen) is cut at the edge and has no head.
void tracerFleche(TCanvas& canvas, int a, int b) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  const int derniere = LargeurPanneau(canvas) - 1;
  const int sens = b >= a ? 1 : -1;
  const int ca = std::clamp(a, 0, derniere), cb = std::clamp(b, 0, derniere);
  canvas.MoveTo(ca, LigneFleche);
  canvas.LineTo(cb, LigneFleche);
  for (const auto& [bout, vers] : {std::pair{a, sens}, std::pair{b, -sens}})
    for (const int dy : {-Pointe + 1, Pointe - 1}) {
      if (bout < 0 || bout > derniere) continue;
      // Markers closer than the heads are long: a head's tail stays inside the panel.
      canvas.MoveTo(std::clamp(bout + vers * Pointe, 0, LargeurPanneau(canvas) - 1), LigneFleche + dy);
      canvas.LineTo(bout, LigneFleche);
    }
  canvas.MoveTo(cb, LigneFleche);
  if (cb == b) canvas.LineTo(b + sens, LigneFleche);
}

void ecrireCentre(TCanvas& canvas, int milieu, int haut, const std::string& texte, std::span<const BoiteTexte> eviter) {
  const int largeur = canvas.TextWidth(texte);
  const auto place = [&](int decalage) {
    const int x = std::clamp(milieu + decalage - largeur / 2, 0, LargeurPanneau(canvas) - largeur);
    return BoiteTexte{x, haut, x + largeur, haut + TCanvas::TextHeight};
  };
  BoiteTexte b = place(0);
  const auto libre = [&](const BoiteTexte& c) {
    return std::none_of(eviter.begin(), eviter.end(), [&](const BoiteTexte& e) { return c.Touche(e); });
  };
  for (int d = 20; !libre(b) && d <= 520; d += 20) {
    if (libre(place(d))) b = place(d);
    else if (libre(place(-d))) b = place(-d);
  }
  canvas.TextOut(libre(b) ? b.x0 : place(0).x0, haut, texte);
}

}  // namespace

void TraceMesure(TCanvas& canvas, const MesureDephasage& m, bool puissances, std::string_view separateur,
                 std::span<const BoiteTexte> eviter) {
  tracerMarqueur(canvas, m.colonneV, clBlue, puissances);
  if (!m.colonneI) return;
  tracerMarqueur(canvas, *m.colonneI, clRed, puissances);
  tracerFleche(canvas, m.colonneV, *m.colonneI);

  const auto textes = TextesMesure(m, separateur);
  const int largeur = LargeurPanneau(canvas);
  const int milieu = (std::clamp(m.colonneV, 0, largeur) + std::clamp(*m.colonneI, 0, largeur)) / 2;
  canvas.Font.Color = clBlack;
  TCanvas::SansFond sansFond(canvas);
  ecrireCentre(canvas, milieu, HautTexteDt, textes[0], eviter);
  ecrireCentre(canvas, milieu, HautTextePhi, textes[1], eviter);
}
