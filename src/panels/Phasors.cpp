#include "panels/Phasors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "model/Extended.h"
#include "model/Rounding.h"
#include "panels/LabelPlacement.h"
#include "panels/PanelErase.h"
#include "texts/Textes.h"

namespace {

constexpr int Centre = CentrePhaseurs;

// The legend, followed by its scale factor where there is one; without, nothing is built, so a
// redraw allocates nothing.
void ecrireLegende(TCanvas& canvas, int x, int y, std::string_view legende, std::string_view facteur) {
  if (facteur.empty())
    canvas.TextOut(x, y, legende);
  else
    canvas.TextOut(x, y, std::string(legende).append(facteur));
}

void tracerAxes(TCanvas& canvas) {
  canvas.MoveTo(0, Centre);
  canvas.LineTo(LargeurPanneau(canvas), Centre);
  canvas.MoveTo(Centre, 0);
  canvas.LineTo(Centre, HauteurPanneau(canvas));
}

void tracerMarqueLegende(TCanvas& canvas, int ligne, TColor couleur) {
  canvas.Pen.Color = couleur;
  canvas.MoveTo(0, ligne);
  canvas.LineTo(3, ligne);
}

void tracerCercleI(TCanvas& canvas, const std::array<std::int32_t, 4>& coins) {
  canvas.Ellipse(coins[0], coins[1], coins[2], coins[3]);
}

struct Pointe {
  std::int32_t x, y;
};

// `longueur` carries the sign of Amplitude: 250 − cos θ × A is 250 + r cos θ.
Pointe pointePhaseur(Etendu theta, Etendu longueur) {
  return {ArrondiEntier(Centre - std::cos(theta) * longueur), ArrondiEntier(std::sin(theta) * longueur + Centre)};
}

// A 10-pixel arrow pointing right, 5 rows above the tip, in the current pen colour.
void tracerFleche(TCanvas& canvas, Pointe p) {
  canvas.Pen.Width = 1;
  canvas.MoveTo(p.x, p.y - 5);
  canvas.LineTo(p.x + 10, p.y - 5);
  canvas.LineTo(p.x + 7, p.y - 3);
  canvas.MoveTo(p.x + 10, p.y - 5);
  canvas.LineTo(p.x + 7, p.y - 7);
}

// s is the phasor's angle in hundredths of a radian as it would be at 314 rad/s. At 0 and ±314
// the phasor lies on the horizontal axis at 314 rad/s, and no line is drawn; the comparison is
// exact on purpose, whatever the pulsation.
bool projectionVisible(const EtatSignal& etat, double phase) {
  const Etendu s = static_cast<Etendu>(etat.PositionT) * 628 / 480 + phase;
  return s != 0 && s != 314 && s != -314;
}

// From the centre: the vector, its arrow, its letter and then, from the end of the letter, the
// projection line to the right edge.
Pointe tracerPhaseur(TCanvas& canvas, const EtatSignal& etat, double phase, Etendu longueur, TColor couleur,
                     std::string_view lettre, std::string_view lettreSeule, bool projection = true) {
  canvas.MoveTo(Centre, Centre);
  const Pointe p = pointePhaseur(AnglePhaseur(etat, phase), longueur);

  canvas.Pen.Color = couleur;
  canvas.Pen.Width = 3;
  canvas.LineTo(p.x, p.y);
  tracerFleche(canvas, p);

  // Without its letter (the chain places it), the projection still starts where the letter ends.
  if (lettre.empty()) {
    canvas.MoveTo(p.x + canvas.TextWidth(lettreSeule), p.y);
  } else {
    canvas.Font.Color = couleur;
    canvas.TextOut(p.x, p.y, lettre);
  }

  if (projection && projectionVisible(etat, phase)) {
    canvas.Pen.Color = clSilver;
    canvas.Pen.Width = 1;
    canvas.LineTo(LargeurPanneau(canvas), p.y);
  }
  return p;
}

}  // namespace

// The i circle's square is rounded corner by corner from the real third of the amplitude.
std::array<std::int32_t, 4> CoinsCercleI(Etendu amplitude) {
  const Etendu tiers = amplitude / 3;
  return {ArrondiEntier(Centre - tiers), ArrondiEntier(Centre + tiers), ArrondiEntier(Centre + tiers),
          ArrondiEntier(Centre - tiers)};
}

// The phase here has no 0.01 rad delay, unlike the curves.
Etendu AnglePhaseur(const EtatSignal& etat, double phase) {
  return ((static_cast<Etendu>(etat.PositionT) * 628) * etat.Pulsation) / 15072000 + static_cast<Etendu>(phase) / 100;
}

void InitPaintBox2(TCanvas& canvas, std::string_view facteurV, std::string_view facteurI) {
  EffacerPanneau(canvas);
  canvas.Pen.Color = clBlack;
  tracerAxes(canvas);

  canvas.Pen.Width = 3;
  tracerMarqueLegende(canvas, 5, clBlue);
  tracerMarqueLegende(canvas, 20, clRed);

  canvas.Font.Color = clBlue;
  ecrireLegende(canvas, 10, 0, catalogue::panneaux::VecteurV(), facteurV);
  canvas.Font.Color = clRed;
  ecrireLegende(canvas, 10, 15, catalogue::panneaux::VecteurI(), facteurI);
  canvas.Font.Color = clBlack;
  canvas.TextOut(0, 485, catalogue::panneaux::TitreDiagramme());
}

// The circles' fill covers whatever lay inside them, the axes of InitPaintBox2 included, so the
// axes are drawn again over it.
void CercleEtVecteur(TCanvas& canvas, EtatSignal& etat, bool courant) {
  const DiagrammePhaseurs d = DiagrammeDuSignal(etat, courant);
  TracerCercleV(canvas, d.cercles);
  TracerCercleIEtAxes(canvas, d.cercles);
  TracerPhaseurs(canvas, etat, d);
}

// i is a third of v, at one pixel per volt and per milliampere.
DiagrammePhaseurs DiagrammeDuSignal(const EtatSignal& etat, bool courant) {
  const std::int32_t a = etat.Amplitude;
  DiagrammePhaseurs d;
  d.longueurV = a;
  d.longueurI = static_cast<Etendu>(a) / 3;
  d.courant = courant;
  d.cercles.v = {Centre - a, Centre + a, Centre + a, Centre - a};
  d.cercles.courant = courant;
  if (courant) d.cercles.i = CoinsCercleI(a);
  return d;
}

void TracerCercleV(TCanvas& canvas, const CerclesPhaseurs& c) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clSilver;
  canvas.Ellipse(c.v[0], c.v[1], c.v[2], c.v[3]);
}

// With the pen the v circle left.
void TracerCercleIEtAxes(TCanvas& canvas, const CerclesPhaseurs& c) {
  if (c.courant) tracerCercleI(canvas, c.i);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  tracerAxes(canvas);
}

// The i tip keeps its last value while the current is hidden.
void TracerPhaseurs(TCanvas& canvas, EtatSignal& etat, const DiagrammePhaseurs& d) {
  if (d.recouvert) {
    const Pointe v = pointePhaseur(AnglePhaseur(etat, etat.PhaseV), d.longueurV);
    etat.XPointeV = v.x, etat.YPointeV = v.y;
    if (d.courant) {
      const Pointe i = pointePhaseur(AnglePhaseur(etat, etat.PhaseI), d.longueurI);
      etat.XPointeI = i.x, etat.YPointeI = i.y;
    }
    return;
  }
  const Pointe v = tracerPhaseur(canvas, etat, etat.PhaseV, d.longueurV, clBlue, d.lettres ? "V" : "", "V", d.projections);
  etat.XPointeV = v.x;
  etat.YPointeV = v.y;
  if (d.courant) {
    const Pointe i = tracerPhaseur(canvas, etat, etat.PhaseI, d.longueurI, clRed, d.lettres ? "I" : "", "I", d.projections);
    etat.XPointeI = i.x;
    etat.YPointeI = i.y;
  }
}
