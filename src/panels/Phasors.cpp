#include "panels/Phasors.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "model/CircuitReadouts.h"
#include "model/Extended.h"
#include "model/Rounding.h"
#include "panels/PanelErase.h"

namespace {

constexpr int Centre = 250;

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

// The i circle's square is rounded corner by corner from the real third of the amplitude.
std::array<std::int32_t, 4> coinsCercleI(Etendu amplitude) {
  const Etendu tiers = amplitude / 3;
  return {ArrondiEntier(Centre - tiers), ArrondiEntier(Centre + tiers), ArrondiEntier(Centre + tiers),
          ArrondiEntier(Centre - tiers)};
}

void tracerCercleI(TCanvas& canvas, const std::array<std::int32_t, 4>& coins) {
  canvas.Ellipse(coins[0], coins[1], coins[2], coins[3]);
}

// θ = ((PositionT × 628) × Pulsation) / 15072000 + phase / 100: 628 / 15072000 is 1 / 24000 s
// per pixel of the time axis, and the phase here has no 0.01 rad delay, unlike the curves.
Etendu anglePhaseur(const EtatSignal& etat, double phase) {
  return ((static_cast<Etendu>(etat.PositionT) * 628) * etat.Pulsation) / 15072000 + static_cast<Etendu>(phase) / 100;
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
                     std::string_view lettre, bool projection = true) {
  canvas.MoveTo(Centre, Centre);
  const Pointe p = pointePhaseur(anglePhaseur(etat, phase), longueur);

  canvas.Pen.Color = couleur;
  canvas.Pen.Width = 3;
  canvas.LineTo(p.x, p.y);
  tracerFleche(canvas, p);

  canvas.Font.Color = couleur;
  canvas.TextOut(p.x, p.y, lettre);

  if (projection && projectionVisible(etat, phase)) {
    canvas.Pen.Color = clSilver;
    canvas.Pen.Width = 1;
    canvas.LineTo(LargeurPanneau(canvas), p.y);
  }
  return p;
}

}  // namespace

void InitPaintBox2(TCanvas& canvas, std::string_view facteurV, std::string_view facteurI) {
  EffacerPanneau(canvas);
  canvas.Pen.Color = clBlack;
  tracerAxes(canvas);

  canvas.Pen.Width = 3;
  tracerMarqueLegende(canvas, 5, clBlue);
  tracerMarqueLegende(canvas, 20, clRed);

  canvas.Font.Color = clBlue;
  ecrireLegende(canvas, 10, 0, "Vecteur associé à v(t), en (V)", facteurV);
  canvas.Font.Color = clRed;
  ecrireLegende(canvas, 10, 15, "Vecteur associé à i(t), en (mA)", facteurI);
  canvas.Font.Color = clBlack;
  canvas.TextOut(0, 485, "Représentation(s) vectorielle(s) à un instant \"t\" :");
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
  if (courant) d.cercles.i = coinsCercleI(a);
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
  const Pointe v = tracerPhaseur(canvas, etat, etat.PhaseV, d.longueurV, clBlue, "V", d.projections);
  etat.XPointeV = v.x;
  etat.YPointeV = v.y;
  if (d.courant) {
    const Pointe i = tracerPhaseur(canvas, etat, etat.PhaseI, d.longueurI, clRed, "I", d.projections);
    etat.XPointeI = i.x;
    etat.YPointeI = i.y;
  }
}

TColor CouleurComposant(Composant c) {
  switch (c) {
    case Composant::R: return clGreen;
    case Composant::L: return clFuchsia;
    case Composant::C: return clTeal;
  }
  return clBlack;
}

std::string_view NomPhaseur(Montage montage, Composant c) {
  const bool serie = montage == Montage::Serie;
  switch (c) {
    case Composant::R: return serie ? "U_R" : "I_R";
    case Composant::L: return serie ? "U_L" : "I_L";
    case Composant::C: return serie ? "U_C" : "I_C";
  }
  return {};
}

// One scale for the whole diagram: the original's (1 pixel per V, per mA ÷ k) while every circle
// and every tip of the chain stays within the panel's half-width, else divided by a 1-2-5 factor.
DiagrammeCircuit PreparerDiagramme(const EtatSignal& etat, const EtatCircuit& c, const GrandeursCircuit& g,
                                   bool courantCoche) {
  DiagrammeCircuit d;
  const double u = -static_cast<double>(etat.Amplitude);
  const bool serie = c.Branchement == Montage::Serie;
  const double parPixel = serie ? 1 : g.K;  // V or mA per pixel at the original's scale
  const double i = g.I / g.K;
  const auto a = serie ? std::array{g.UR, g.UL, g.UC} : std::array{g.IR, g.IL, g.IC};
  const double etendue = std::max({u, i, a[0] / parPixel, std::hypot(a[0], a[1]) / parPixel});
  d.echelle = etendue <= Centre ? 1 : FacteurUnDeuxCinq(etendue, Centre);
  d.longueurV = static_cast<Etendu>(etat.Amplitude) / d.echelle;
  d.longueurI = static_cast<Etendu>(-i) / d.echelle;
  d.courant = courantCoche && !g.CourtCircuit;
  // The chain turns with v (series) or i (parallel), at the angle their phasors are drawn.
  const double angle = static_cast<double>(anglePhaseur(etat, serie ? etat.PhaseV : etat.PhaseI));
  d.chaine = ChaineFresnel(c, g, angle);
  for (auto& v : d.chaine) {
    v.x /= parPixel * d.echelle;
    v.y /= parPixel * d.echelle;
  }
  d.montage = c.Branchement;
  d.facteurV = d.echelle;
  d.facteurI = g.K * d.echelle;
  return d;
}

DiagrammePhaseurs DiagrammeDuCircuit(const DiagrammeCircuit& d) {
  const std::int32_t r = ArrondiEntier(-d.longueurV);
  DiagrammePhaseurs p;
  p.longueurV = d.longueurV;
  p.longueurI = d.longueurI;
  p.courant = d.courant;
  p.projections = d.echelle == 1;
  p.cercles.v = {Centre - r, Centre - r, Centre + r, Centre + r};
  p.cercles.courant = d.courant;
  if (d.courant) p.cercles.i = coinsCercleI(3 * d.longueurI);
  p.facteurV = d.facteurV;
  p.facteurI = d.facteurI;
  return p;
}

// Each component's phasor from the tip of the one before, with its label beside its middle.
void TracerChaine(TCanvas& canvas, const DiagrammeCircuit& d) {
  // The segments first, then their labels, so that a segment retracing another (U_C coming back
  // down U_L near resonance) hides no label: U_R's above its middle, U_L's left of it, U_C's right.
  struct Segment {
    Composant composant;
    Pointe depart, fin;
  };
  std::array<Segment, 3> segments{};
  std::size_t n = 0;
  double x = 0, y = 0;
  for (const VecteurComposant& c : d.chaine) {
    if (c.x == 0 && c.y == 0) continue;
    const Pointe depart{ArrondiEntier(Centre + x), ArrondiEntier(Centre - y)};
    x += c.x;
    y += c.y;
    segments[n++] = {c.composant, depart, {ArrondiEntier(Centre + x), ArrondiEntier(Centre - y)}};
  }
  // Thin, so that v and i beneath stay in sight where U_R (or I_R) lies along them.
  canvas.Pen.Width = 1;
  for (std::size_t k = 0; k < n; ++k) {
    canvas.Pen.Color = CouleurComposant(segments[k].composant);
    canvas.MoveTo(segments[k].depart.x, segments[k].depart.y);
    canvas.LineTo(segments[k].fin.x, segments[k].fin.y);
  }
  for (std::size_t k = 0; k < n; ++k) {
    const Segment& s = segments[k];
    const int mx = (s.depart.x + s.fin.x) / 2, my = (s.depart.y + s.fin.y) / 2;
    const int dx = s.composant == Composant::R ? -8 : s.composant == Composant::L ? -26 : 5;
    const int dy = s.composant == Composant::R ? -16 : -6;
    canvas.Font.Color = CouleurComposant(s.composant);
    canvas.TextOut(mx + dx, my + dy, NomPhaseur(d.montage, s.composant));
  }
}
