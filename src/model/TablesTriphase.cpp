#include "model/TablesTriphase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/GrandeursCircuit.h"
#include "model/SampleTables.h"

namespace {

constexpr double HauteurMax = 240;

// The power's rows: as the single-phase table with a scale, rounded in doubles, which every
// platform computes alike.
void remplirPuissance(TablesTriphase& t, double rapport) {
  for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k) {
    std::int32_t n = 0;
    for (std::size_t p = 0; p < 3; ++p) n += (t.Tension[p][k] - 250) * (t.Courant[p][k] - 250);
    t.Puissance[k] = static_cast<std::int32_t>(std::nearbyint(250 - (n * rapport) / 100));
  }
}

}  // namespace

double PhaseCentiemes(Phaseur z) { return std::arg(z) * 100; }

EchellesTriphase CalculerEchellesTriphase(const GrandeursTriphase& g, std::int32_t amplitude) {
  const double v = std::abs(amplitude);
  EchellesTriphase e;
  e.KV = 1;  // the original's scale: the amplitude slider stops at 250 pixels
  e.KU = FacteurUnDeuxCinq(std::sqrt(3.0) * v, HauteurMax);
  double courant = 0;  // mA
  for (std::size_t k = 0; k < 3; ++k) courant = std::max(courant, std::abs(g.I[k]) * 1000);
  e.KI = FacteurUnDeuxCinq(courant, HauteurMax);
  // The rows are built from the rounded tables, whose half-pixel errors the product carries: the
  // bound is that of the rounded heights, |Σ (v_k)(i_k)| ≤ Σ (V + ½)(I_k / KI + ½) pixels² before
  // the scale, so that p(t) stays inside the panel whatever the loads (a flat balanced p too:
  // each phase's own swing sets it, as the single-phase power's U·I does). Never magnified, as
  // the tables' steps would be.
  double crete = 0;
  for (std::size_t k = 0; k < 3; ++k) crete += (v + 0.5) * (std::abs(g.I[k]) * 1000 / e.KI + 0.5);
  e.KP = std::max(1.0, FacteurUnDeuxCinq(crete * e.KI / 100, HauteurMax));
  return e;
}

void CalculerTablesTriphase(TablesTriphase& t, const GrandeursTriphase& g, const EtatSignal& etat) {
  t.Echelles = CalculerEchellesTriphase(g, etat.Amplitude);
  const EchellesTriphase& e = t.Echelles;
  const Etendu amplitude = etat.Amplitude;
  for (std::size_t k = 0; k < 3; ++k) {
    // v1 at the slider's own phase, so that its curve is the single-phase v's row for row.
    const double phase = etat.PhaseV - static_cast<double>(k) * (200 * std::numbers::pi / 3);
    CalculerSinusoide(t.Tension[k], t.MemoTension[k], etat.Pulsation, phase,
                      EnEtendu(amplitude / static_cast<Etendu>(e.KV)));
    CalculerSinusoide(t.Composee[k], t.MemoComposee[k], etat.Pulsation, PhaseCentiemes(g.U[k]),
                      static_cast<Etendu>(-std::abs(g.U[k]) / e.KU));
    CalculerSinusoide(t.Courant[k], t.MemoCourant[k], etat.Pulsation, PhaseCentiemes(g.I[k]),
                      static_cast<Etendu>(-std::abs(g.I[k]) * 1000 / e.KI));
  }
  remplirPuissance(t, e.KI / e.KP);
}
