// The floor: the three rasters filled once with one colour. Every full redraw erases the three
// panels, so no redraw can cost less than this.

#include <benchmark/benchmark.h>

#include <array>

#include "BenchWindow.h"
#include "Counters.h"
#include "canvas/Raster.h"

namespace {

void BM_Plancher(benchmark::State& state) {
  std::array<Raster, 3> rasters{Raster(530, 501), Raster(500, 501), Raster(33, 506)};
  const Pixel face = PixelDe(Palette{}.Resoudre(clBtnFace));
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    for (Raster& r : rasters) {
      r.fill(face);
      benchmark::DoNotOptimize(r.data());
    }
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_Plancher);

}  // namespace
