#include "redraw/DessinPropre.h"

namespace {

template <class... F>
struct Selon : F... {
  using F::operator()...;
};
// The browser build's compiler deduces no aggregate's arguments by itself.
template <class... F>
Selon(F...) -> Selon<F...>;

}  // namespace

void TracerDessinPropre(TCanvas& canvas, const DessinPropre& dessin, const EtatSignal& etat) {
  std::visit(Selon{[](std::monostate) {}, [&](const ChaineCircuit& c) { TracerChaine(canvas, c, etat); }}, dessin);
}
