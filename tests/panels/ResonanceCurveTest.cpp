// The resonance curve on the pixels its rules fix: the present pulsation's point on the column of
// its frequency along the logarithmic axis, worked apart from f₀'s closed form, and on the curve's
// row; f₀'s line and the curve's peak at I₀; and, over a grid of circuits, voltages and
// pulsations, every line and text inside the area, the curve inside its plot, no two texts over
// one another.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <sstream>

#include "PanelTestSupport.h"
#include "canvas/TraceDessin.h"
#include "model/GrandeursCircuit.h"
#include "panels/ResonanceCurve.h"

namespace {

constexpr int W = LargeurCourbeResonance, Hh = HauteurCourbeResonance;

EntreesCourbeResonance entrees(double pulsation) {
  EntreesCourbeResonance e;  // 68 Ω, 1 H, 10 µF in series: the band lies well inside f₀ / 3 … 3·f₀
  e.tension = 230;
  e.pulsation = pulsation;
  e.separateur = ",";
  return e;
}

TEST(ResonanceCurve, ThePointStandsOnItsFrequencysColumnAndOnTheCurve) {
  const double f0 = 1 / (2 * std::numbers::pi * std::sqrt(1.0 * 10e-6));
  for (const double w : {214.0, 250.0, 314.0, 316.0, 414.0}) {
    const EntreesCourbeResonance e = entrees(w);
    PaintBoxDeTest boite(W, Hh);
    TracerCourbeResonance(boite.canvas(), e);
    const DispositionCourbe d = DisposerCourbe(e, W, Hh);
    const double f = w / (2 * std::numbers::pi);
    const int x = d.gauche + static_cast<int>(std::lround(std::log(3 * f / f0) / std::log(9.0) * (d.droite - d.gauche)));
    const double i = 1000 * 230 / std::abs(std::complex<double>(68, w * 1 - 1 / (w * 10e-6)));
    const int y = d.bas - static_cast<int>(std::lround(i / d.sommet * (d.bas - d.haut)));
    EXPECT_EQ(d.colonne(f), x) << w;
    EXPECT_EQ(compter(boite.image(), clBlack, x - 1, y - 1, x + 2, y + 2), 9) << w;
    EXPECT_EQ(compter(boite.image(), clBlack, x - 5, y, x - 4, y + 1), 0) << w;
    EXPECT_EQ(compter(boite.image(), clBlack, x + 5, y, x + 6, y + 1), 0) << w;
  }
  // f₀'s line, and the curve's top at I₀'s row in its column.
  const EntreesCourbeResonance e = entrees(214);
  PaintBoxDeTest boite(W, Hh);
  TracerCourbeResonance(boite.canvas(), e);
  const DispositionCourbe d = DisposerCourbe(e, W, Hh);
  const int x0 = d.colonne(f0);
  EXPECT_EQ(x0, d.gauche + (d.droite - d.gauche + 1) / 2);  // f₀ / 3 … 3·f₀: the middle
  EXPECT_GE(compter(boite.image(), clBlue, x0, d.haut, x0 + 1, d.bas), (d.bas - d.haut) / 2);
  const int y0 = d.ligne(1000 * 230 / 68.0);
  EXPECT_GE(compter(boite.image(), clRed, x0 - 1, y0 - 1, x0 + 2, y0 + 2), 1);
  EXPECT_EQ(compter(boite.image(), clRed, d.gauche, 0, d.droite + 1, y0 - 1), 0);  // nothing above the peak
  // The scale: 3,38 A in four steps of 1 A.
  EXPECT_EQ(d.pasI, 1000);
  EXPECT_EQ(d.sommet, 4000);
}

std::vector<EntreesCourbeResonance> grille() {
  std::vector<EntreesCourbeResonance> l;
  for (const Montage m : {Montage::Serie, Montage::Parallele})
    for (const double r : {10.0, 68.0, 100e3})
      for (const double lc : {0.0, 0.5, 1.0})  // L and C at their ranges' ends and the middle
        for (const double rb : {0.0, 1000.0})
          for (const double u : {0.0, 1.0, 250.0})
            for (const double w : {214.0, 330.0, 414.0}) {
              EntreesCourbeResonance e;
              e.circuit.Branchement = m;
              e.circuit.R = r;
              e.circuit.L = PlageInductance.Min * std::pow(PlageInductance.Max / PlageInductance.Min, lc);
              e.circuit.C = PlageCapacite.Max * std::pow(PlageCapacite.Min / PlageCapacite.Max, 1 - lc / 2);
              e.circuit.RBobine = rb;
              e.tension = u;
              e.pulsation = w;
              l.push_back(e);
            }
  EntreesCourbeResonance sans;
  sans.circuit.AvecC = false;
  l.push_back(sans);
  return l;
}

std::string decrire(const EntreesCourbeResonance& e) {
  std::ostringstream o;
  o << NomMontage(e.circuit.Branchement) << " R=" << e.circuit.R << " L=" << e.circuit.L << " C=" << e.circuit.C
    << " r=" << e.circuit.RBobine << " U=" << e.tension << " w=" << e.pulsation;
  return o.str();
}

TEST(ResonanceCurve, EverySettingStaysInsideItsArea) {
  for (const EntreesCourbeResonance& e : grille()) {
    PaintBoxDeTest boite(W, Hh);
    JournalDessin journal;
    boite.canvas().Journal = &journal;
    TracerCourbeResonance(boite.canvas(), e);
    const DispositionCourbe d = DisposerCourbe(e, W, Hh);
    std::vector<const TraceDessin*> textes;
    for (const TraceDessin& t : journal.traces) {
      if (t.sorte == TraceDessin::Sorte::Rectangle && t.x0 == 0 && t.y0 == 0) continue;  // the erase
      EXPECT_TRUE(t.x0 >= 0 && t.y0 >= 0 && t.x1 <= W - 1 && t.y1 <= Hh - 1)
          << t.texte << " [" << t.x0 << ", " << t.x1 << ") × [" << t.y0 << ", " << t.y1 << "), " << decrire(e);
      if (t.sorte == TraceDessin::Sorte::Trait && t.couleur == clRed) {
        EXPECT_TRUE(t.x0 >= d.gauche && t.x1 <= d.droite + 1 && t.y0 >= d.haut && t.y1 <= d.bas + 1) << decrire(e);
      }
      if (t.sorte == TraceDessin::Sorte::Texte) textes.push_back(&t);
    }
    for (std::size_t a = 0; a < textes.size(); ++a)
      for (std::size_t b = a + 1; b < textes.size(); ++b) {
        const TraceDessin &p = *textes[a], &q = *textes[b];
        EXPECT_FALSE(p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1)
            << "\"" << p.texte << "\" over \"" << q.texte << "\", " << decrire(e);
      }
  }
}

}  // namespace
