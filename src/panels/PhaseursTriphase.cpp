/*
 * Turns the signal's state and the three-phase quantities into a flat list of coloured pixel
 * segments, then paints that list over a background of axes, legends and caption.
 * PreparerDiagrammeTriphase does the scaling and trigonometry without touching a canvas, and the
 * drawing functions work from its result alone. Vectors stay relative to the centre, y upwards,
 * until trait converts them to panel pixels. The background has to come first because it erases
 * the panel; names come last, so that each can avoid the segments and the names already placed.
 */
#include "panels/PhaseursTriphase.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "model/CircuitReadouts.h"
#include "model/GrandeursCircuit.h"
#include "model/Rounding.h"
#include "panels/Fleches.h"
#include "panels/LabelPlacement.h"
#include "panels/PanelErase.h"
#include "panels/Phasors.h"
#include "texts/Textes.h"

namespace {

constexpr int Centre = CentrePhaseurs;
// A tip stays one pixel short of the half-width: on the panel's last column and row at most.
constexpr double Portee = Centre - 1;

// The values index the table in NomTraitTriphase, and V1 + k, U12 + k and I1 + k rely on each
// group being consecutive; IN must stay equal to the header's NomIN.
enum Nom { Aucun, V1, V2, V3, U12, U23, U31, I1, I2, I3, IN };

struct Vecteur {
  double x, y;  // y upwards
};

Vecteur vecteur(double longueur, Etendu theta) {
  const double t = static_cast<double>(theta);
  return {longueur * std::cos(t), longueur * std::sin(t)};
}

// The factor that brings the longest reach within the panel: 1 where it fits.
double facteurPour(double etendue) { return etendue <= Portee ? 1 : FacteurUnDeuxCinq(etendue, Portee); }

// (x0, y0) is an offset from the centre and v runs from there, both y upwards; the subtractions
// flip y. From (0, 0), v = (100, 50) gives (250, 250) to (350, 200).
TraitTriphase trait(double x0, double y0, Vecteur v, TColor couleur, int epaisseur, int nom) {
  return {Centre + x0, Centre - y0, Centre + x0 + v.x, Centre - y0 - v.y, couleur, epaisseur, nom};
}

double longueur(const TraitTriphase& t) { return std::hypot(t.x1 - t.x0, t.y1 - t.y0); }

// A name round its segment's tip, first beyond it, then by eighths of a turn at growing distances,
// then along the segment; the least harmful place if none is free.
void placerNom(TCanvas& canvas, Obstacles& o, const TraitTriphase& s) {
  const std::string_view nom = NomTraitTriphase(s.nom);
  const int l = canvas.TextWidth(nom);
  const double n = std::max(1e-9, longueur(s));
  // A segment of almost no length has no usable direction, so its name is placed as if it pointed
  // right.
  const double ux = n > 1e-6 ? (s.x1 - s.x0) / n : 1, uy = n > 1e-6 ? (s.y1 - s.y0) / n : 0;
  static constexpr double r = 0.70710678118654752;
  static constexpr std::array<std::array<double, 2>, 8> tours{{
      {1, 0}, {r, r}, {r, -r}, {0, 1}, {0, -1}, {-r, r}, {-r, -r}, {-1, 0}}};
  std::array<BoiteTexte, 30> c{};
  std::size_t k = 0;
  for (const double air : {5.0, 14.0, 28.0})
    for (const auto& [cs, sn] : tours) {
      const double dx = ux * cs - uy * sn, dy = ux * sn + uy * cs;
      // Adds half the box's extent in this direction, so the gap is counted from the box's edge
      // and not its middle: a 20-pixel name straight to the right at air 5 is centred 15 pixels
      // from the tip.
      const double d = air + std::abs(dx) * l / 2.0 + std::abs(dy) * TCanvas::TextHeight / 2.0;
      c[k++] = BoiteCentreeEn(s.x1 + dx * d, s.y1 + dy * d, l);
    }
  // These six places, 10 pixels to one side of the segment, fill the array after the 3 × 8 round
  // the tip: 30 in all.
  for (const double t : {0.5, 0.3, 0.7, 0.15, 0.85, 0.4}) {
    if (k >= c.size()) break;
    c[k++] = BoiteCentreeEn(s.x0 + (s.x1 - s.x0) * t - uy * 10, s.y0 + (s.y1 - s.y0) * t + ux * 10, l);
  }
  const BoiteTexte b = MeilleurePlace(o, c.data(), k, LargeurPanneau(canvas), HauteurPanneau(canvas));
  TCanvas::SansFond sansFond(canvas);
  canvas.Font.Color = s.couleur;
  canvas.TextOut(b.x0, b.y0, nom);
  o.AjouterBoite(b);
}

void tracerFond(TCanvas& canvas, const FondTriphase& d) {
  EffacerPanneau(canvas);
  canvas.Pen.Width = 1;
  // EffacerPanneau leaves the pen in the panel's own colour, in which the axes would not show.
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(0, Centre);
  canvas.LineTo(LargeurPanneau(canvas), Centre);
  canvas.MoveTo(Centre, 0);
  canvas.LineTo(Centre, HauteurPanneau(canvas));
  const auto legende = [&](int ligne, TColor couleur, std::string_view texte, double facteur) {
    canvas.Pen.Color = couleur;
    canvas.Pen.Width = 3;
    canvas.MoveTo(1, ligne + 5);  // its round end on column 0, inside the panel
    canvas.LineTo(4, ligne + 5);
    canvas.Font.Color = couleur;
    canvas.TextOut(10, ligne, std::string(texte).append(TexteFacteur(facteur)));
  };
  legende(0, CouleurPhaseTriphase(0), catalogue::triphase::VecteursV(), d.facteurV);
  legende(15, clBlack, catalogue::triphase::VecteursI(), d.facteurI);
  canvas.Font.Color = clBlack;
  canvas.TextOut(0, 485, catalogue::panneaux::TitreDiagramme());
}

}  // namespace

TColor CouleurPhaseTriphase(int k) {
  static constexpr std::array<TColor, 3> couleurs{clBlue, clRed, clFuchsia};
  return couleurs[static_cast<std::size_t>(k)];
}

// `nom` is not checked: it must lie in 0 … 10.
std::string_view NomTraitTriphase(int nom) {
  static constexpr std::array<std::string_view, 11> noms{"", "V1", "V2", "V3", "U12", "U23", "U31", "I1", "I2", "I3", "I_N"};
  return noms[static_cast<std::size_t>(nom)];
}

DiagrammeTriphase PreparerDiagrammeTriphase(const EtatSignal& etat, const GrandeursTriphase& g, bool composees,
                                            bool courant) {
  DiagrammeTriphase d;
  // Nothing checks the capacity: at most 3 + 3 + 3 + 2 + 1 = 12 segments are added, and the array
  // holds 13.
  const auto ajouter = [&](const TraitTriphase& t) { d.traits[d.n++] = t; };
  // The modulus of the first voltage serves for all three, and their angles come from PhaseV, so
  // the voltages are drawn as a balanced system.
  const double v = std::abs(g.V[0]);
  d.facteurV = facteurPour(v);
  std::array<Vecteur, 3> pointesV{};
  for (int k = 0; k < 3; ++k) {
    // Phases are in hundredths of a radian: 200π/3 ≈ 209.44 is 120°, by which each voltage lags
    // the one before.
    const double phase = etat.PhaseV - k * (200 * std::numbers::pi / 3);
    pointesV[static_cast<std::size_t>(k)] = vecteur(v / d.facteurV, AnglePhaseur(etat, phase));
  }
  for (int k = 0; k < 3; ++k) ajouter(trait(0, 0, pointesV[static_cast<std::size_t>(k)], CouleurPhaseTriphase(k), 3, V1 + k));
  if (composees)
    for (int k = 0; k < 3; ++k) {
      // The modulo closes the cycle: for k = 2, b is V1's tip, which gives U31 = V3 − V1. These
      // chords join tips already inside the panel, so they need no scale of their own.
      const Vecteur a = pointesV[static_cast<std::size_t>(k)], b = pointesV[static_cast<std::size_t>((k + 1) % 3)];
      ajouter(trait(b.x, b.y, {a.x - b.x, a.y - b.y}, CouleurPhaseTriphase(k), 1, U12 + k));
    }
  // Without currents to draw, facteurI keeps its default of 1.
  if (!courant || g.Illimite) return d;

  // The chain's points 0, I1, I1 + I2, I_N and each current from the centre set the scale.
  Phaseur somme;
  double etendue = 0;
  for (const Phaseur& i : g.I) {
    etendue = std::max(etendue, std::abs(i));
    somme += i;
    etendue = std::max(etendue, std::abs(somme));
  }
  d.facteurI = FacteurUnDeuxCinq(etendue * 1000, Portee);
  // With facteurI = 2 this is 500, so 0.4 A is drawn 200 pixels long.
  const double echelle = 1000 / d.facteurI;  // pixels an ampere
  // The rotation alone, with phase 0: std::arg gives radians, whereas AnglePhaseur expects
  // hundredths, so the current's own angle is added afterwards.
  const Etendu instant = AnglePhaseur(etat, 0);
  std::array<Vecteur, 3> i{};
  for (std::size_t k = 0; k < 3; ++k)
    i[k] = vecteur(std::abs(g.I[k]) * echelle, instant + static_cast<Etendu>(std::arg(g.I[k])));
  for (int k = 0; k < 3; ++k) ajouter(trait(0, 0, i[static_cast<std::size_t>(k)], CouleurPhaseTriphase(k), 2, I1 + k));
  // Tip to tail: I2 from I1's tip, I3 from there, thin; then I_N from the centre to the end.
  Vecteur bout = i[0];
  for (std::size_t k = 1; k < 3; ++k) {
    ajouter(trait(bout.x, bout.y, i[k], CouleurPhaseTriphase(static_cast<int>(k)), 1, Aucun));
    bout = {bout.x + i[k].x, bout.y + i[k].y};
  }
  // Shorter than one pixel, as when the three currents cancel out, the sum keeps its segment but
  // gets no name.
  ajouter(trait(0, 0, bout, clBlack, 2, std::hypot(bout.x, bout.y) >= 1 ? IN : Aucun));
  return d;
}

void TracerFondTriphase(TCanvas& canvas, const FondTriphase& f) { tracerFond(canvas, f); }

void TracerDiagrammeTriphase(TCanvas& canvas, const DiagrammeTriphase& d) {
  tracerFond(canvas, FondDe(d));
  TracerTraitsTriphase(canvas, d);
}

void TracerTraitsTriphase(TCanvas& canvas, const DiagrammeTriphase& d) {
  for (std::size_t k = 0; k < d.n; ++k) {
    const TraitTriphase& s = d.traits[k];
    canvas.Pen.Color = s.couleur;
    canvas.Pen.Width = s.epaisseur;
    canvas.MoveTo(ArrondiPixel(s.x0), ArrondiPixel(s.y0));
    canvas.LineTo(ArrondiPixel(s.x1), ArrondiPixel(s.y1));
    TracerPointe(canvas, s.x0, s.y0, s.x1, s.y1);
  }
  // The legends, the caption, both axes and every segment are registered before the first name is
  // placed; otherwise an early name could land on a segment not yet known.
  Obstacles o;
  o.AjouterBoite({0, 0, 260, 29});
  o.AjouterBoite({0, 485, canvas.TextWidth(catalogue::panneaux::TitreDiagramme()), 498});
  o.AjouterTrait({0, Centre, double(LargeurPanneau(canvas)), Centre, 0.5, 1});
  o.AjouterTrait({Centre, 0, Centre, double(HauteurPanneau(canvas)), 0.5, 1});
  for (std::size_t k = 0; k < d.n; ++k) {
    const TraitTriphase& s = d.traits[k];
    o.AjouterTrait({s.x0, s.y0, s.x1, s.y1, s.epaisseur / 2.0, 2});
  }
  for (std::size_t k = 0; k < d.n; ++k)
    if (d.traits[k].nom != Aucun) placerNom(canvas, o, d.traits[k]);
}
