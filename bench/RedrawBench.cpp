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

// The two drawing buttons pressed one after the other: the full redraw from scratch, as the
// redraw cycle was before its layers (the buttons draw over what the panels show, so they never
// put a layer back).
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

// The circuit R, L, C on in series at its start values (resonance at 311 rad/s, inside the
// pulsation's range), "courant i(t)" checked: the current's curve at I / k, the legends' "÷ k"
// where k ≠ 1, the components' chain over the phasors and the circuit's readouts.
void allumerCircuit(TForm1& f) {
  EtatCircuit c = f.Circuit();
  c.ChangerMode(ModeCircuit::Serie);
  f.ChangerCircuit(c);
  f.CheckBoxCourant.SetChecked(true);
}

// A slider dragged one position at a time, back and forth over its whole range: its handler
// with the full redraw and the readouts it rewrites.
void pasAllerRetour(benchmark::State& state, TScrollBar TForm1::*curseur, bool circuit = false) {
  FenetreDemarree fenetre;
  if (circuit) allumerCircuit(fenetre.f);
  TScrollBar& barre = fenetre.f.*curseur;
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

// The phase of v: one sample table and the curves change; the phasor background stays.
void BM_PasScrollBar2(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar2); }
BENCHMARK(BM_PasScrollBar2);

// The amplitude: both tables, the curves and the circles change.
void BM_PasScrollBar1(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar1); }
BENCHMARK(BM_PasScrollBar1);

// The pulsation: both tables and the curves change, and four readouts.
void BM_PasScrollBar8(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar8); }
BENCHMARK(BM_PasScrollBar8);

// The same three with the circuit on: every step also follows the circuit (the phase of i, the
// current and k, the diagram's scale); the amplitude and the pulsation change the current, so
// the curves, and at times the legends' factor and the diagram's circles, are drawn again.
void BM_PasScrollBar2Circuit(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar2, true); }
BENCHMARK(BM_PasScrollBar2Circuit);
void BM_PasScrollBar1Circuit(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar1, true); }
BENCHMARK(BM_PasScrollBar1Circuit);
void BM_PasScrollBar8Circuit(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar8, true); }
BENCHMARK(BM_PasScrollBar8Circuit);

// A repaint of the window by the system (uncovered, resized): the three boxes wiped, then OnPaint
// with its full redraw.
void BM_RepeintSysteme(benchmark::State& state) {
  FenetreDemarree fenetre;
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.f.RepeintSysteme();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_RepeintSysteme);

// A tick of the running animation with no redraw pending: the cursor moves by 3 (and, once per
// sweep, wraps to 0 in the same tick), the panels are redrawn and the overlay is drawn.
void topAnimation(benchmark::State& state, bool circuit) {
  FenetreDemarree fenetre;
  if (circuit) allumerCircuit(fenetre.f);
  fenetre.f.CheckBoxAuto.Click();
  fenetre.f.Etat.RedessinEnAttente = 0;
  // The layers of the circuit's pictures are kept by its fourth tick, as the start-up keeps the
  // original's: what follows is the animation as it runs.
  if (circuit)
    for (int k = 0; k < 4; ++k) fenetre.f.OnTimer();
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.f.OnTimer();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
void BM_TopAnimation(benchmark::State& state) { topAnimation(state, false); }
BENCHMARK(BM_TopAnimation);
// With the circuit on, the chain of the components' phasors turns with the cursor too.
void BM_TopAnimationCircuit(benchmark::State& state) { topAnimation(state, true); }
BENCHMARK(BM_TopAnimationCircuit);

}  // namespace
