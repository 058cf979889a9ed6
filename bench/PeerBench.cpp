// The QPainter peer drawing the same picture as BM_RedessinComplet, for the same states.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "Counters.h"
#include "QPainterPeer.h"

namespace {

void BM_PairQPainter(benchmark::State& state) {
  FenetreDemarree fenetre;  // only for its started state
  EtatSignal etat = fenetre.f.Etat;
  const bool courant = state.range(0) >= 1, puissance = state.range(0) >= 2;
  PairQPainter pair;
  pair.RedessinComplet(etat, courant, puissance);
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    pair.RedessinComplet(etat, courant, puissance);
    benchmark::DoNotOptimize(pair.PaintBox1().constBits());
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_PairQPainter)->ArgName("courbes")->Arg(0)->Arg(1)->Arg(2);

}  // namespace
