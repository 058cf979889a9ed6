// Encoding the worksheet picture of the README (power on, i in quadrature, the cursor at 5 ms) as
// PNG, as `dephasage-snapshot --png` does after its actions.

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "Counters.h"
#include "actions/ApplyAction.h"
#include "export/PanelPicture.h"
#include "export/Png.h"
#include "snapshot/Arguments.h"
#include "window/FenetreSansAffichage.h"

namespace {

Raster imageDeLaFiche() {
  const auto plan = AnalyserArguments({"--power", "on", "--phase-i", "-157", "--time", "120"});
  FenetreSansAffichage fenetre;
  fenetre.DemarrerCommeLaBoucle();
  for (const Action& action : std::get<Plan>(plan).actions) AppliquerAction(fenetre.Fenetre(), action);
  return ImagePanel1(fenetre.Fenetre(), fenetre.Couleurs());
}

void BM_EncodagePng(benchmark::State& state) {
  const Raster image = imageDeLaFiche();
  std::string png;
  for (auto _ : state) {
    if (auto e = EncoderPng(image, png); !e.empty()) state.SkipWithError(e.c_str());
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(png.size());
  CompterPixels(state, static_cast<long>(image.Width()) * image.Height());
}
BENCHMARK(BM_EncodagePng)->Unit(benchmark::kMillisecond);

}  // namespace
