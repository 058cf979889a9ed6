#pragma once
// Counters every case reports beside its time: allocations per iteration, and the pixels (or
// samples) it covers per second.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCounter.h"

inline void CompterAllocations(benchmark::State& state, const compteur_allocations::Mesure& mesure) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(mesure.Allocations()), benchmark::Counter::kAvgIterations);
}

// Bytes per second of raster (4 bytes a pixel) and pixels per second as items.
inline void CompterPixels(benchmark::State& state, long pixelsParIteration) {
  state.SetItemsProcessed(state.iterations() * pixelsParIteration);
  state.SetBytesProcessed(state.iterations() * pixelsParIteration * 4);
}
