#include "panels/CircuitChain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "model/Extended.h"
#include "model/Rounding.h"
#include "panels/Fleches.h"
#include "panels/LabelPlacement.h"
#include "panels/PanelErase.h"
#include "texts/Textes.h"

namespace {

constexpr int Centre = CentrePhaseurs;

}  // namespace

TColor CouleurComposant(Composant c) {
  switch (c) {
    case Composant::R:
    case Composant::RBobine: return clGreen;  // resistive, in phase with the current
    case Composant::L: return clFuchsia;
    case Composant::C: return clTeal;
  }
  return clBlack;
}

std::string_view NomPhaseur(Montage montage, Composant c) {
  const bool serie = montage == Montage::Serie;
  // The compensation's chain is the load's current I₁, then I_C: the built-in face writes I_1.
  if (montage == Montage::Compensation && c == Composant::L) return "I_1";
  switch (c) {
    case Composant::R: return serie ? "U_R" : "I_R";
    case Composant::L: return serie ? "U_L" : "I_L";
    case Composant::C: return serie ? "U_C" : "I_C";
    case Composant::RBobine: return serie ? "U_r" : "I_r";
  }
  return {};
}

// One scale for the whole diagram: the original's (1 pixel per V, per mA ÷ k) while every circle
// and every tip of the chain stays within the panel's half-width (v's and i's with their arrows),
// else divided by a 1-2-5 factor.
DessinCircuit PreparerDiagramme(const EtatSignal& etat, const EtatCircuit& c, const GrandeursCircuit& g,
                                bool courantCoche) {
  const double u = -static_cast<double>(etat.Amplitude);
  const bool serie = c.Branchement == Montage::Serie;
  const double parPixel = serie ? 1 : g.K;  // V or mA per pixel at the original's scale
  const double i = g.I / g.K;
  // The chain's first tips from the centre: U_R + U_r, then U_L at a right angle (series); I_R,
  // then I_L, behind by the coil's lag (parallel); the load's I₁ (compensation); the last one
  // closes on v or i.
  const auto a = serie                                     ? std::array{g.UR + g.Ur, g.UL, g.UC}
                 : c.Branchement == Montage::Compensation ? std::array{g.I1, 0.0, g.IC}
                                                           : std::array{g.IR, g.IL, g.IC};
  const double coude = serie || g.RetardBobine == std::numbers::pi / 2
                           ? std::hypot(a[0], a[1])
                           : std::hypot(a[0] + a[1] * std::cos(g.RetardBobine), a[1] * std::sin(g.RetardBobine));
  // v and i carry the original's arrow, 10 pixels right of their tips: they stop 11 short of the edge.
  const double pointes = double(Centre) / (Centre - 11);
  // The chain's tips stay on the panel's last column and row, one pixel short of the half-width.
  const double bords = double(Centre) / (Centre - 1);
  const double etendue = std::max({u * pointes, i * pointes, a[0] / parPixel * bords,
                                   coude / parPixel * bords});
  const double echelle = etendue <= Centre ? 1 : FacteurUnDeuxCinq(etendue, Centre);
  DessinCircuit d;
  DiagrammePhaseurs& p = d.diagramme;
  p.longueurV = static_cast<Etendu>(etat.Amplitude) / echelle;
  p.longueurI = static_cast<Etendu>(-i) / echelle;
  p.courant = courantCoche && !g.CourtCircuit;
  p.projections = echelle == 1;
  const std::int32_t r = ArrondiEntier(-p.longueurV);
  p.cercles.v = {Centre - r, Centre - r, Centre + r, Centre + r};
  p.cercles.courant = p.courant;
  if (p.courant) p.cercles.i = CoinsCercleI(3 * p.longueurI);
  p.facteurV = echelle;
  p.facteurI = g.K * echelle;
  p.lettres = false;
  // The chain turns with v (series) or i (parallel), at the angle their phasors are drawn.
  const double angle = static_cast<double>(AnglePhaseur(etat, serie ? etat.PhaseV : etat.PhaseI));
  d.chaine.vecteurs = ChaineFresnel(c, g, angle);
  for (auto& v : d.chaine.vecteurs) {
    v.x /= parPixel * echelle;
    v.y /= parPixel * echelle;
  }
  d.chaine.montage = c.Branchement;
  d.chaine.courant = p.courant;
  d.chaine.projections = p.projections;
  return d;
}

namespace {

struct Segment {
  Composant composant;
  double x0, y0, x1, y1;  // panel pixels, y downwards
};

double longueur(const Segment& s) { return std::hypot(s.x1 - s.x0, s.y1 - s.y0); }

// The box whose centre stands `air` pixels beyond its edge from (ax, ay) in the direction (nx, ny).
BoiteTexte boiteAuDela(double ax, double ay, double nx, double ny, int largeur, double air) {
  const double d = air + std::abs(nx) * largeur / 2.0 + std::abs(ny) * TCanvas::TextHeight / 2.0;
  return BoiteCentreeEn(ax + nx * d, ay + ny * d, largeur);
}

void ecrire(TCanvas& canvas, Obstacles& o, const BoiteTexte& b, TColor couleur, std::string_view texte) {
  canvas.Font.Color = couleur;
  canvas.TextOut(b.x0, b.y0, texte);
  o.AjouterBoite(b);
}

// A phasor's letter: where the original writes it (from its tip) if that is free, else round the
// tip, first beyond it along the phasor.
void placerLettre(TCanvas& canvas, Obstacles& o, double tx, double ty, TColor couleur, std::string_view lettre) {
  const int l = canvas.TextWidth(lettre);
  const double dx = tx - Centre, dy = ty - Centre, n = std::max(1.0, std::hypot(dx, dy));
  const double ux = dx / n, uy = dy / n;
  std::array<BoiteTexte, 26> c{};
  c[0] = {ArrondiPixel(tx), ArrondiPixel(ty), ArrondiPixel(tx) + l, ArrondiPixel(ty) + TCanvas::TextHeight};
  c[1] = boiteAuDela(tx, ty, ux, uy, l, 4);
  // Round the tip by eighths of a turn (cosine, sine), alternately either side of the phasor and
  // ending opposite it, written once: the letter is placed at every step of the animation.
  static constexpr double r = 0.70710678118654752;
  static constexpr std::array<std::array<double, 2>, 8> tours{{
      {1, 0}, {r, r}, {r, -r}, {0, 1}, {0, -1}, {-r, r}, {-r, -r}, {-1, 0}}};
  // The phasor's direction, rightwards for a phasor of zero length (at amplitude 0).
  const double h = std::hypot(dx, dy), bx = h > 0 ? dx / h : 1, by = h > 0 ? dy / h : 0;
  for (int k = 0; k < 24; ++k) {
    const auto [cs, sn] = tours[static_cast<std::size_t>(k % 8)];
    c[static_cast<std::size_t>(k + 2)] =
        boiteAuDela(tx, ty, bx * cs - by * sn, bx * sn + by * cs, l, k < 8 ? 5 : k < 16 ? 16 : 32);
  }
  ecrire(canvas, o, MeilleurePlace(o, c.data(), c.size(), LargeurPanneau(canvas), HauteurPanneau(canvas)), couleur,
         lettre);
}

// A component's name beside its segment, on the side `cote` first (a unit normal), at its middle,
// then a third and two thirds along it, then on the other side.
void placerNom(TCanvas& canvas, Obstacles& o, const Segment& s, double nx, double ny, std::string_view nom) {
  const int l = canvas.TextWidth(nom);
  std::array<BoiteTexte, 50> c{};
  std::size_t n = 0;
  // Then beyond its ends, for a short one among other texts.
  const double ux = ny, uy = -nx;
  for (const double air : {3.0, 14.0, 28.0, 45.0, 65.0}) {
    for (const double cote : {1.0, -1.0})
      for (const double t : {0.5, 0.3, 0.7, 0.15}) {
        const double ax = s.x0 + (s.x1 - s.x0) * t, ay = s.y0 + (s.y1 - s.y0) * t;
        c[n++] = boiteAuDela(ax, ay, cote * nx, cote * ny, l, air);
      }
    for (const double sens : {1.0, -1.0}) {
      const bool fin = (s.x1 - s.x0) * ux + (s.y1 - s.y0) * uy >= 0 ? sens > 0 : sens < 0;
      c[n++] = boiteAuDela(fin ? s.x1 : s.x0, fin ? s.y1 : s.y0, sens * ux, sens * uy, l, air);
    }
  }
  TCanvas::SansFond sansFond(canvas);
  ecrire(canvas, o, MeilleurePlace(o, c.data(), n, LargeurPanneau(canvas), HauteurPanneau(canvas)),
         CouleurComposant(s.composant), nom);
}

}  // namespace

void TracerChaine(TCanvas& canvas, const ChaineCircuit& d, const EtatSignal& etat) {
  std::array<Segment, 4> segments{};
  std::size_t n = 0;
  double x = Centre, y = Centre;
  for (const VecteurComposant& c : d.vecteurs) {
    if (c.x == 0 && c.y == 0) continue;
    Segment s{c.composant, x, y, x + c.x, y - c.y};
    x = s.x1;
    y = s.y1;
    // Running back along the one before: beside it, away from the centre.
    if (n > 0) {
      const Segment& avant = segments[n - 1];
      const double ax = avant.x1 - avant.x0, ay = avant.y1 - avant.y0;
      if (std::abs(ax * c.y + ay * c.x) <= 1e-9 * std::max(1.0, longueur(avant) * std::hypot(c.x, c.y)) &&
          ax * c.x - ay * c.y < 0) {
        const double l = std::max(1e-9, longueur(avant));
        double nx = -ay / l, ny = ax / l;
        const double mx = (avant.x0 + avant.x1) / 2 - Centre, my = (avant.y0 + avant.y1) / 2 - Centre;
        if (nx * mx + ny * my < 0) {
          nx = -nx;
          ny = -ny;
        }
        s.x0 += EcartColineaires * nx;
        s.x1 += EcartColineaires * nx;
        s.y0 += EcartColineaires * ny;
        s.y1 += EcartColineaires * ny;
      }
    }
    segments[n++] = s;
  }
  // Thin, so that v and i beneath stay in sight where U_R (or I_R) lies along them.
  canvas.Pen.Width = 1;
  for (std::size_t k = 0; k < n; ++k) {
    const Segment& s = segments[k];
    canvas.Pen.Color = CouleurComposant(s.composant);
    canvas.MoveTo(ArrondiPixel(s.x0), ArrondiPixel(s.y0));
    canvas.LineTo(ArrondiPixel(s.x1), ArrondiPixel(s.y1));
    TracerPointe(canvas, s.x0, s.y0, s.x1, s.y1);
  }

  const int largeur = LargeurPanneau(canvas), hauteur = HauteurPanneau(canvas);
  Obstacles o;
  // The legends at the top left and the caption at the bottom.
  o.AjouterBoite({0, 0, 260, 29});
  o.AjouterBoite({0, 485, canvas.TextWidth(catalogue::panneaux::TitreDiagramme()), 498});
  o.AjouterTrait({0, Centre, double(largeur), Centre, 0.5, 1});
  o.AjouterTrait({Centre, 0, Centre, double(hauteur), 0.5, 1});
  const bool projections = d.projections;
  o.AjouterTrait({Centre, Centre, double(etat.XPointeV), double(etat.YPointeV), 1.5, 2});
  if (projections) o.AjouterTrait({double(etat.XPointeV), double(etat.YPointeV), double(largeur), double(etat.YPointeV), 0.5, 1});
  if (d.courant) {
    o.AjouterTrait({Centre, Centre, double(etat.XPointeI), double(etat.YPointeI), 1.5, 2});
    if (projections)
      o.AjouterTrait({double(etat.XPointeI), double(etat.YPointeI), double(largeur), double(etat.YPointeI), 0.5, 1});
  }
  for (std::size_t k = 0; k < n; ++k) {
    const Segment& s = segments[k];
    o.AjouterTrait({s.x0, s.y0, s.x1, s.y1, 0.5, 2});
  }
  // The arrows the original draws right of each tip.
  o.AjouterBoite({etat.XPointeV, etat.YPointeV - 7, etat.XPointeV + 11, etat.YPointeV - 2});
  if (d.courant) o.AjouterBoite({etat.XPointeI, etat.YPointeI - 7, etat.XPointeI + 11, etat.YPointeI - 2});

  placerLettre(canvas, o, etat.XPointeV, etat.YPointeV, clBlue, "V");
  if (d.courant) placerLettre(canvas, o, etat.XPointeI, etat.YPointeI, clRed, "I");

  // Each name on the side away from the chain's other segments: the resistive one outside the
  // triangle it closes with v (or i), the reactive ones each on its own side of their pair.
  const double rx = x - Centre, ry = y - Centre;  // the chain's end from the centre
  for (std::size_t k = 0; k < n; ++k) {
    const Segment& s = segments[k];
    const double l = std::max(1e-9, longueur(s));
    double nx = -(s.y1 - s.y0) / l, ny = (s.x1 - s.x0) / l;
    const double mx = (s.x0 + s.x1) / 2 - Centre, my = (s.y0 + s.y1) / 2 - Centre;
    // Resistive: away from the chain's end; a reactive one: away from the centre when it was set
    // aside, towards it otherwise.
    const bool ecarte = k > 0 && (s.x0 != segments[k - 1].x1 || s.y0 != segments[k - 1].y1);
    const bool resistif = s.composant == Composant::R || s.composant == Composant::RBobine;
    const double vers = resistif ? -(nx * (rx - mx) + ny * (ry - my)) : (nx * mx + ny * my);
    if ((resistif || ecarte) ? vers < 0 : vers > 0) {
      nx = -nx;
      ny = -ny;
    }
    placerNom(canvas, o, s, nx, ny, NomPhaseur(d.montage, s.composant));
  }
}
