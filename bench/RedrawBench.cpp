// The full redraw of the three panels, one step of a dragged slider and one animation tick, each
// through the window's own handlers.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "Counters.h"

namespace {

// Neither, one or both curve boxes checked: 0 = v alone, 1 = v and i, 2 = v, i and p.
void cocherCourbes(TForm1& f, int courbes) {
  f.CheckBoxCourant.SetChecked(courbes >= 1);
  f.CheckBoxPuissance.SetChecked(courbes >= 2);
}

// The state did not change since the last redraw: a repaint of the window, the deferred redraw
// of a tick, a check box.
void BM_RedessinComplet(benchmark::State& state) {
  FenetreDemarree fenetre;
  cocherCourbes(fenetre.f, static_cast<int>(state.range(0)));
  fenetre.RedessinComplet();
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.RedessinComplet();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_RedessinComplet)->ArgName("courbes")->Arg(0)->Arg(1)->Arg(2);

// The same with the sample tables computed from scratch each time, as after a change of the
// amplitude or the pulsation.
void BM_RedessinCompletTablesNeuves(benchmark::State& state) {
  FenetreDemarree fenetre;
  cocherCourbes(fenetre.f, static_cast<int>(state.range(0)));
  fenetre.RedessinComplet();
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.f.Etat.Memo = {};
    fenetre.RedessinComplet();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_RedessinCompletTablesNeuves)->ArgName("courbes")->Arg(0)->Arg(1)->Arg(2);

// The phase slider of v dragged one position at a time, back and forth over its whole range:
// PhaseV, the full redraw, the two readouts of ScrollBar2Change.
void BM_PasScrollBar2(benchmark::State& state) {
  FenetreDemarree fenetre;
  TScrollBar& barre = fenetre.f.ScrollBar2;
  int sens = 1;
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    if (barre.Position() + sens > barre.Max || barre.Position() + sens < barre.Min) sens = -sens;
    barre.SetPosition(barre.Position() + sens);
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_PasScrollBar2);

// A tick of the running animation with no redraw pending: the cursor moves by 3 (and, once per
// sweep, wraps to 0 in the same tick), the panels are redrawn and the overlay is drawn.
void BM_TopAnimation(benchmark::State& state) {
  FenetreDemarree fenetre;
  fenetre.f.CheckBoxAuto.Click();
  fenetre.f.Etat.RedessinEnAttente = 0;
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.f.OnTimer();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_TopAnimation);

}  // namespace
