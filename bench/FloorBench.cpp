// The floor: the three rasters filled once with one colour. Every full redraw erases the three
// panels, so no redraw can cost less than this. The floor is the faster of the two fills the
// compiler makes best (Fill.h); the rasters' own fill, built with the program's options,
// is reported beside them.

#include <benchmark/benchmark.h>

#include <array>

#include "BenchWindow.h"
#include "Counters.h"
#include "Fill.h"
#include "canvas/Raster.h"

namespace {

template <typename Remplir>
void mesurerPlancher(benchmark::State& state, Remplir remplir) {
  std::array<Raster, 3> rasters{Raster(530, 501), Raster(500, 501), Raster(33, 506)};
  const Pixel face = PixelDe(Palette{}.Resoudre(clBtnFace));
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    for (Raster& r : rasters) {
      remplir(r, face);
      benchmark::DoNotOptimize(r.data());
    }
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}

std::size_t taille(const Raster& r) {
  return static_cast<std::size_t>(r.Width()) * static_cast<std::size_t>(r.Height());
}

void BM_Plancher(benchmark::State& state) {
  mesurerPlancher(state, [](Raster& r, Pixel p) { RemplirParBoucle(r.data(), taille(r), p); });
}
void BM_PlancherStdFill(benchmark::State& state) {
  mesurerPlancher(state, [](Raster& r, Pixel p) { RemplirParStdFill(r.data(), taille(r), p); });
}
void BM_RemplissageRaster(benchmark::State& state) {
  mesurerPlancher(state, [](Raster& r, Pixel p) { r.fill(p); });
}
BENCHMARK(BM_Plancher);
BENCHMARK(BM_PlancherStdFill);
BENCHMARK(BM_RemplissageRaster);

}  // namespace
