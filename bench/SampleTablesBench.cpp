// CalculerTables at the start values and at both ends of the pulsation slider.

#include <benchmark/benchmark.h>

#include "Counters.h"
#include "model/EtatSignal.h"
#include "model/SampleTables.h"

namespace {

EtatSignal etatDeDepart(double pulsation) {
  EtatSignal e;
  e.Amplitude = PlageAmplitude.Depart;
  e.PhaseV = PlagePhase.Depart;
  e.PhaseI = PlagePhase.Depart;
  e.PositionT = PlagePositionT.Depart;
  e.Pulsation = pulsation;
  return e;
}

constexpr long EchantillonsParAppel = 3 * 512;

// Every call with new inputs: both sine tables and the power table are computed.
void BM_CalculPoints(benchmark::State& state) {
  EtatSignal e = etatDeDepart(static_cast<double>(state.range(0)));
  CalculerTables(e);
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    e.Memo = {};
    CalculerTables(e);
    benchmark::DoNotOptimize(e.TableP);
  }
  CompterAllocations(state, mesure);
  state.SetItemsProcessed(state.iterations() * EchantillonsParAppel);
}
BENCHMARK(BM_CalculPoints)->ArgName("pulsation")->Arg(314)->Arg(214)->Arg(414);

// A redraw that changed no input of the tables (a repaint, the cursor, a check box).
void BM_CalculPointsInchange(benchmark::State& state) {
  EtatSignal e = etatDeDepart(314);
  CalculerTables(e);
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    CalculerTables(e);
    benchmark::DoNotOptimize(e.TableP);
  }
  CompterAllocations(state, mesure);
  state.SetItemsProcessed(state.iterations() * EchantillonsParAppel);
}
BENCHMARK(BM_CalculPointsInchange);

// One step of the phase slider of v: only the voltage table and the power need computing.
void BM_CalculPointsPhaseV(benchmark::State& state) {
  EtatSignal e = etatDeDepart(314);
  CalculerTables(e);
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    e.PhaseV = e.PhaseV == 0 ? 1 : 0;
    CalculerTables(e);
    benchmark::DoNotOptimize(e.TableP);
  }
  CompterAllocations(state, mesure);
  state.SetItemsProcessed(state.iterations() * EchantillonsParAppel);
}
BENCHMARK(BM_CalculPointsPhaseV);

}  // namespace
