#include "redraw/DessinPropre.h"

namespace {

template <class... F>
struct Selon : F... {
  using F::operator()...;
};

}  // namespace

void TracerDessinPropre(TCanvas& canvas, const DessinPropre& dessin, const EtatSignal& etat) {
  std::visit(Selon{[](std::monostate) {}, [&](const ChaineCircuit& c) { TracerChaine(canvas, c, etat); }}, dessin);
}
