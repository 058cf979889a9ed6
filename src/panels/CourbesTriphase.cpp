/*
 * Draws the three-phase curves over a background already on the canvas: the legend strip first,
 * then the voltages, the currents and the power, and the names last. The tables already hold a
 * panel row for each column, so nothing is scaled here and the factors in `Echelles` are only
 * written out. Names are placed against a shared list of occupied boxes that grows with each one
 * written, so the order of the calls decides which name chooses first.
 */
#include "panels/CourbesTriphase.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/CircuitReadouts.h"
#include "panels/LabelPlacement.h"
#include "panels/Oscillogram.h"
#include "panels/PanelErase.h"
#include "panels/PhaseursTriphase.h"
#include "texts/Textes.h"

namespace {

// The rows of the single-phase legends, which the mode's replace.
constexpr int HauteurLegendes = 29;

void tracerCourbe(TCanvas& canvas, const TableEchantillons& table, TColor couleur, int epaisseur) {
  canvas.Pen.Width = epaisseur;
  canvas.Pen.Color = couleur;
  canvas.MoveTo(0, table[TableEchantillons::Premier]);
  for (int k = TableEchantillons::Premier + 1; k <= TableEchantillons::Dernier; ++k) canvas.LineTo(k, table[k]);
}

void tracerLegendes(TCanvas& canvas, const TablesTriphase& t, const ChoixCourbesTriphase& choix, std::string_view sep) {
  const int largeur = LargeurPanneau(canvas);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBtnFace;
  // Has to come before the texts below, which it would otherwise cover.
  canvas.Rectangle(0, 0, largeur, HauteurLegendes);
  using namespace catalogue::triphase;
  const EchellesTriphase& e = t.Echelles;
  canvas.Font.Color = clBlue;
  // The factor follows the same `composees` choice as the curves drawn later; the two tests must
  // stay in step or the written scale would belong to other curves.
  canvas.TextOut(10, 0, std::string(choix.composees ? LegendeComposees() : LegendeTensions())
                            .append(TexteFacteur(choix.composees ? e.KU : e.KV, sep)));
  canvas.Font.Color = clRed;
  canvas.TextOut(10, 15, std::string(LegendeCourants()).append(TexteFacteur(e.KI, sep)));
  // Right-aligned where the single-phase power's legend ends.
  const std::string p = std::string(catalogue::triphase::LegendePuissance()).append(TexteFacteur(e.KP, sep));
  const int fin = XLegendePuissance + canvas.TextWidth(catalogue::panneaux::Puissance());
  canvas.Font.Color = clGreen;
  // The text starts at its right end less its own width, so a longer factor extends leftwards. The
  // minimum keeps that end inside a narrower panel.
  canvas.TextOut(std::min(fin, largeur) - canvas.TextWidth(p), 0, p);
}

// A curve's name just above its sample at column x, or further along it where that covers
// another text.
void ecrireNom(TCanvas& canvas, Obstacles& o, const TableEchantillons& table, int x, TColor couleur,
               std::string_view nom) {
  const int l = canvas.TextWidth(nom), largeur = LargeurPanneau(canvas);
  std::array<BoiteTexte, 20> c{};
  std::size_t n = 0;
  // Four heights by five shifts fill the 20 places of `c` exactly; a further value in either list
  // needs a larger array. Near places are listed before distant ones.
  for (const int hauteur : {-15, 3, -36, 26})
    for (const int decalage : {0, 20, -20, 40, -40}) {
      // Keeps the whole name inside the panel's width. The name must not be wider than the panel,
      // since std::clamp needs its lower bound not to exceed the upper one.
      const int xn = std::clamp(x + decalage, 0, largeur - l);
      // The row is read under the middle of the name, not at its left edge: a name 14 pixels wide
      // at column 60 follows the sample of column 67.
      const int y = table[std::clamp(xn + l / 2, TableEchantillons::Premier, TableEchantillons::Dernier)] + hauteur;
      c[n++] = {xn, y, xn + l, y + TCanvas::TextHeight};
    }
  const BoiteTexte b = MeilleurePlace(o, c.data(), n, largeur, HauteurPanneau(canvas));
  canvas.Font.Color = couleur;
  canvas.TextOut(b.x0, b.y0, nom);
  o.AjouterBoite(b);
}

}  // namespace

void TracerOscillogrammeTriphase(TCanvas& canvas, const TablesTriphase& t, const ChoixCourbesTriphase& choix,
                                 std::string_view sep) {
  tracerLegendes(canvas, t, choix, sep);
  const auto& tensions = choix.composees ? t.Composee : t.Tension;
  // Wide strokes go down before the currents' thin ones, so a current lying along its voltage, in
  // the same colour, remains visible on top.
  for (int k = 0; k < 3; ++k) tracerCourbe(canvas, tensions[static_cast<std::size_t>(k)], CouleurPhaseTriphase(k), 2);
  if (choix.courant)
    for (int k = 0; k < 3; ++k) tracerCourbe(canvas, t.Courant[static_cast<std::size_t>(k)], CouleurPhaseTriphase(k), 1);
  if (choix.puissance) tracerCourbe(canvas, t.Puissance, clGreen, 3);

  // Only boxes of text are recorded, not the curves, so a name may still lie across another
  // phase's curve.
  Obstacles o;
  o.AjouterBoite({0, 0, LargeurPanneau(canvas), HauteurLegendes});
  o.AjouterBoite({0, 230, LargeurPanneau(canvas), 273});  // the graduation's labels
  o.AjouterBoite({0, 485, 300, 498});                      // the title
  // Where the options write, whether they are on or not (the names do not depend on them): the
  // figures of "Puissances" under the power's legend, the measure's Δt and φ at the bottom.
  o.AjouterBoite({350, 0, LargeurPanneau(canvas), 90});
  o.AjouterBoite({0, 449, LargeurPanneau(canvas), 483});
  static constexpr std::array<std::string_view, 3> v{"v1", "v2", "v3"}, u{"u12", "u23", "u31"}, i{"i1", "i2", "i3"};
  // Starting columns are staggered, 60, 100 and 140 here and 300, 340 and 380 for the currents, so
  // that names begin apart before any search for a free place.
  for (std::size_t k = 0; k < 3; ++k)
    ecrireNom(canvas, o, tensions[k], 60 + 40 * static_cast<int>(k), CouleurPhaseTriphase(static_cast<int>(k)),
              choix.composees ? u[k] : v[k]);
  if (choix.courant)
    for (std::size_t k = 0; k < 3; ++k)
      ecrireNom(canvas, o, t.Courant[k], 300 + 40 * static_cast<int>(k), CouleurPhaseTriphase(static_cast<int>(k)), i[k]);
  if (choix.puissance) ecrireNom(canvas, o, t.Puissance, 440, clGreen, "p");
}
